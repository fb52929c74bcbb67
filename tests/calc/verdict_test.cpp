// The verdict: Ts - Tr as it takes it, and its answer on whole calculations.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "reference/table_view.h"
#include "tests/common/start_check.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::Extended;
using lumero::Limit;
using lumero::MeterData;
using lumero::NoVerdict;
using lumero::Outcome;
using lumero::Side;
using lumero::TemperatureSource;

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
        calc.calculate(view);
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
        ASSERT_EQ(view.caption(lumero::Result::Deviation), row.deviation);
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
    EXPECT_EQ(view.caption(lumero::Result::Deviation), "2,10 %");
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

// The start-up check and a class 2 meter: E = 3,63 %.
using start_check::checkWith;
using start_check::kMeter;
using start_check::kStart;
using start_check::meterWith;

std::string shown(Extended value) { return lumero::FormatFloat("0.00", value); }

// Each rated condition at its bound (inside) and just beyond it, the figure
// the verdict names, and the order: the reasons there were before count first,
// then qi, qs, Δθmax, Ts, Tr.
TEST(RatedConditions, EachAtItsBoundAndInTheirOrder) {
    const Extended x6420 = lumero::StrToFloat("64,2"), x4420 = lumero::StrToFloat("44,2");
    const struct {
        const char* what;
        MeterData meter;
        CheckFigures check;
        std::optional<NoVerdict> none;
        Extended figure;  // G, Ts or Tr outside the conditions
        Side side;
    } table[] = {
        {"G = qi", meterWith([](MeterData& m) { m.qi = 1; }), kStart, std::nullopt, 0, Side::Supply},
        {"G < qi", meterWith([](MeterData& m) { m.qi = 1; }), checkWith([](CheckFigures& f) { f.G = 0.999L; }),
         NoVerdict::BelowQi, 0.999L, Side::Supply},
        {"G = qs", meterWith([](MeterData& m) { m.qs = 1; }), kStart, std::nullopt, 0, Side::Supply},
        {"G > qs", meterWith([](MeterData& m) { m.qs = 1; }), checkWith([](CheckFigures& f) { f.G = 1.001L; }),
         NoVerdict::AboveQs, 1.001L, Side::Supply},
        {"Δθ = Δθmax", meterWith([](MeterData& m) { m.dtMax = 20; }), kStart, std::nullopt, 0, Side::Supply},
        // 64,2 - 44,2 in binary is not 20, yet it is written 20: inside.
        {"Δθ = Δθmax, read", meterWith([](MeterData& m) { m.dtMax = 20; }),
         checkWith([&](CheckFigures& f) { f.T1 = x6420, f.T2 = x4420; }), std::nullopt, 0, Side::Supply},
        {"Δθ > Δθmax", meterWith([](MeterData& m) { m.dtMax = 20; }), checkWith([](CheckFigures& f) { f.T1 = 70.1L; }),
         NoVerdict::AboveDtMax, 0, Side::Supply},
        {"Ts = θmax, Tr = θmin", meterWith([](MeterData& m) { m.tMin = 50, m.tMax = 70; }), kStart, std::nullopt, 0,
         Side::Supply},
        {"Ts > θmax", meterWith([](MeterData& m) { m.tMin = 50, m.tMax = 70; }),
         checkWith([](CheckFigures& f) { f.T1 = 70.1L; }), NoVerdict::AboveTMax, 70.1L, Side::Supply},
        {"Tr < θmin", meterWith([](MeterData& m) { m.tMin = 50, m.tMax = 70; }),
         checkWith([](CheckFigures& f) { f.T2 = 49.9L; }), NoVerdict::BelowTMin, 49.9L, Side::Return},
        {"Tr > θmax, Δθ < Δθmin", meterWith([](MeterData& m) { m.tMax = 45; }), checkWith([](CheckFigures& f) {
             f.T1 = 40;
             f.T2 = 46;
         }),
         NoVerdict::BelowDtMin, 0, Side::Supply},  // Δθ below Δθmin counts first
        {"Ts < θmin, Tr too", meterWith([](MeterData& m) { m.tMin = 75; }), kStart, NoVerdict::BelowTMin, 70,
         Side::Supply},  // the supply first
        {"Tr < θmin only", meterWith([](MeterData& m) { m.tMin = 60; }), kStart, NoVerdict::BelowTMin, 50,
         Side::Return},
        // Several at once: the first in the order names the verdict.
        {"G < qi, Δθ < Δθmin", meterWith([](MeterData& m) { m.qi = 2; }), checkWith([](CheckFigures& f) { f.T1 = 51; }),
         NoVerdict::BelowDtMin, 0, Side::Supply},
        {"G < qi, Δθ > Δθmax", meterWith([](MeterData& m) { m.qi = 2, m.dtMax = 10; }), kStart, NoVerdict::BelowQi, 1,
         Side::Supply},
        {"G > qs, Ts > θmax", meterWith([](MeterData& m) { m.qs = 0.5L, m.tMax = 60; }), kStart, NoVerdict::AboveQs, 1,
         Side::Supply},
        {"Δθ > Δθmax, Ts > θmax", meterWith([](MeterData& m) { m.dtMax = 10, m.tMax = 60; }), kStart,
         NoVerdict::AboveDtMax, 0, Side::Supply},
        {"steam, G > qs", meterWith([](MeterData& m) { m.qs = 0.5L; }),
         checkWith([](CheckFigures& f) { f.steam = true; }), NoVerdict::Steam, 0, Side::Supply},
        {"Qe = 0, G > qs", meterWith([](MeterData& m) { m.qs = 0.5L; }), checkWith([](CheckFigures& f) { f.Qe = 0; }),
         NoVerdict::NoPower, 0, Side::Supply},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const lumero::Verdict v = lumero::judge(row.meter, row.check);
        EXPECT_EQ(v.error.none, row.none);
        if (row.none) {
            EXPECT_EQ(v.error, lumero::PermittedError{.none = row.none}) << "no E without a verdict";
            EXPECT_FALSE(v.within);
            EXPECT_EQ(v.outsideFigure, row.figure);
            EXPECT_EQ(v.outsideSide, row.side);
        } else {
            EXPECT_EQ(shown(v.error.E), "3,63");
        }
    }
}

// The limit before it is written: E, Ef + Ec with the meter's own
// temperatures, each doubled in service.
TEST(VerdictLimit, EachSourceAndInService) {
    const lumero::PermittedError e{.Ef = 2.03L, .Et = 0.95L, .Ec = 0.65L, .E = 3.63L, .none = std::nullopt};
    const struct {
        Limit limit;
        TemperatureSource source;
        Extended expected;
    } table[] = {
        {Limit::E, TemperatureSource::Reference, 3.63L},
        {Limit::TwiceE, TemperatureSource::Reference, 7.26L},
        {Limit::E, TemperatureSource::MeterDisplay, 2.68L},
        {Limit::TwiceE, TemperatureSource::MeterDisplay, 5.36L},
    };
    for (const auto& row : table) {
        const MeterData m = meterWith([&](MeterData& d) { d.limit = row.limit, d.temperatures = row.source; });
        EXPECT_NEAR(lumero::judgedLimit(m, e), row.expected, 1e-17L)
            << static_cast<int>(row.limit) << " " << static_cast<int>(row.source);
    }
}

// U = √(U(G)² + (100 · U(Δθ)/Δθ)²): from each source alone and together;
// U(Δθ) only with reference thermometers; finite for every input.
TEST(CheckUncertainty, FromEachSourceAloneAndTogether) {
    const Extended huge = std::numeric_limits<Extended>::max();
    const struct {
        const char* what;
        std::optional<Extended> uG, uDt;
        TemperatureSource source;
        Extended dTheta;
        std::optional<Extended> u;
    } table[] = {
        {"neither", {}, {}, TemperatureSource::Reference, 20, std::nullopt},
        {"U(G)", 2, {}, TemperatureSource::Reference, 20, 2},
        {"U(Δθ)", {}, 0.3L, TemperatureSource::Reference, 20, 1.5L},  // 100 · 0,3 / 20
        {"U(Δθ) at 5 K", {}, 0.3L, TemperatureSource::Reference, 5, 6},
        {"both", 2, 0.3L, TemperatureSource::Reference, 20, 2.5L},  // √(4 + 2,25)
        {"both, 3-4-5", 3, 0.8L, TemperatureSource::Reference, 20, 5},
        {"U(Δθ), the meter's display", {}, 0.3L, TemperatureSource::MeterDisplay, 20, std::nullopt},
        {"both, the meter's display", 2, 0.3L, TemperatureSource::MeterDisplay, 20, 2},
        {"U(G) of 0", 0, {}, TemperatureSource::Reference, 20, 0},
        {"Δθ of 0", {}, 0.3L, TemperatureSource::Reference, 0, huge},
        {"U(Δθ) 0 at Δθ 0", {}, 0, TemperatureSource::Reference, 0, huge},
        {"beyond the range", 1e4000L, {}, TemperatureSource::Reference, 20, huge},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const MeterData m =
            meterWith([&](MeterData& d) { d.uG = row.uG, d.uDt = row.uDt, d.temperatures = row.source; });
        const std::optional<Extended> u = lumero::checkUncertainty(m, row.dTheta);
        ASSERT_EQ(u.has_value(), row.u.has_value());
        if (u) {
            EXPECT_TRUE(std::isfinite(*u));
            if (*row.u == huge)
                EXPECT_EQ(*u, huge);
            else
                EXPECT_NEAR(*u, *row.u, 1e-17L);
        }
    }
}

// The guard bands on the written figures: within up to L - U, outside above
// L + U, L and U each rounded once to two decimals.
TEST(OutcomeShown, ThreeOutcomesAtTheirBoundaries) {
    const struct {
        Extended deviation, l, u;
        Outcome outcome;
    } table[] = {
        // L 3,63, U 1,21: within up to 2,42, outside from 4,85
        {2.42L, 3.63L, 1.21L, Outcome::Within},
        {-2.42L, 3.63L, 1.21L, Outcome::Within},
        {2.4249L, 3.63L, 1.21L, Outcome::Within},        // shown 2,42
        {2.4251L, 3.63L, 1.21L, Outcome::Inconclusive},  // shown 2,43
        {-3.63L, 3.63L, 1.21L, Outcome::Inconclusive},
        {4.84L, 3.63L, 1.21L, Outcome::Inconclusive},
        {-4.8449L, 3.63L, 1.21L, Outcome::Inconclusive},  // shown -4,84
        {4.8451L, 3.63L, 1.21L, Outcome::Outside},        // shown 4,85
        {-1e20L, 3.63L, 1.21L, Outcome::Outside},
        // Each rounded once: L 3,634 is 3,63 and U 1,214 is 1,21, so L + U is
        // 4,84 (not 4,848 rounded to 4,85) and L - U 2,42.
        {4.85L, 3.634L, 1.214L, Outcome::Outside},
        {2.42L, 3.634L, 1.214L, Outcome::Within},
        {2.43L, 3.636L, 1.214L, Outcome::Within},  // 3,64 - 1,21 = 2,43, though 3,636 - 1,214 is 2,42
        // U not below L: nothing is within, not even 0.
        {0, 3.63L, 3.63L, Outcome::Inconclusive},
        {7.26L, 3.63L, 3.63L, Outcome::Inconclusive},
        {7.27L, 3.63L, 3.63L, Outcome::Outside},
        {0, 3.63L, 3.6349L, Outcome::Inconclusive},  // U written 3,63
        {0, 3.63L, std::numeric_limits<Extended>::max(), Outcome::Inconclusive},
    };
    for (const auto& row : table)
        EXPECT_EQ(lumero::outcomeShown(row.deviation, row.l, row.u), row.outcome)
            << row.deviation << " against L " << row.l << ", U " << row.u;
}

// With U = 0 the rule is the comparison of the written figures alone: the
// deviation and the limit, each written with two decimals (the halves rounded
// away from zero after 18 significant digits), compared as texts in
// hundredths.
TEST(OutcomeShown, WithoutUncertaintyComparesTheShownFigures) {
    const struct {
        Extended deviation, l;
        bool within;
    } table[] = {
        {-4.4165958590L, 3.63L, false},  // the start-up state
        {3.63L, 3.63L, true},
        {-3.63L, 3.63L, true},
        {3.625L, 3.63L, true},    // shown 3,63
        {-3.635L, 3.63L, false},  // shown -3,64
        {3.6349L, 3.625L, true},  // both shown 3,63: above L, yet not above the L shown
        {3.6351L, 3.6349L, false},
        {3.6249L, 3.625L, true},  // 3,62 against 3,63
        {-0.004L, 0.004L, true},  // 0,00 against 0,00
        {-10.0049L, 10, true},    // 10,00 against 10,00
        {10.005L, 10, false},     // 10,01
        {-1e20L, 10, false},      // written in the general form, 1E20
        {-196.59L, 5, false},
    };
    for (const auto& row : table)
        EXPECT_EQ(lumero::outcomeShown(row.deviation, row.l, 0), row.within ? Outcome::Within : Outcome::Outside)
            << row.deviation << " against " << row.l;
    const auto hundredths = [](Extended x) {
        std::string t = lumero::FormatFloat("0.00", std::fabs(x));
        t.erase(t.find(','), 1);
        return std::stoll(t);
    };
    for (int h = -800; h <= 800; ++h) {
        for (const Extended offset : {-0.004L, 0.0L, 0.0049L, 0.005L}) {
            const Extended d = h / 100.0L + offset;
            for (const Extended l : {3.63L, 3.625L, 3.6349L, 7.26L}) {
                const Outcome o = lumero::outcomeShown(d, l, 0);
                ASSERT_EQ(o == Outcome::Within, hundredths(d) <= hundredths(l)) << d << " " << l;
                ASSERT_NE(o, Outcome::Inconclusive) << d << " " << l;
            }
        }
    }
}

// The verdict with the in-service limit and the check's uncertainty on the
// start-up check: E 3,63 %, Ef + Ec 2,68 %, Δθ 20 K.
TEST(VerdictWithLimitAndUncertainty, FiguresAndOutcome) {
    const struct {
        const char* what;
        MeterData meter;
        Extended deviation;
        Outcome outcome;
        const char* limit;
        const char* u;  // "" where there is none
        const char* withinUpTo;
        const char* outsideAbove;
        const char* ratio;  // "" where there is none
        bool coarse, unprovable;
    } table[] = {
        {"E", kMeter, -4.4165958590L, Outcome::Outside, "3,63", "", "3,63", "3,63", "", false, false},
        {"E, within", kMeter, 3.63L, Outcome::Within, "3,63", "", "3,63", "3,63", "", false, false},
        // 2 E: 7,26 %
        {"2 E", meterWith([](MeterData& m) { m.limit = Limit::TwiceE; }), -4.4165958590L, Outcome::Within, "7,26", "",
         "7,26", "7,26", "", false, false},
        {"2 E, at L", meterWith([](MeterData& m) { m.limit = Limit::TwiceE; }), -7.2649L, Outcome::Within, "7,26", "",
         "7,26", "7,26", "", false, false},
        {"2 E, beyond", meterWith([](MeterData& m) { m.limit = Limit::TwiceE; }), 7.2651L, Outcome::Outside, "7,26", "",
         "7,26", "7,26", "", false, false},
        // the meter's own temperatures: 2,03 + 0,65; U(Δθ) does not count
        {"Ef + Ec", meterWith([](MeterData& m) { m.temperatures = TemperatureSource::MeterDisplay; }), 2.68L,
         Outcome::Within, "2,68", "", "2,68", "2,68", "", false, false},
        {"Ef + Ec, beyond", meterWith([](MeterData& m) { m.temperatures = TemperatureSource::MeterDisplay; }), -2.6851L,
         Outcome::Outside, "2,68", "", "2,68", "2,68", "", false, false},
        {"Ef + Ec, U(Δθ) ignored",
         meterWith([](MeterData& m) { m.temperatures = TemperatureSource::MeterDisplay, m.uG = 0.5L, m.uDt = 0.3L; }),
         -4.4165958590L, Outcome::Outside, "2,68", "0,50", "2,18", "3,18", "5,3", false, false},
        {"2 (Ef + Ec), U(G)", meterWith([](MeterData& m) {
             m.temperatures = TemperatureSource::MeterDisplay, m.limit = Limit::TwiceE, m.uG = 0.5L;
         }),
         -4.4165958590L, Outcome::Within, "5,36", "0,50", "4,86", "5,86", "10,7", false, false},
        // reference thermometers: U 2,5 %
        {"U(G) and U(Δθ)", meterWith([](MeterData& m) { m.uG = 2, m.uDt = 0.3L; }), -4.4165958590L,
         Outcome::Inconclusive, "3,63", "2,50", "1,13", "6,13", "1,4", true, false},
        {"U(Δθ) alone", meterWith([](MeterData& m) { m.uDt = 0.3L; }), -4.4165958590L, Outcome::Inconclusive, "3,63",
         "1,50", "2,13", "5,13", "2,4", true, false},
        {"U(G) alone, within", meterWith([](MeterData& m) { m.uG = 1; }), 2.63L, Outcome::Within, "3,63", "1,00",
         "2,63", "4,63", "3,6", false, false},
        {"U(G) alone, outside", meterWith([](MeterData& m) { m.uG = 1; }), -4.6351L, Outcome::Outside, "3,63", "1,00",
         "2,63", "4,63", "3,6", false, false},
        {"2 E, U(G)", meterWith([](MeterData& m) { m.limit = Limit::TwiceE, m.uG = 3; }), -4.4165958590L,
         Outcome::Inconclusive, "7,26", "3,00", "4,26", "10,26", "2,4", true, false},
        // L / U at 3: 3,63 against 1,21 is 3,0, against 1,22 2,9
        {"L / U = 3", meterWith([](MeterData& m) { m.uG = 1.21L; }), 0, Outcome::Within, "3,63", "1,21", "2,42", "4,84",
         "3,0", false, false},
        {"L / U below 3", meterWith([](MeterData& m) { m.uG = 1.22L; }), 0, Outcome::Within, "3,63", "1,22", "2,41",
         "4,85", "2,9", true, false},
        // U not below L
        {"U = L", meterWith([](MeterData& m) { m.uG = 3.63L; }), 0, Outcome::Inconclusive, "3,63", "3,63", "0,00",
         "7,26", "1,0", true, true},
        {"U > L, outside", meterWith([](MeterData& m) { m.uG = 5; }), 8.64L, Outcome::Outside, "3,63", "5,00", "0,00",
         "8,63", "0,7", true, true},
        {"U beyond the range", meterWith([](MeterData& m) { m.uG = 1e4000L; }), -1e20L, Outcome::Inconclusive, "3,63",
         "1,18973149535723E4932", "0,00", "1,18973149535723E4932", "0,0", true, true},
        // a U(G) of 0 is a U of 0: the limit alone
        {"U(G) of 0", meterWith([](MeterData& m) { m.uG = 0; }), -3.6351L, Outcome::Outside, "3,63", "0,00", "3,63",
         "3,63", "", false, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const lumero::Verdict v = lumero::judge(row.meter, checkWith([&](CheckFigures& f) { f.Err = row.deviation; }));
        ASSERT_FALSE(v.error.none.has_value());
        EXPECT_EQ(v.outcome, row.outcome);
        EXPECT_EQ(v.within, row.outcome == Outcome::Within);
        EXPECT_EQ(shown(v.limit), row.limit);
        EXPECT_EQ(v.uncertainty ? shown(*v.uncertainty) : "", row.u);
        EXPECT_EQ(shown(v.withinUpTo), row.withinUpTo);
        EXPECT_EQ(shown(v.outsideAbove), row.outsideAbove);
        EXPECT_EQ(v.ratio ? lumero::FormatFloat("0.0", *v.ratio) : "", row.ratio);
        EXPECT_EQ(v.coarseReference, row.coarse);
        EXPECT_EQ(v.withinUnprovable, row.unprovable);
    }
}

// 2 E is twice the E written: E 3,6349 is written 3,63, so 2 E is 7,26 (not
// 7,2698 written 7,27), and a deviation of 7,27 % is outside it; E 7,516 is
// written 7,52, 2 E 15,04 (not 15,03), and a deviation of 15,04 % is within.
TEST(VerdictWithLimitAndUncertainty, TwiceEIsTwiceTheWrittenE) {
    const struct {
        const char* what;
        Extended qp, q, dTheta;  // class 2, Δθmin 3 K
        const char* e;
        const char* limit;
    } table[] = {
        // Ef = 2 + 0,02 · 1,745 = 2,0349
        {"E 3,6349", 1.745L, 1, 20, "3,63", "7,26"},
        // Ef = 2,03, Δθ 5 K: Et = 2,3, Ec = 1,1, E = 5,43
        {"E 5,43", 1.5L, 1, 5, "5,43", "10,86"},
        // Ef = 2 + 0,02 · 1,5 / 0,5 = 2,06, Δθ 4: Et 2,75, Ec 1,25, E = 6,06
        {"E 6,06", 1.5L, 0.5L, 4, "6,06", "12,12"},
        // Ef = 2 + 0,02 · 39,8 / 0,5 = 3,592 (qp/q 79,6), Δθ 4: E = 7,592
        {"E 7,592", 39.8L, 0.5L, 4, "7,59", "15,18"},
        // Ef = 2 + 0,02 · 36 / 0,5 = 3,44, Δθ 3,9 K: Et = 2,8077, Ec = 1,2692,
        // E = 7,5169
        {"E 7,5169", 36, 0.5L, 3.9L, "7,52", "15,04"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const MeterData m = meterWith([&](MeterData& d) { d.qp = row.qp, d.limit = Limit::TwiceE; });
        const auto at = [&](Extended deviation) {
            return lumero::judge(
                m, checkWith([&](CheckFigures& f) { f.G = row.q, f.T2 = 70 - row.dTheta, f.Err = deviation; }));
        };
        const lumero::Verdict v = at(0);
        ASSERT_FALSE(v.error.none.has_value());
        EXPECT_EQ(shown(v.error.E), row.e);
        EXPECT_EQ(shown(v.base), row.e);
        EXPECT_EQ(shown(v.limit), row.limit);
        // The deviation written as L is within, one hundredth more outside.
        const Extended l = lumero::StrToFloat(row.limit);
        EXPECT_EQ(at(l).outcome, Outcome::Within);
        EXPECT_EQ(at(-l).outcome, Outcome::Within);
        EXPECT_EQ(at(l + 0.01L).outcome, Outcome::Outside);
    }
}

}  // namespace

namespace {

// The verdict worked again from the rule and the figures as written, for a
// class 2 meter of Δθmin 3 K: the flow G or q̄ = V / t, the parts of E the
// check covers, the uncertainty's terms, the bounds on the written L and U,
// and over a period the registers' worst case against L/5.
struct Expected {
    Extended q = 0;
    long long limit = 0, u = -1;  // hundredths; -1 where there is no U
    bool shortPeriod = false;
    Extended enoughEnergy = 0;
};

long long hundredthsOf(Extended value) {
    std::string t = lumero::FormatFloat("0.00", std::fabs(value));
    t.erase(t.find(','), 1);
    return std::stoll(t);
}

Expected worked(const MeterData& m, const CheckFigures& f) {
    Expected x;
    x.q = f.period ? f.G / *m.flowTime : f.G;
    const Extended dTheta = m.kind == lumero::MeterKind::Cooling ? f.T2 - f.T1 : f.T1 - f.T2;
    const Extended ef = std::fmin(2 + 0.02L * m.qp / x.q, 5), et = 0.5L + 3 * m.dtMin / dTheta,
                   ec = 0.5L + m.dtMin / dTheta;
    const bool refFlow = m.flow == lumero::FlowSource::Reference;
    const bool refTemperatures = m.temperatures == TemperatureSource::Reference;
    const Extended base = (refFlow ? ef : 0) + (refTemperatures ? et : 0) + ec;
    x.limit = (m.limit == Limit::TwiceE ? 2 : 1) * hundredthsOf(base);
    Extended sum = 0;
    bool any = false;
    const auto term = [&](Extended t) { sum += t * t, any = true; };
    if (m.uG && refFlow) term(*m.uG);
    if (m.uDt && refTemperatures) term(100 * *m.uDt / dTheta);
    const Extended dE = m.stepE.value_or(0), dV = m.stepV.value_or(0);
    if (f.period && dE > 0) term(200 * dE / (std::sqrt(6.0L) * std::fabs(f.E)));
    if (f.period && dV > 0) term(200 * dV / (std::sqrt(6.0L) * f.G));
    if (any) x.u = hundredthsOf(std::sqrt(sum));
    if (f.period) {
        const Extended l = x.limit / 100.0L;
        x.shortPeriod = 100 * (dE / std::fabs(f.E) + dV / f.G) > l / 5;
        // The energy at which a longer period at the same flow parts the
        // readings by L/5 at worst: E and V grown by one factor.
        if (x.shortPeriod) x.enoughEnergy = 500 * (dE + std::fabs(f.E) * dV / f.G) / l;
    }
    return x;
}

using lumero::FlowSource;
using lumero::MeterKind;

CheckFigures periodCheck(Extended volume, Extended energy, Extended ee) {
    return checkWith([&](CheckFigures& f) { f.period = true, f.G = volume, f.E = energy, f.Qe = ee; });
}

// What the check reads from the meter decides the limit's parts and the
// uncertainty's terms, in both kinds; over a period the rule takes q̄ and the
// registers' steps widen U; a cooling meter's Δθ is Tr - Ts. Each against the
// verdict worked again, at deviations on the written bounds and a hundredth
// beyond them.
TEST(VerdictBySourcesAndPeriod, AgainstAnIndependentComputation) {
    const auto cooling = [](Extended ts, Extended tr) {
        return checkWith([&](CheckFigures& f) { f.T1 = ts, f.T2 = tr; });
    };
    const struct {
        const char* what;
        MeterData meter;
        CheckFigures check;
    } table[] = {
        {"E, U(G) and U(Δθ)", meterWith([](MeterData& m) { m.uG = 2, m.uDt = 0.3L; }), kStart},
        {"the meter's flow: Et + Ec, U(G) does not count",
         meterWith([](MeterData& m) { m.flow = FlowSource::MeterReading, m.uG = 2, m.uDt = 0.3L; }), kStart},
        {"the meter's flow, in service",
         meterWith([](MeterData& m) { m.flow = FlowSource::MeterReading, m.limit = Limit::TwiceE; }), kStart},
        {"both the meter's: Ec, no U", meterWith([](MeterData& m) {
             m.flow = FlowSource::MeterReading, m.temperatures = TemperatureSource::MeterDisplay, m.uG = 2,
             m.uDt = 0.3L;
         }),
         kStart},
        {"both the meter's, in service", meterWith([](MeterData& m) {
             m.flow = FlowSource::MeterReading, m.temperatures = TemperatureSource::MeterDisplay,
             m.limit = Limit::TwiceE;
         }),
         kStart},
        {"the steps do not count in the power check",
         meterWith([](MeterData& m) { m.stepE = 1, m.stepV = 0.01L, m.flowTime = 2; }), kStart},
        // Over a period: V 1 m³ in 2 h, q̄ 0,5 m³/h, Ef 2,06 %.
        {"period, no steps", meterWith([](MeterData& m) { m.flowTime = 2; }), periodCheck(1, 22, 23.0165479015L)},
        {"period, steps 0", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 0, m.stepV = 0; }),
         periodCheck(1, 22, 23.0165479015L)},
        {"period, whole kWh and litres: too short",
         meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 1, m.stepV = 0.001L; }),
         periodCheck(1, 22, 23.0165479015L)},
        {"period, hundredths of a kWh: long enough", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 0.01L; }),
         periodCheck(1, 22, 23.0165479015L)},
        {"period, the volume's step alone", meterWith([](MeterData& m) { m.flowTime = 2, m.stepV = 0.01L; }),
         periodCheck(1, 22, 23.0165479015L)},
        {"period, a negative energy", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 1; }),
         periodCheck(1, -22, 23.0165479015L)},
        {"period, U(G) and U(Δθ) with the steps",
         meterWith([](MeterData& m) { m.flowTime = 0.25L, m.stepE = 0.1L, m.stepV = 0.001L, m.uG = 1, m.uDt = 0.1L; }),
         periodCheck(40, 920, 920.66191606L)},
        {"period, the meter's volume, in service", meterWith([](MeterData& m) {
             m.flowTime = 10, m.stepE = 1, m.stepV = 0.01L, m.uG = 1, m.flow = FlowSource::MeterReading,
             m.limit = Limit::TwiceE;
         }),
         periodCheck(100, 2300, 2301.65479015L)},
        {"period, q̄ = qi", meterWith([](MeterData& m) { m.flowTime = 2, m.qi = 0.5L; }),
         periodCheck(1, 22, 23.0165479015L)},
        {"period, q̄ = qs", meterWith([](MeterData& m) { m.flowTime = 0.5L, m.qs = 2; }),
         periodCheck(1, 22, 23.0165479015L)},
        // A cooling meter: 6/12 °C and 7/15 °C, and Δθ at Δθmin.
        {"cooling 6/12", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling; }), cooling(6, 12)},
        {"cooling 7/15, U(Δθ)", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling, m.uDt = 0.1L; }),
         cooling(7, 15)},
        {"cooling at Δθmin", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling; }), cooling(9, 12)},
        {"cooling over a period",
         meterWith([](MeterData& m) { m.kind = MeterKind::Cooling, m.flowTime = 1, m.stepE = 0.1L; }),
         checkWith([](CheckFigures& f) { f.T1 = 7, f.T2 = 15, f.period = true, f.G = 2, f.E = 18, f.Qe = 18.6L; })},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const Expected x = worked(row.meter, row.check);
        const lumero::Verdict first = lumero::judge(row.meter, row.check);
        ASSERT_FALSE(first.error.none.has_value());
        EXPECT_EQ(first.period, row.check.period);
        if (row.check.period) {
            EXPECT_EQ(first.meanFlow, x.q);
            EXPECT_EQ(first.flowTime, *row.meter.flowTime);
        }
        EXPECT_EQ(hundredthsOf(first.limit), x.limit);
        EXPECT_EQ(first.uncertainty ? hundredthsOf(*first.uncertainty) : -1, x.u);
        EXPECT_EQ(first.shortPeriod, x.shortPeriod);
        EXPECT_NEAR(first.enoughEnergy, x.enoughEnergy, 1e-12L * (1 + x.enoughEnergy));
        const long long u = std::max(x.u, 0LL);
        const long long lower = x.u <= 0 || u < x.limit ? x.limit - u : -1, upper = x.limit + u;
        EXPECT_EQ(hundredthsOf(first.withinUpTo), std::max(lower, 0LL));
        EXPECT_EQ(hundredthsOf(first.outsideAbove), upper);
        for (const long long d : {0LL, lower, lower + 1, upper, upper + 1}) {
            if (d < 0) continue;
            for (const int sign : {1, -1}) {
                const Extended deviation = sign * d / 100.0L;
                const Outcome expected = d <= lower  ? Outcome::Within
                                         : d > upper ? Outcome::Outside
                                                     : Outcome::Inconclusive;
                EXPECT_EQ(lumero::judge(row.meter, checkWith([&](CheckFigures& f) {
                                            f = row.check;
                                            f.Err = deviation;
                                        }))
                              .outcome,
                          expected)
                    << deviation;
            }
        }
    }
}

// Where a period check or a cooling meter gives no verdict: no time the water
// flowed (not given, or not above 0), no volume, q̄ beyond qi or qs (the figure
// named is q̄; the power check's G 1 m³/h is inside qi), and a cooling meter's
// Δθ below Δθmin; a heat meter on chilled water has a negative Δθ.
TEST(VerdictBySourcesAndPeriod, NoVerdictAndWhy) {
    const CheckFigures period = periodCheck(1, 22, 23.0165479015L);
    const struct {
        const char* what;
        MeterData meter;
        CheckFigures check;
        std::optional<NoVerdict> why;
        Extended figure;
    } table[] = {
        {"no t", kMeter, period, NoVerdict::NoFlowTime, 0},
        {"t 0", meterWith([](MeterData& m) { m.flowTime = 0; }), period, NoVerdict::NoFlowTime, 0},
        {"V 0", meterWith([](MeterData& m) { m.flowTime = 2; }),
         checkWith([&](CheckFigures& f) { f = period, f.G = 0; }), NoVerdict::NoFlow, 0},
        {"V 0 without t", kMeter, checkWith([&](CheckFigures& f) { f = period, f.G = 0; }), NoVerdict::NoFlow, 0},
        {"Ee 0", meterWith([](MeterData& m) { m.flowTime = 2; }),
         checkWith([&](CheckFigures& f) { f = period, f.Qe = 0; }), NoVerdict::NoPower, 0},
        {"q̄ below qi", meterWith([](MeterData& m) { m.flowTime = 2.5L, m.qi = 0.5L; }), period, NoVerdict::BelowQi,
         0.4L},
        {"q̄ above qs", meterWith([](MeterData& m) { m.flowTime = 0.4L, m.qs = 2; }), period, NoVerdict::AboveQs, 2.5L},
        {"G, not V, beside qi in the power check", meterWith([](MeterData& m) { m.flowTime = 2.5L, m.qi = 0.5L; }),
         kStart, std::nullopt, 0},
        {"cooling below Δθmin", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling; }),
         checkWith([](CheckFigures& f) { f.T1 = 9.5L, f.T2 = 12; }), NoVerdict::BelowDtMin, 0},
        {"heat meter on chilled water", kMeter, checkWith([](CheckFigures& f) { f.T1 = 6, f.T2 = 12; }),
         NoVerdict::BelowDtMin, 0},
        {"cooling meter on hot water", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling; }), kStart,
         NoVerdict::BelowDtMin, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const lumero::Verdict v = lumero::judge(row.meter, row.check);
        EXPECT_EQ(v.error.none, row.why);
        EXPECT_NEAR(v.outsideFigure, row.figure, 1e-18L);
        EXPECT_FALSE(v.shortPeriod);
    }
}

}  // namespace
