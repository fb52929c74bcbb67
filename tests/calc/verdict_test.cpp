// The verdict: Ts - Tr as it takes it, and its answer on whole calculations.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "reference/table_view.h"

using lumero::AccuracyClass;
using lumero::Extended;
using lumero::MeterData;
using lumero::NoVerdict;

namespace {

// Ts - Tr as the verdict takes it: to 15 significant digits, so a difference
// of two readings with different binary remainders is the decimal one.
TEST(PermittedError, TemperatureDifferenceDropsTheReadingsRemainders) {
    const Extended ts = lumero::StrToFloat("64,2"), tr = lumero::StrToFloat("61,2");
    ASSERT_NE(ts - tr, 3) << "the readings should part in their last bits";
    EXPECT_EQ(lumero::temperatureDifference(ts, tr), 3);
    EXPECT_EQ(lumero::temperatureDifference(70, 50), 20);
    EXPECT_EQ(lumero::temperatureDifference(50, 70), -20);
    EXPECT_EQ(lumero::temperatureDifference(lumero::StrToFloat("70,123"), 50), lumero::StrToFloat("20,123"));
}

// The verdict on whole calculations, from the start-up state.
class VerdictTest : public ::testing::Test {
protected:
    VerdictTest() { calc.loadConstants(); }
    lumero::Verdict verdictFor(std::array<const char*, 6> inputs, const MeterData& meter = kStartMeter) {
        for (size_t i = 0; i < inputs.size(); ++i) view.inputs[i] = inputs[i];
        calc.Arvutus(view);
        return lumero::judge(meter, lumero::checkFigures(calc));
    }
    static constexpr MeterData kStartMeter{AccuracyClass::Two, 1.5L, 3};
    lumero::HeatBalance calc;
    lumero::testing::TableView view;
};

TEST_F(VerdictTest, WithinAndOutsideOnTheShownDeviation) {
    const struct {
        std::array<const char*, 6> inputs;
        const char* deviation;  // as the caption shows it
        const char* e;          // E, two decimals
        bool within;
    } table[] = {
        {{"70", "4", "50", "2", "1", "22"}, "-4,42 %", "3,63", false},     // the start-up state
        {{"70", "4", "50", "2", "1", "23,5"}, "2,10 %", "3,63", true},     // within
        {{"70", "4", "50", "2", "1", "23,852"}, "3,63 %", "3,63", true},   // the shown deviation is E: within
        {{"70", "4", "50", "2", "1", "23,854"}, "3,64 %", "3,63", false},  // one step beyond
        {{"70", "4", "50", "2", "1", "22,181"}, "-3,63 %", "3,63", true},  // the same below
        {{"70", "4", "50", "2", "1", "22,179"}, "-3,64 %", "3,63", false},
        // Δθ = Δθmin, although 64,2 - 61,2 in binary lies a hair below 3:
        // E = 2,03 + 3,5 + 1,5
        {{"64,2", "4", "61,2", "2", "1", "3,3"}, "-4,97 %", "7,03", true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.inputs[5]);
        const lumero::Verdict v = verdictFor(row.inputs);
        ASSERT_EQ(view.caption(lumero::Result::ErrTXT), row.deviation);
        ASSERT_FALSE(v.error.none.has_value());
        EXPECT_EQ(lumero::FormatFloat("0.00", v.error.E), row.e);
        EXPECT_EQ(v.within, row.within);
    }
}

TEST_F(VerdictTest, NoVerdictAndWhy) {
    const struct {
        std::array<const char*, 6> inputs;
        NoVerdict why;
    } table[] = {
        {{"150", "4", "50", "2", "1", "22"}, NoVerdict::Steam},   // the supply boils at 143,6 °C
        {{"70", "4", "50", "0,1", "0", "22"}, NoVerdict::Steam},  // the return boils at 45,8 °C: before the flow
        {{"70", "4", "50", "2", "0", "22"}, NoVerdict::NoFlow},
        {{"60", "3", "60", "3", "1", "22"}, NoVerdict::NoPower},  // the same state twice
        {{"52", "4", "50", "2", "1", "22"}, NoVerdict::BelowDtMin},
        {{"50", "2", "70", "4", "1", "22"}, NoVerdict::BelowDtMin},  // return hotter than supply
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.inputs[0] << " " << row.inputs[2] << " " << row.inputs[4]);
        const lumero::Verdict v = verdictFor(row.inputs);
        EXPECT_EQ(v.error.none, row.why);
        EXPECT_FALSE(v.within);
    }
}

// The figures are those of the last complete calculation: a Qe of 0 leaves the
// earlier deviation shown, and no verdict is given on it.
TEST_F(VerdictTest, AnEarlierDeviationGetsNoVerdict) {
    ASSERT_FALSE(verdictFor({"70", "4", "50", "2", "1", "23,5"}).error.none.has_value());
    const lumero::Verdict v = verdictFor({"70", "4", "50", "2", "0", "23,5"});
    EXPECT_EQ(view.caption(lumero::Result::ErrTXT), "2,10 %");
    EXPECT_EQ(v.error.none, NoVerdict::NoFlow);
}

// The meter's data decide: the same check is outside for class 1, within for a
// class 3 meter with a small qp.
TEST_F(VerdictTest, TheMetersDataDecide) {
    const std::array<const char*, 6> check{"70", "4", "50", "2", "1", "22"};  // -4,42 %
    EXPECT_FALSE(verdictFor(check, MeterData{AccuracyClass::One, 1.5L, 3}).within);
    // 3 + 0,05 · 15 + 0,95 + 0,65 = 5,35
    const lumero::Verdict v = verdictFor(check, MeterData{AccuracyClass::Three, 15, 3});
    EXPECT_EQ(lumero::FormatFloat("0.00", v.error.E), "5,35");
    EXPECT_TRUE(v.within);
    // Δθmin 25 K: the 20 K of the check lies below it.
    EXPECT_EQ(verdictFor(check, MeterData{AccuracyClass::Three, 15, 25}).error.none, NoVerdict::BelowDtMin);
}

}  // namespace
