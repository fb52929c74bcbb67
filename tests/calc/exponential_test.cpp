// The inline exponential against the GNU C library's expl, to the bit. Where
// there is no such library (the Windows build) the same inputs are checked
// against a digest of expl's results, recorded with the GNU C library and
// recomputed from expl itself on every run that has it.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "calc/x87/exponential.h"

using lumero::Extended;

namespace {

[[maybe_unused]] bool sameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// FNV-1a over the 80 bits of each value.
struct Digest {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void add(Extended v) {
        unsigned char b[10];
        std::memcpy(b, &v, 10);
        for (unsigned char c : b) h = (h ^ c) * 0x100000001b3ULL;
    }
};

Extended fromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    Extended v = 0;
    std::memcpy(&v, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &signAndExponent, 2);
    return v;
}

// The evaluation takes e^x of -5/17 ln Z and 12/17 ln Z, with ln Z between
// about -1.7 and 0.6: 4 000 000 arguments in (-2, 2) with full 64-bit
// significands, then 1 000 000 over every exponent from 2^-80 to 2^16 (both
// sides of the limits 2^-67 and 2^15), then the special values.
std::vector<Extended> arguments() {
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
    for (const Extended x : {0.0L, -0.0L, inf, -inf, 0x1p-67L, -0x1p-67L, 32768.0L, -32768.0L, 11356.5L, -11355.1L,
                             -11399.5L, -11445.0L, 1.0L, -1.0L, 0.5L, -0.5L,
                             std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max()}) {
        xs.push_back(x);
        xs.push_back(std::nextafter(x, 0.0L));
    }
    return xs;
}

// Recorded from the GNU C library 2.36 expl over arguments().
constexpr std::uint64_t kExplDigest = 0x620df7a799021effULL;

TEST(Exponential, EqualsExplOverTheWorkingRangeAndBeyond) {
    Digest ours;
    int differing = 0;
    for (const Extended x : arguments()) {
        const Extended r = lumero::x87::exponential(x);
        ours.add(r);
#ifdef __GLIBC__
        if (!sameBits(r, std::exp(x)) && ++differing <= 5) {
            ADD_FAILURE() << "differs from expl at " << static_cast<double>(x);
        }
#endif
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(ours.h, kExplDigest);
}

#ifdef __GLIBC__
TEST(Exponential, RecordedDigestIsThatOfExpl) {
    Digest libc;
    for (const Extended x : arguments()) libc.add(std::exp(x));
    EXPECT_EQ(libc.h, kExplDigest);
}
#endif

// NaN stays NaN; beyond the range the result is infinite or zero with the
// overflow or underflow flag, as the evaluation's failure report reads them.
TEST(Exponential, SignalsOverflowAndUnderflow) {
    EXPECT_TRUE(std::isnan(lumero::x87::exponential(std::numeric_limits<Extended>::quiet_NaN())));
    const struct {
        Extended x;
        bool infinite;
        int flag;
    } cases[] = {{11357.0L, true, FE_OVERFLOW},
                 {1e6L, true, FE_OVERFLOW},
                 {-11500.0L, false, FE_UNDERFLOW},
                 {-1e6L, false, FE_UNDERFLOW}};
    for (const auto& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const volatile Extended r = lumero::x87::exponential(c.x);
        EXPECT_TRUE(std::fetestexcept(c.flag)) << static_cast<double>(c.x);
        EXPECT_EQ(std::isinf(r), c.infinite) << static_cast<double>(c.x);
        if (!c.infinite) {
            EXPECT_EQ(r, 0.0L) << static_cast<double>(c.x);
        }
    }
}

}  // namespace
