#pragma once
// Forced into every source of the calculation core built for ulp_perturbation,
// never into the program: the evaluation's exponentials and logarithms become
// the core's own results moved by a chosen number of units in the last place,
// as another processor's f2xm1 or fyl2x might round them. The move depends on
// the argument alone, as a processor's rounding does, so equal arguments still
// give equal results.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/extended.h"
#include "calc/x87/exponential.h"
#include "calc/x87/logarithm.h"

namespace lumero::x87 {

struct Perturbation {
    int exponentialUlps = 0;  // every exponential moved by this many units
    int logarithmUlps = 0;    // every logarithm moved by this many units
    // Instead: each result moved by -spread ... +spread units, picked by a hash
    // of its argument's bits (a processor that rounds some arguments otherwise).
    int spread = 0;
};
inline Perturbation perturbation;

inline Extended movedByUlps(Extended v, int ulps) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    for (; ulps > 0; --ulps) v = std::nextafter(v, inf);
    for (; ulps < 0; ++ulps) v = std::nextafter(v, -inf);
    return v;
}

inline int ulpsForArgument(Extended x, int spread, std::uint64_t salt) {
    std::uint64_t bits[2] = {};
    std::memcpy(bits, &x, 10);
    std::uint64_t h = (bits[0] ^ (bits[1] << 48) ^ salt) * 0x9e3779b97f4a7c15ULL;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return static_cast<int>(h % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
}

inline Extended perturbedExponential(Extended x) {
    const int ulps = perturbation.spread ? ulpsForArgument(x, perturbation.spread, 1) : perturbation.exponentialUlps;
    return movedByUlps(exponential(x), ulps);
}

inline Extended perturbedNaturalLog(Extended x) {
    const int ulps = perturbation.spread ? ulpsForArgument(x, perturbation.spread, 2) : perturbation.logarithmUlps;
    return movedByUlps(naturalLog(x), ulps);
}

}  // namespace lumero::x87

// From here on the core's calls reach the moved results.
#define exponential perturbedExponential
#define naturalLog perturbedNaturalLog
