// The inline exponential against the GNU C library's expl, to the bit, at run
// time. Where there is no such library (the Windows build) the results over the
// same arguments are compared with the Linux build's on the same processor
// (tools/bits_dump, scripts/compare-windows-bits): the x87 unit's f2xm1 may round
// the last bit differently from one processor make to another, so no result is
// recorded.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

#include "calc/x87/exponential.h"
#include "reference/x87_arguments.h"

using lumero::Extended;

namespace {

#ifdef __GLIBC__
bool sameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(Exponential, EqualsExplOverTheWorkingRangeAndBeyond) {
    int differing = 0;
    for (const Extended x : lumero::testing::exponentialArguments()) {
        if (!sameBits(lumero::x87::exponential(x), std::exp(x)) && ++differing <= 5) {
            ADD_FAILURE() << "differs from expl at " << static_cast<double>(x);
        }
    }
    EXPECT_EQ(differing, 0);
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
