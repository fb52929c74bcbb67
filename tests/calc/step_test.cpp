// A spinner's step: the base step for the first ticks of a hold, then a step
// that grows with the hold; and the box's value moved by it.

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "calc/step.h"

namespace {

using lumero::Extended;
using lumero::FloatToStr;
using lumero::Stepping;

TEST(Step, TheBaseStepForTwoTicksThenTheTicksOverTheDivisor) {
    struct Case {
        Stepping stepping;
        int ticks;
        Extended step;
    };
    const Case cases[] = {
        {{0.1L, 10.0L}, 0, 0.1L},    {{0.1L, 10.0L}, 2, 0.1L},       {{0.1L, 10.0L}, 3, 0.3L},
        {{0.1L, 10.0L}, 25, 2.5L},   {{0.001L, 1000.0L}, 1, 0.001L}, {{0.001L, 1000.0L}, 7, 0.007L},
        {{0.01L, 100.0L}, 30, 0.3L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(lumero::stepSize(c.stepping, c.ticks), c.step);
    }
}

// The stepped value as the box then shows it: the sum in extended precision,
// so 0,1 steps of 70 land on the decimal texts.
TEST(Step, StepsUpDownOrNotAtAll) {
    EXPECT_EQ(FloatToStr(lumero::stepped(70.0L, +1, 0.1L)), "70,1");
    EXPECT_EQ(FloatToStr(lumero::stepped(70.0L, -1, 0.1L)), "69,9");
    EXPECT_EQ(FloatToStr(lumero::stepped(0.1L, -1, 0.1L)), "0");
    EXPECT_EQ(FloatToStr(lumero::stepped(22.0L, +1, 0.3L)), "22,3");
    EXPECT_EQ(lumero::stepped(70.05L, 0, 0.1L), 70.05L);
}

}  // namespace
