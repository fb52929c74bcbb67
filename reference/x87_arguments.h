#pragma once
// The arguments over which the inline exponential and logarithm are held to the
// C library's expl and logl, and a digest of their results. The tests compare
// with expl and logl at run time where the GNU C library is there; where it is
// not (the Windows build), tools/bits_dump prints the digests of each block of
// these arguments and the Linux build's digests on the same processor are the
// reference. No recorded result: the x87 unit's f2xm1 and fyl2x may round the
// last bit differently from one processor make to another.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "calc/extended.h"

namespace lumero::testing {

// FNV-1a over the 80 bits of each value.
struct Digest {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void add(Extended v) {
        unsigned char b[10];
        std::memcpy(b, &v, 10);
        for (unsigned char c : b) h = (h ^ c) * 0x100000001b3ULL;
    }
};

inline Extended fromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    Extended v = 0;
    std::memcpy(&v, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &signAndExponent, 2);
    return v;
}

// The evaluation takes e^x of -5/17 ln Z and 12/17 ln Z, with ln Z between
// about -1.7 and 0.6: 4 000 000 arguments in (-2, 2) with full 64-bit
// significands, then 1 000 000 over every exponent from 2^-80 to 2^16 (both
// sides of the limits 2^-67 and 2^15), then the special values. Neighbours
// come from nextafter for values other than 0 only: MinGW-w64's nextafterl
// steps from -0 towards +inf to the negative least subnormal, where the GNU C
// library's gives the positive one, and both builds must take the same
// arguments.
inline std::vector<Extended> exponentialArguments() {
    std::vector<Extended> xs;
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 4'000'000; ++i) {
        const auto m = static_cast<std::int64_t>(random());
        xs.push_back(static_cast<Extended>(m) * 0x1p-62L);  // exact
    }
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t m = random() | (1ULL << 63);
        const auto e = static_cast<std::uint16_t>(0x3fff - 80 + random() % 97);
        xs.push_back(fromBits(m, static_cast<std::uint16_t>(e | ((random() & 1) << 15))));
    }
    const Extended inf = std::numeric_limits<Extended>::infinity();
    xs.push_back(0.0L);
    xs.push_back(-0.0L);
    for (const Extended x :
         {inf, -inf, 0x1p-67L, -0x1p-67L, 32768.0L, -32768.0L, 11356.5L, -11355.1L, -11399.5L, -11445.0L, 1.0L, -1.0L,
          0.5L, -0.5L, std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max()}) {
        xs.push_back(x);
        xs.push_back(std::nextafter(x, 0.0L));
    }
    return xs;
}

// The logarithm takes the reduced temperature and Z, between about 0.3 and 3:
// 1 000 000 arguments there with full 64-bit significands (both sides of the
// switch at |x − 1| = 0.29), then 1 000 000 positive values over every exponent
// of the extended range, then 0, the negative values and the special ones
// (neighbours of values other than 0 only, as above).
inline std::vector<Extended> logarithmArguments() {
    std::vector<Extended> xs;
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 1'000'000; ++i) {
        // 0.25 ... 4 by an exponent of -2 ... 1 and a random significand.
        const std::uint64_t m = random() | (1ULL << 63);
        xs.push_back(fromBits(m, static_cast<std::uint16_t>(0x3fff - 2 + random() % 4)));
    }
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t m = random() | (1ULL << 63);
        xs.push_back(fromBits(m, static_cast<std::uint16_t>(1 + random() % 0x7ffe)));
    }
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended tiny = std::numeric_limits<Extended>::denorm_min();
    for (const Extended x : {0.0L, -0.0L, tiny, -tiny}) xs.push_back(x);
    for (const Extended x : {inf, -inf, 1.0L, -1.0L, 0.71L, 1.29L, std::numeric_limits<Extended>::quiet_NaN(), tiny,
                             std::numeric_limits<Extended>::min(), std::numeric_limits<Extended>::max()}) {
        xs.push_back(x);
        xs.push_back(std::nextafter(x, 0.0L));
        xs.push_back(std::nextafter(x, inf));
    }
    return xs;
}

}  // namespace lumero::testing
