// IAPWS-IF97 region 1 against the release's check values, against an
// independent transcription in binary128 over the window's ranges, and through
// the heat balance against the conventional true energies of heat-meter testing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "calc/errors.h"
#include "calc/heat_balance.h"
#include "calc/if97.h"
#include "calc/number_text.h"
#include "reference/if97_transcription.h"
#include "reference/table_view.h"

using lumero::Extended;
using lumero::FlowPoint;
using lumero::Formulation;
using lumero::HeatBalance;
using lumero::Input;
using lumero::Result;
using lumero::testing::TableView;
namespace if97 = lumero::if97;
namespace quad = lumero::testing::if97;

namespace {

// The release's Table 5: v in m³/kg and h in kJ/kg at three states, printed to
// nine significant digits (two of them outside the window's ranges).
TEST(If97, ReproducesTheReleasesCheckValuesToNineDigits) {
    const struct {
        Extended T, p;  // K, MPa
        Extended v, h;  // m³/kg, kJ/kg
        Extended halfUnitV, halfUnitH;
    } table[] = {
        {300, 3, 0.100215168e-2L, 0.115331273e3L, 0.5e-11L, 0.5e-6L},
        {300, 80, 0.971180894e-3L, 0.184142828e3L, 0.5e-12L, 0.5e-6L},
        {500, 3, 0.120241800e-2L, 0.975542239e3L, 0.5e-11L, 0.5e-6L},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(row.T) << " K, " << static_cast<double>(row.p)
                                        << " MPa");
        // The calculation's volume is in m³/t.
        EXPECT_NEAR(if97::specificVolume(row.T, row.p) / 1000, row.v, row.halfUnitV);
        EXPECT_NEAR(if97::specificEnthalpy(row.T, row.p), row.h, row.halfUnitH);
    }
}

// Every coefficient is the extended value nearest to the release's decimal
// text: a literal that went through double on its way in fails here. The texts
// are the transcription's own.
TEST(If97, CoefficientsAreTheNearestExtendedValues) {
    const auto extended = [](std::string text) {
        text[text.find('.')] = ',';
        return lumero::StrToFloat(text);
    };
    ASSERT_EQ(if97::kRegion1Terms.size(), std::size(quad::kTerms));
    for (std::size_t i = 0; i < if97::kRegion1Terms.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "term " << i + 1);
        EXPECT_EQ(if97::kRegion1Terms[i].I, quad::kTerms[i].I);
        EXPECT_EQ(if97::kRegion1Terms[i].J, quad::kTerms[i].J);
        EXPECT_EQ(if97::kRegion1Terms[i].n, extended(quad::kTerms[i].n)) << quad::kTerms[i].n;
    }
    EXPECT_EQ(if97::kReducingPressure, extended("16.53"));
    EXPECT_EQ(if97::kReducingTemperature, extended("1386.0"));
    EXPECT_EQ(if97::kGasConstant, extended("0.461526"));
}

// h and v over the window's ranges (0,1 ... 200 °C, 0,1 ... 20 bar, steam
// states included: the liquid's formulas carried on) as the results show
// them, against the binary128 transcription evaluated at the very same input
// values. Beyond the shown digits: v within 2^-58 of itself, h within 2^-58 of
// R T* (640 kJ/kg, the scale of h = R T* gamma_tau, which runs down to 0 near
// 0 °C). The extended sums lose a few bits of their 64 to cancellation (some
// 2^-61 at the worst of these states); a coefficient rounded through double
// moves a result by far more.
TEST(If97, MeetsTheIndependentTranscriptionOverTheWindowsRanges) {
    const quad::Quad boundV = quad::power(2, -58);
    const quad::Quad boundH = quad::quad("639.675036") * boundV;
    int states = 0;
    for (int tenths = 1; tenths <= 2000; tenths += tenths == 1 ? 24 : 25) {
        for (int p = 1; p <= 200; p += p == 1 ? 4 : 5) {
            const Extended t = tenths / 10.0L;
            const Extended pBar = p / 10.0L;
            const if97::State s = if97::state(t, pBar);
            const quad::State r = quad::region1Celsius(static_cast<quad::Quad>(t), static_cast<quad::Quad>(pBar));
            const quad::Quad rv = r.v * 1000;  // m³/t
            SCOPED_TRACE(testing::Message()
                         << static_cast<double>(t) << " °C, " << static_cast<double>(pBar) << " bar");
            // As the window writes them: h in kWh/t with four decimals, v in m³/t with five.
            EXPECT_EQ(lumero::FormatFloat("0.0000", s.H / 3.6L),
                      lumero::FormatFloat("0.0000", static_cast<Extended>(r.h / quad::quad("3.6"))));
            EXPECT_EQ(lumero::FormatFloat("0.00000", s.V), lumero::FormatFloat("0.00000", static_cast<Extended>(rv)));
            const quad::Quad dv = static_cast<quad::Quad>(s.V) - rv;
            const quad::Quad dh = static_cast<quad::Quad>(s.H) - r.h;
            EXPECT_TRUE(dv <= boundV * rv && -dv <= boundV * rv) << static_cast<double>(dv / rv);
            EXPECT_TRUE(dh <= boundH && -dh <= boundH) << static_cast<double>(dh);
            ++states;
        }
    }
    EXPECT_EQ(states, 81 * 41);
}

TEST(If97, AStateWithoutAFiniteValueRaisesTheArithmeticError) {
    try {
        if97::state(-273.15L, 16);  // 0 K: tau = T* / 0
        ADD_FAILURE() << "no error at 0 K";
    } catch (const lumero::ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    EXPECT_THROW(if97::state(70, 1e1300L), lumero::ArithmeticError);
}

class If97Balance : public ::testing::Test {
protected:
    If97Balance() { calc.loadConstants(); }
    // Qe at Ts / Tr, both at 16 bar, G 100 m³/h, with the flow sensor at `flow`.
    std::string qe(const char* supply, const char* ret, FlowPoint flow) {
        view.input(Input::SupplyTemperature) = supply;
        view.input(Input::SupplyPressure) = "16";
        view.input(Input::ReturnTemperature) = ret;
        view.input(Input::ReturnPressure) = "16";
        view.input(Input::Flow) = "100";
        view.flow = flow;
        calc.calculate(view);
        return lumero::FormatFloat("0.00", calc.Qe);
    }
    HeatBalance calc;
    TableView view;
};

// The conventional true energies of heat-meter testing: the heat 0,1 m³
// measured at the flow sensor carries between supply and return, both at
// 1,6 MPa, in Wh, by IAPWS-IF97. At G 100 m³/h the volume passes in 3,6 s, so
// Qe in kW is the same figure in Wh per 0,1 m³. The table is IAPWS-IF97 region
// 1 evaluated in exact rational arithmetic and rounded to the hundredth
// (reference/true_energies.py prints it). Qe meets it to the hundredth with
// IAPWS-IF97 on, and with IFC-67 in not one case.
TEST_F(If97Balance, QeMeetsTheConventionalTrueEnergiesAt16Bar) {
    const struct {
        const char *supply, *ret, *inSupply, *inReturn;  // °C, °C, Wh, Wh
    } table[] = {
        {"45", "40", "574,57", "575,73"},    {"60", "50", "1141,72", "1147,33"},    {"70", "50", "2272,03", "2295,86"},
        {"80", "60", "2261,08", "2287,57"},  {"90", "40", "5613,55", "5769,74"},    {"110", "70", "4444,29", "4569,38"},
        {"150", "80", "7564,48", "8016,44"}, {"190", "20", "17582,61", "20041,66"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.supply << " / " << row.ret << " °C");
        calc.formulation = Formulation::If97;
        EXPECT_EQ(qe(row.supply, row.ret, FlowPoint::Supply), row.inSupply);
        EXPECT_EQ(qe(row.supply, row.ret, FlowPoint::Return), row.inReturn);
        calc.formulation = Formulation::Ifc67;
        EXPECT_NE(qe(row.supply, row.ret, FlowPoint::Supply), row.inSupply);
        EXPECT_NE(qe(row.supply, row.ret, FlowPoint::Return), row.inReturn);
    }
    calc.formulation = Formulation::Ifc67;
    EXPECT_EQ(qe("70", "50", FlowPoint::Return), "2296,88");
}

// IAPWS-IF97 and back: the IFC-67 balance is the same to the last bit and
// caption; the IAPWS-IF97 one differs in h and v, and so in Qe and the deviation.
TEST_F(If97Balance, SwitchingThereAndBackLeavesTheIfc67BalanceAsItWas) {
    calc.calculate(view);
    const TableView before = view;
    const HeatBalance ifc67 = calc;
    calc.formulation = Formulation::If97;
    calc.calculate(view);
    for (std::size_t r = 0; r < lumero::kResultCount; ++r)
        EXPECT_NE(view.captions[r], before.captions[r]) << "result " << r;
    calc.formulation = Formulation::Ifc67;
    calc.calculate(view);
    EXPECT_EQ(view.captions, before.captions);
    for (const auto member :
         {&HeatBalance::Hs, &HeatBalance::Vs, &HeatBalance::Hr, &HeatBalance::Vr, &HeatBalance::Qe, &HeatBalance::Err})
        EXPECT_EQ(std::memcmp(&(calc.*member), &(ifc67.*member), 10), 0);
}

}  // namespace
