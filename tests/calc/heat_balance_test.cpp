// The heat balance through the view: captions, state, failures.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "calc/errors.h"
#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/permitted_error.h"
#include "reference/table_view.h"

using lumero::Extended;
using lumero::FlowPoint;
using lumero::HeatBalance;
using lumero::Input;
using lumero::Result;
using lumero::testing::TableView;

namespace {

class HeatBalanceTest : public ::testing::Test {
protected:
    HeatBalanceTest() { calc.loadConstants(); }
    void set(std::array<const char*, 6> texts, FlowPoint flow) {
        for (size_t i = 0; i < 6; ++i) view.inputs[i] = texts[i];
        view.flow = flow;
    }
    HeatBalance calc;
    TableView view;
};

TEST_F(HeatBalanceTest, BalanceTable) {
    const struct {
        std::array<const char*, 6> inputs;
        FlowPoint flow;
        std::array<const char*, 6> captions;
    } table[] = {
        {{"70", "4", "50", "2", "1", "22"},
         FlowPoint::Return,
         {"Hs = 81,4649 kWh/t", "Vs = 1,02268 m³/t", "Hr = 58,1714 kWh/t", "Vr = 1,01203 m³/t", "Qe = 23,017 kW",
          "-4,42 %"}},
        {{"70", "4", "50", "2", "1", "22"},
         FlowPoint::Supply,
         {"Hs = 81,4649 kWh/t", "Vs = 1,02268 m³/t", "Hr = 58,1714 kWh/t", "Vr = 1,01203 m³/t", "Qe = 22,777 kW",
          "-3,41 %"}},
        {{"50", "2", "70", "4", "1", "22"},
         FlowPoint::Return,
         {"Hs = 58,1714 kWh/t", "Vs = 1,01203 m³/t", "Hr = 81,4649 kWh/t", "Vr = 1,02268 m³/t", "Qe = -22,777 kW",
          "-196,59 %"}},
        {{"90", "6", "60", "3", "2,5", "70"},
         FlowPoint::Return,
         {"Hs = 104,8191 kWh/t", "Vs = 1,03588 m³/t", "Hr = 69,8127 kWh/t", "Vr = 1,01702 m³/t", "Qe = 86,052 kW",
          "-18,65 %"}},
        {{"130", "8", "70", "4", "10", "700"},
         FlowPoint::Supply,
         {"Hs = 151,8512 kWh/t", "Vs = 1,06970 m³/t", "Hr = 81,4649 kWh/t", "Vr = 1,02268 m³/t", "Qe = 658,002 kW",
          "6,38 %"}},
    };
    for (const auto& row : table) {
        set(row.inputs, row.flow);
        calc.calculate(view);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(view.captions[i], row.captions[i])
                << row.inputs[0] << (row.flow == FlowPoint::Supply ? " supply" : " return");
    }
}

TEST_F(HeatBalanceTest, StartUpStateUnrounded) {
    calc.calculate(view);
    const struct {
        Extended value;
        const char* digits;
    } expected[] = {
        {calc.Hs, "81,4648823536"}, {calc.Vs, "1,0226764547"},  {calc.Hr, "58,1714380519"},
        {calc.Vr, "1,0120303184"},  {calc.Qe, "23,0165479015"}, {calc.Err, "-4,4165958590"},
    };
    for (const auto& e : expected) EXPECT_EQ(lumero::FormatFloat("0.0000000000", e.value), e.digits);
    EXPECT_EQ(calc.T1, 70);
    EXPECT_EQ(calc.P1, 4);
    EXPECT_EQ(calc.T2, 50);
    EXPECT_EQ(calc.P2, 2);
    EXPECT_EQ(calc.G, 1);
    EXPECT_EQ(calc.Q, 22);
    // Hs is H / 3.6 of the supply state, exactly.
    lumero::Water w;
    w.loadConstants();
    w.reduce(70, 4);
    w.evaluate();
    EXPECT_EQ(calc.Hs, w.H / lumero::StrToFloat("3,6"));
}

TEST_F(HeatBalanceTest, AZeroPowerKeepsTheLastDeviation) {
    calc.calculate(view);
    const Extended err = calc.Err;
    for (auto zero : {std::array<const char*, 6>{"70", "4", "50", "2", "0", "22"},
                      std::array<const char*, 6>{"60", "3", "60", "3", "1", "5"}}) {
        set(zero, FlowPoint::Return);
        calc.calculate(view);
        EXPECT_EQ(calc.Qe, 0);
        EXPECT_EQ(calc.Err, err);
        EXPECT_EQ(view.caption(Result::CarriedHeat), "Qe = 0,000 kW");
        EXPECT_EQ(view.caption(Result::Deviation), "-4,42 %");
    }
    // With no earlier deviation the deviation is 0.
    HeatBalance fresh;
    fresh.loadConstants();
    fresh.calculate(view);
    EXPECT_EQ(view.caption(Result::Deviation), "0,00 %");
}

TEST_F(HeatBalanceTest, TogglingTheFlowPointTwiceRestoresEveryCaption) {
    calc.calculate(view);
    const auto first = view.captions;
    view.flow = FlowPoint::Supply;
    calc.calculate(view);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(view.captions[i], first[i]);
    EXPECT_NE(view.caption(Result::CarriedHeat), first[4]);
    view.flow = FlowPoint::Return;
    calc.calculate(view);
    EXPECT_EQ(view.captions, first);
}

// Which captions and variables a failing read leaves as they were.
TEST_F(HeatBalanceTest, AFailingReadStopsTheCalculationWhereItStands) {
    const std::array<const char*, 6> next{"90", "6", "60", "3", "2,5", "70"};
    const struct {
        Input box;
        int captionsWritten;  // HsTXT, VsTXT, HrTXT, VrTXT, QeTXT, ErrTXT in order
        int inputsRead;       // T1, P1, T2, P2, G, Q in order
    } table[] = {
        {Input::SupplyTemperature, 0, 0}, {Input::SupplyPressure, 0, 1}, {Input::ReturnTemperature, 2, 2},
        {Input::ReturnPressure, 2, 3},    {Input::Flow, 4, 4},           {Input::MeterFigure, 4, 5},
    };
    for (const auto& row : table) {
        HeatBalance c;
        c.loadConstants();
        TableView v;
        c.calculate(v);
        const auto before = v.captions;
        const HeatBalance old = c;
        for (size_t i = 0; i < 6; ++i) v.inputs[i] = next[i];
        v.input(row.box) = "";
        try {
            c.calculate(v);
            ADD_FAILURE() << "no error";
        } catch (const lumero::ConversionError& e) {
            EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
        }
        for (int i = 0; i < 6; ++i) {
            if (i < row.captionsWritten)
                EXPECT_NE(v.captions[i], before[i]) << "caption " << i << " box " << static_cast<int>(row.box);
            else
                EXPECT_EQ(v.captions[i], before[i]) << "caption " << i << " box " << static_cast<int>(row.box);
        }
        const Extended HeatBalance::*inputs[] = {&HeatBalance::T1, &HeatBalance::P1, &HeatBalance::T2,
                                                 &HeatBalance::P2, &HeatBalance::G,  &HeatBalance::Q};
        for (int i = 0; i < 6; ++i) {
            if (i < row.inputsRead)
                EXPECT_NE(c.*inputs[i], old.*inputs[i]) << "input " << i;
            else
                EXPECT_EQ(c.*inputs[i], old.*inputs[i]) << "input " << i;
        }
        EXPECT_EQ(c.Qe, old.Qe);
        EXPECT_EQ(c.Err, old.Err);
        EXPECT_EQ(c.Hr == old.Hr, row.captionsWritten < 4);
    }
}

TEST_F(HeatBalanceTest, DeviationSignAtTheRoundingEdge) {
    calc.calculate(view);
    // Q chosen so the deviation is just above -0.005 %: shown without sign.
    const Extended qe = calc.Qe;
    view.input(Input::MeterFigure) = lumero::FloatToStr(qe * (1 - 0.00004L));
    calc.calculate(view);
    EXPECT_EQ(view.caption(Result::Deviation), "0,00 %");
    view.input(Input::MeterFigure) = lumero::FloatToStr(qe * (1 - 0.00006L));
    calc.calculate(view);
    EXPECT_EQ(view.caption(Result::Deviation), "-0,01 %");
}

TEST_F(HeatBalanceTest, ADeviationBeyondTheExtendedRangeIsAnError) {
    calc.calculate(view);
    const auto before = view.captions;
    // A subnormal flow gives a subnormal power; 100 / Qe has no finite value.
    view.input(Input::Flow) = "1e-4950";
    EXPECT_THROW(calc.calculate(view), lumero::ArithmeticError);
    EXPECT_EQ(view.caption(Result::CarriedHeat), before[4]);
    EXPECT_EQ(view.caption(Result::Deviation), before[5]);
}

}  // namespace

namespace {

using lumero::Phase;
using lumero::Side;

// The shortest text that reads back as exactly this value, with a comma.
std::string exactText(Extended value) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    std::string text(buf, end);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// Which state is steam, and that the view hears it with the state's captions
// and again with Qe and the deviation. The start-up state and every row of the
// balance table are liquid.
TEST_F(HeatBalanceTest, TellsASteamStateFromALiquidOne) {
    const struct {
        std::array<const char*, 4> states;  // Ts, Ps, Tr, Pr
        bool supplySteam, returnSteam;
    } table[] = {
        {{"70", "4", "50", "2"}, false, false},
        {{"50", "2", "70", "4"}, false, false},
        {{"90", "6", "60", "3"}, false, false},
        {{"130", "8", "70", "4"}, false, false},
        {{"143,6", "4", "50", "2"}, false, false},  // boiling at 4 bar: 143,61 °C
        {{"143,7", "4", "50", "2"}, true, false},
        {{"70", "0,1", "50", "2"}, true, false},   // boiling at 0,1 bar: 45,81 °C
        {{"200", "15", "50", "2"}, true, false},   // a clamp at 15 bar (198,3 °C)
        {{"200", "16", "50", "2"}, false, false},  // 201,4 °C
        {{"70", "4", "120,3", "2"}, false, true},  // boiling at 2 bar: 120,21 °C
        {{"70", "4", "120,2", "2"}, false, false},
        {{"150", "4", "150", "4"}, true, true},
        {{"0,1", "0,1", "200", "20"}, false, false},  // the boxes' far corners
    };
    for (const auto& row : table) {
        for (size_t i = 0; i < 4; ++i) view.inputs[i] = row.states[i];
        calc.calculate(view);
        SCOPED_TRACE(testing::Message() << row.states[0] << " °C " << row.states[1] << " bar, " << row.states[2]
                                        << " °C " << row.states[3] << " bar");
        EXPECT_EQ(calc.PhaseS.steam, row.supplySteam);
        EXPECT_EQ(calc.PhaseR.steam, row.returnSteam);
        EXPECT_EQ(calc.PhaseS.pressure, calc.P1);
        EXPECT_EQ(calc.PhaseR.pressure, calc.P2);
        EXPECT_EQ(view.statePhases[0], calc.PhaseS);
        EXPECT_EQ(view.statePhases[1], calc.PhaseR);
        EXPECT_EQ(view.balancePhases[0], calc.PhaseS);
        EXPECT_EQ(view.balancePhases[1], calc.PhaseR);
    }
    view.inputs[1] = "4";
    calc.calculate(view);
    EXPECT_NEAR(calc.PhaseS.boiling, 143.61L, 0.005L);
}

// Exactly at the boiling temperature a state is liquid; the next extended value
// above it is steam.
TEST_F(HeatBalanceTest, TheBoilingTemperatureItselfIsLiquid) {
    for (const char* pressure : {"0,1", "1", "4", "20"}) {
        view.input(Input::ReturnPressure) = pressure;
        calc.calculate(view);
        const Extended boiling = calc.PhaseR.boiling;
        view.input(Input::ReturnTemperature) = exactText(boiling);
        calc.calculate(view);
        ASSERT_EQ(calc.T2, boiling) << pressure << " bar";
        EXPECT_FALSE(calc.PhaseR.steam) << pressure << " bar";
        view.input(Input::ReturnTemperature) = exactText(std::nextafter(boiling, Extended{1000}));
        calc.calculate(view);
        EXPECT_TRUE(calc.PhaseR.steam) << pressure << " bar";
    }
}

// A failing read leaves each phase with the captions it was written with: a
// state's phase follows its two captions, the balance's phases follow Qe and
// the deviation.
TEST_F(HeatBalanceTest, APhaseStaysWithTheCaptionsWhenAReadFails) {
    const std::array<const char*, 6> steam{"150", "4", "130", "2", "1", "22"};
    const struct {
        Input box;
        bool supplyWritten, returnWritten;
    } table[] = {
        {Input::SupplyTemperature, false, false},
        {Input::SupplyPressure, false, false},
        {Input::ReturnTemperature, true, false},
        {Input::ReturnPressure, true, false},
        {Input::Flow, true, true},
        {Input::MeterFigure, true, true},
    };
    for (const auto& row : table) {
        HeatBalance c;
        c.loadConstants();
        TableView v;
        c.calculate(v);
        const int balanceWrites = v.balanceWrites;
        for (size_t i = 0; i < 6; ++i) v.inputs[i] = steam[i];
        v.input(row.box) = "1,2,3";
        EXPECT_THROW(c.calculate(v), lumero::ConversionError);
        SCOPED_TRACE(testing::Message() << "box " << static_cast<int>(row.box));
        EXPECT_EQ(v.statePhases[0].steam, row.supplyWritten);
        EXPECT_EQ(c.PhaseS.steam, row.supplyWritten);
        EXPECT_EQ(v.statePhases[1].steam, row.returnWritten);
        EXPECT_EQ(c.PhaseR.steam, row.returnWritten);
        EXPECT_EQ(v.balanceWrites, balanceWrites);
        EXPECT_FALSE(v.balancePhases[0].steam);
        EXPECT_FALSE(v.balancePhases[1].steam);
    }
}

// Texts that read but lie far outside the boxes' ranges: no boiling temperature
// there, and no error from the phase.
TEST_F(HeatBalanceTest, APressureOffTheBoilingLineIsLiquid) {
    for (const char* pressure : {"0", "-5", "300", "1e-4000"}) {
        view.input(Input::SupplyPressure) = pressure;
        EXPECT_NO_THROW(calc.calculate(view)) << pressure;
        EXPECT_FALSE(calc.PhaseS.steam) << pressure;
        EXPECT_TRUE(std::isnan(calc.PhaseS.boiling)) << pressure;
    }
}

}  // namespace

namespace {

// The heat coefficient k = (hs - hr) / (v · (Ts - Tr)) against values worked
// by hand from the formulation's reference values (h in kJ/kg over 3,6, v in
// m³/t) at both flow points, and Qe = G · k · Δθ to the digits Qe shows.
TEST_F(HeatBalanceTest, HeatCoefficientWorkedByHand) {
    const struct {
        std::array<const char*, 6> inputs;
        FlowPoint flow;
        const char* k;  // five decimals
    } table[] = {
        // (293,2735765 - 209,4171770) / 3,6 / (1,0120303184 · 20) = 1,1508274
        {{"70", "4", "50", "2", "1", "22"}, FlowPoint::Return, "1,15083"},
        // ... / (1,0226764547 · 20) = 1,1388472
        {{"70", "4", "50", "2", "1", "22"}, FlowPoint::Supply, "1,13885"},
        // (632,4739078 - 293,2735765) / 3,6 / (1,0226764547 · 80) = 1,1516633
        {{"150", "10", "70", "4", "2,5", "70"}, FlowPoint::Return, "1,15166"},
        // ... / (1,0904183142 · 80) = 1,0801166
        {{"150", "10", "70", "4", "10", "700"}, FlowPoint::Supply, "1,08012"},
        // (293,2735765 - 83,9535562) / 3,6 / (1,0016801325 · 50) = 1,1609385
        {{"70", "4", "20", "1", "0,5", "30"}, FlowPoint::Return, "1,16094"},
        // return hotter than supply: both differences change sign
        {{"50", "2", "70", "4", "1", "22"}, FlowPoint::Return, "1,13885"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.inputs[0] << "/" << row.inputs[2]
                                        << (row.flow == FlowPoint::Supply ? " supply" : " return"));
        set(row.inputs, row.flow);
        calc.calculate(view);
        const std::optional<Extended> k = lumero::heatCoefficient(calc, row.flow);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(lumero::FormatFloat("0.00000", *k), row.k);
        EXPECT_EQ("Qe = " + lumero::FormatFloat("0.000", calc.G * *k * (calc.T1 - calc.T2)) + " kW",
                  view.caption(Result::CarriedHeat));
    }
}

// k rests on the two states and the flow point only: not on G or Q. There is
// none where Ts = Tr, at any pressures, nor before the first calculation.
TEST_F(HeatBalanceTest, HeatCoefficientNeitherOnFlowNorPowerAndNoneWithoutDifference) {
    calc.calculate(view);
    const std::optional<Extended> start = lumero::heatCoefficient(calc, FlowPoint::Return);
    ASSERT_TRUE(start.has_value());
    for (auto gq : {std::array<const char*, 2>{"0", "22"}, std::array<const char*, 2>{"7,5", "0"},
                    std::array<const char*, 2>{"100", "-1000000"}}) {
        set({"70", "4", "50", "2", gq[0], gq[1]}, FlowPoint::Return);
        calc.calculate(view);
        EXPECT_EQ(lumero::heatCoefficient(calc, FlowPoint::Return), start) << gq[0] << " " << gq[1];
    }
    for (auto same :
         {std::array<const char*, 4>{"60", "3", "60", "3"}, std::array<const char*, 4>{"60", "3", "60", "9"}}) {
        set({same[0], same[1], same[2], same[3], "1", "22"}, FlowPoint::Supply);
        calc.calculate(view);
        EXPECT_EQ(lumero::heatCoefficient(calc, FlowPoint::Supply), std::nullopt);
        EXPECT_EQ(lumero::heatCoefficient(calc, FlowPoint::Return), std::nullopt);
    }
    EXPECT_EQ(lumero::heatCoefficient(HeatBalance{}, FlowPoint::Return), std::nullopt);
}

}  // namespace

namespace {

// The view of a window whose meter reads in another unit, or measures cooling.
struct MeterView : TableView {
    lumero::MeterReading meter;
    lumero::MeterReading meterReading() const override { return meter; }
};

// The meter's figure in its unit (Qe 23,0165479015 kW: 0,0230165 MW,
// 0,0828596 GJ/h, 0,0197907 Gcal/h): Q is the figure read times the exact factor,
// Qread the figure as read, Qe's caption in the unit; the same power in kW and
// in the unit gives the same deviation. A cooling meter's Qe is the heat
// meter's negated to the bit, so its deviation and k follow from the same
// states; a view that says nothing is a heat meter in kW, to the bit.
TEST(MeterReading, UnitsAndCoolingThroughTheView) {
    HeatBalance kw;
    kw.loadConstants();
    TableView plain;
    plain.input(Input::MeterFigure) = "1163";
    kw.calculate(plain);

    const struct {
        const char* q;
        Extended perUnit;
        const char* suffix;
        const char* qe;
    } table[] = {
        {"1,163", 1000.0L, " MW", "Qe = 0,023017 MW"},
        {"4,1868", lumero::kilowattsPer(lumero::PowerUnit::GJh), " GJ/h", "Qe = 0,082860 GJ/h"},
        {"1", 1163.0L, " Gcal/h", "Qe = 0,019791 Gcal/h"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.suffix);
        HeatBalance calc;
        calc.loadConstants();
        MeterView view;
        view.meter.perUnit = row.perUnit;
        view.input(Input::MeterFigure) = row.q;
        view.words[static_cast<size_t>(Result::CarriedHeat)] = {"Qe = ", 6, row.suffix};
        calc.calculate(view);
        EXPECT_EQ(calc.Qread, lumero::StrToFloat(row.q));
        EXPECT_EQ(calc.Q, lumero::StrToFloat(row.q) * row.perUnit);
        EXPECT_NEAR(static_cast<double>(calc.Q), 1163.0, 1e-12);
        EXPECT_EQ(calc.Qe, kw.Qe);
        EXPECT_EQ(view.caption(Result::CarriedHeat), row.qe);
        EXPECT_EQ(view.caption(Result::Deviation), plain.caption(Result::Deviation));
    }

    MeterView cooling;
    cooling.meter.cooling = true;
    cooling.input(Input::MeterFigure) = "1163";
    HeatBalance cool;
    cool.loadConstants();
    cool.calculate(cooling);
    EXPECT_EQ(cool.Qe, -kw.Qe);
    EXPECT_EQ(cool.Err, (cool.Q - cool.Qe) * 100.0L / cool.Qe);
    EXPECT_EQ(lumero::heatCoefficient(cool, FlowPoint::Return), lumero::heatCoefficient(kw, FlowPoint::Return));

    MeterView silent;  // says: kW, heat
    silent.input(Input::MeterFigure) = "1163";
    HeatBalance same;
    same.loadConstants();
    same.calculate(silent);
    EXPECT_EQ(silent.captions, plain.captions);
    EXPECT_EQ(same.Err, kw.Err);
    EXPECT_EQ(same.Q, same.Qread);
}

}  // namespace
