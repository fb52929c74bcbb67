// The inline logarithm against the C library's logl, to the bit, at run time.
// The Windows build's results over the shared arguments are also compared with
// the Linux build's on the same processor (tools/bits_dump): fyl2x may round the
// last bit differently from one processor make to another, so no result is
// recorded.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "calc/x87/logarithm.h"
#include "reference/x87_arguments.h"

using lumero::Extended;

namespace {

bool sameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Both sides of the switch at |x − 1| = 0.29, a few units in the last place
// either way, 1 itself and its neighbours, the ends of the extended range.
TEST(Logarithm, EqualsLoglAtTheSwitchAndTheEnds) {
    const Extended points[] = {0.71L,
                               1.29L,
                               1.0L - 0.29,
                               1.0L + 0.29,
                               1.0L,
                               0.5L,
                               2.0L,
                               std::numeric_limits<Extended>::denorm_min(),
                               std::numeric_limits<Extended>::min(),
                               std::numeric_limits<Extended>::max()};
    for (const Extended p : points) {
        Extended below = p, above = p;
        for (int k = 0; k < 4; ++k) {
            for (const Extended x : {below, above}) {
                EXPECT_TRUE(sameBits(lumero::x87::naturalLog(x), std::log(x))) << static_cast<double>(x);
            }
            below = std::nextafter(below, Extended{0});
            above = std::nextafter(above, std::numeric_limits<Extended>::infinity());
        }
    }
}

// The reduced temperatures and the Z values of the water formulation lie
// between about 0.3 and 3; full 64-bit significands over that span.
TEST(Logarithm, EqualsLoglOverTheWorkingRange) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int differing = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const Extended x = 0.3L + 2.7L * unit(random) + Extended(unit(random)) * 0x1p-60L;
        if (!sameBits(lumero::x87::naturalLog(x), std::log(x)) && ++differing <= 5) {
            ADD_FAILURE() << "differs at " << static_cast<double>(x);
        }
    }
    EXPECT_EQ(differing, 0);
}

#ifdef __GLIBC__
// The arguments tools/bits_dump carries over to the Windows build: the working
// range, every exponent, the ends and the special values (below 0 both are NaN,
// whatever its sign).
TEST(Logarithm, EqualsLoglOverTheComparedArguments) {
    int differing = 0;
    for (const Extended x : lumero::testing::logarithmArguments()) {
        const Extended ours = lumero::x87::naturalLog(x), libc = std::log(x);
        if (!sameBits(ours, libc) && !(std::isnan(ours) && std::isnan(libc)) && ++differing <= 5) {
            ADD_FAILURE() << "differs from logl at " << static_cast<double>(x);
        }
    }
    EXPECT_EQ(differing, 0);
}
#endif

// Outside the domain the result and the status flags are logl's: the
// evaluation names its failure from them.
TEST(Logarithm, RaisesTheFlagsOfLoglOutsideTheDomain) {
    const struct {
        Extended x;
        int flag;
    } cases[] = {{0.0L, FE_DIVBYZERO}, {-0.0L, FE_DIVBYZERO}, {-1.0L, FE_INVALID}, {-0.5L, FE_INVALID}};
    for (const auto& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const volatile Extended r = lumero::x87::naturalLog(c.x);
        EXPECT_TRUE(std::fetestexcept(c.flag)) << static_cast<double>(c.x);
        EXPECT_EQ(std::isnan(r), std::isnan(std::log(c.x)));
        EXPECT_EQ(std::isinf(r), std::isinf(std::log(c.x)));
    }
}

}  // namespace
