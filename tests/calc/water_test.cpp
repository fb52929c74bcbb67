// IFC-67 sub-region 1 against the formulation's reference values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "calc/errors.h"
#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/water.h"

using lumero::Extended;
using lumero::FormatFloat;
using lumero::Water;

namespace {

// The value written with as many decimals as the reference shows, point as separator.
std::string digits(Extended value, const std::string& reference) {
    const auto point = reference.find('.');
    const std::string pattern = "0." + std::string(reference.size() - point - 1, '0');
    std::string text = FormatFloat(pattern, value);
    text[text.find(',')] = '.';
    return text;
}

Water evaluated(Extended t, Extended p) {
    Water w;
    w.loadConstants();
    w.reduce(t, p);
    w.evaluate();
    return w;
}

TEST(Water, ReproducesTheReferenceTableToEveryDigit) {
    const struct {
        Extended t, p;
        const char *theta, *beta, *v, *h;
    } table[] = {
        {0.1L, 0.1L, "0.422138112158", "0.000452079566", "1.0002111809", "0.3897658"},
        {20, 1, "0.452881198826", "0.004520795660", "1.0016801325", "83.9535562"},
        {50, 2, "0.499227560636", "0.009041591320", "1.0120303184", "209.4171770"},
        {70, 4, "0.530125135177", "0.018083182640", "1.0226764547", "293.2735765"},
        {150, 10, "0.653715433338", "0.045207956600", "1.0904183142", "632.4739078"},
        {200, 20, "0.730959369689", "0.090415913201", "1.1560329636", "852.5519088"},
        {200, 0.1L, "0.730959369689", "0.000452079566", "1.1581197189", "851.7488229"},  // steam: liquid values
    };
    for (const auto& row : table) {
        const Water w = evaluated(row.t, row.p);
        SCOPED_TRACE(testing::Message() << row.t << " °C, " << row.p << " bar");
        EXPECT_EQ(digits(w.Theta, row.theta), row.theta);
        EXPECT_EQ(digits(w.Beta, row.beta), row.beta);
        EXPECT_EQ(digits(w.V, row.v), row.v);
        EXPECT_EQ(digits(w.H, row.h), row.h);
    }
}

TEST(Water, IntermediateValuesAt70DegreesAnd4Bar) {
    const auto x = evaluated(70, 4).intermediate();
    EXPECT_EQ(digits(x.Y, "0.7386956145"), "0.7386956145");
    EXPECT_EQ(digits(x.Yd, "-0.6212513363"), "-0.6212513363");
    EXPECT_EQ(digits(x.Z, "1.6674084562"), "1.6674084562");
    EXPECT_EQ(digits(x.chi, "0.3226108690"), "0.3226108690");
    EXPECT_EQ(digits(x.zeta, "-0.4890947116"), "-0.4890947116");
    EXPECT_EQ(digits(x.D, "8.8121146220"), "8.8121146220");
    EXPECT_EQ(digits(x.eps, "4.1824287436"), "4.1824287436");
}

// Every constant is the extended value nearest to the standard's decimal value:
// a literal that went through double on its way in fails here.
TEST(Water, ConstantsAreTheNearestExtendedValues) {
    using K = lumero::Ifc67Constants;
    const struct {
        Extended K::*member;
        const char* text;
    } table[] = {
        {&K::Tc, "647,3"},
        {&K::pc, "22120000"},
        {&K::vc, "0,00317"},
        {&K::A0, "6824,687741"},
        {&K::A1, "-542,2063673"},
        {&K::A2, "-20966,66205"},
        {&K::A3, "39412,86787"},
        {&K::A4, "-67332,77739"},
        {&K::A5, "99023,81028"},
        {&K::A6, "-109391,1774"},
        {&K::A7, "85908,41667"},
        {&K::A8, "-45111,68742"},
        {&K::A9, "14181,38926"},
        {&K::A10, "-2017,271113"},
        {&K::A11, "7,982692717"},
        {&K::A12, "-0,02616571843"},
        {&K::A13, "0,00152241179"},
        {&K::A14, "0,02284279054"},
        {&K::A15, "242,1647003"},
        {&K::A16, "1,269716088e-10"},
        {&K::A17, "2,074838328e-7"},
        {&K::A18, "2,17402035e-8"},
        {&K::A19, "1,105710498e-9"},
        {&K::A20, "12,9344194"},
        {&K::A21, "1,308119072e-5"},
        {&K::A22, "6,047626338e-14"},
        {&K::a1, "0,8438375405"},
        {&K::a2, "5,362162162e-4"},
        {&K::a3, "1,72"},
        {&K::a4, "0,07342278489"},
        {&K::a5, "0,0497585887"},
        {&K::a6, "0,65371543"},
        {&K::a7, "1,15e-6"},
        {&K::a8, "1,5108e-5"},
        {&K::a9, "0,14188"},
        {&K::a10, "7,002753165"},
        {&K::a11, "2,995284926e-4"},
        {&K::a12, "0,204"},
    };
    Water w;
    EXPECT_EQ(w.constants().A0, 0) << "constants are stored only when loaded";
    w.loadConstants();
    for (const auto& c : table) EXPECT_EQ(w.constants().*c.member, lumero::StrToFloat(c.text)) << c.text;
    EXPECT_EQ(lumero::kCelsiusToKelvin, lumero::StrToFloat("273,15"));
    EXPECT_EQ(lumero::kPascalPerBar, lumero::StrToFloat("100000"));
    EXPECT_EQ(lumero::kThresholdDelta10, lumero::StrToFloat("0,000158"));
    EXPECT_EQ(lumero::kThresholdDelta9, lumero::StrToFloat("0,0000596"));
    EXPECT_EQ(lumero::kKjPerKgInKwhPerTonne, lumero::StrToFloat("3,6"));
}

TEST(Water, DifferencesVanishOnlyInsideTheirThresholds) {
    const auto at150 = evaluated(150, 10).intermediate();
    EXPECT_EQ(at150.delta10, 0.0L);
    EXPECT_EQ(at150.delta9, 0.0L);
    for (Extended t : {149.8L, 150.2L}) {
        const auto x = evaluated(t, 10).intermediate();
        EXPECT_NEAR(static_cast<double>(std::fabs(x.delta10)), 0.00031, 0.00001) << static_cast<double>(t);
        EXPECT_EQ(x.delta9, x.delta10);
    }
    // Between the two thresholds only the tenth-power difference is cut off.
    const auto between = evaluated(150.07L, 10).intermediate();
    EXPECT_EQ(between.delta10, 0.0L);
    EXPECT_LT(between.delta9, 0.0L);
    // Above about 150.04 °C the ninth power, and the A15 term of D with it, is negative.
    EXPECT_LT(std::pow(between.delta9, 9), 0.0L);
}

// The cut-off is strict: the last theta whose distance to a6 is not below the
// threshold keeps its difference, the next extended value towards a6 does not.
TEST(Water, TheDifferenceIsCutOffStrictlyBelowTheThreshold) {
    const Extended a6 = lumero::ifc67Constants().a6;
    for (const bool tenth : {true, false}) {
        const Extended threshold = tenth ? lumero::kThresholdDelta10 : lumero::kThresholdDelta9;
        Extended keep = a6 - threshold;
        while (a6 - keep < threshold) keep = std::nextafter(keep, 0.0L);
        while (a6 - std::nextafter(keep, a6) >= threshold) keep = std::nextafter(keep, a6);
        Water w;
        w.loadConstants();
        w.Beta = 0.01L;
        w.Theta = keep;
        w.evaluate();
        EXPECT_EQ(tenth ? w.intermediate().delta10 : w.intermediate().delta9, a6 - keep);
        w.Theta = std::nextafter(keep, a6);
        w.evaluate();
        EXPECT_EQ(tenth ? w.intermediate().delta10 : w.intermediate().delta9, 0.0L);
    }
}

TEST(Water, SupplyReturnSupplyIsIdenticalToTheBit) {
    Water w;
    w.loadConstants();
    w.reduce(70, 4);
    w.evaluate();
    const Extended v1 = w.V, h1 = w.H;
    w.reduce(50, 2);
    w.evaluate();
    w.reduce(70, 4);
    w.evaluate();
    EXPECT_EQ(0, std::memcmp(&v1, &w.V, 10));
    EXPECT_EQ(0, std::memcmp(&h1, &w.H, 10));
}

// IFC-67 and IAPWS-IF97 describe the same water: the published IF97 region-1
// verification states must agree closely.
TEST(Water, AgreesWithIapwsIf97VerificationStates) {
    const struct {
        Extended kelvin, megapascal, v, h;  // v in dm³/kg, h in kJ/kg
    } states[] = {{300, 3, 1.00215168L, 115.331273L}, {500, 3, 1.20241800L, 975.542239L}};
    for (const auto& s : states) {
        const Water w = evaluated(s.kelvin - 273.15L, s.megapascal * 10);
        EXPECT_NEAR(static_cast<double>(w.V / s.v), 1.0, 0.0005) << static_cast<double>(s.kelvin);
        EXPECT_NEAR(static_cast<double>(w.H - s.h), 0.0, 0.1) << static_cast<double>(s.kelvin);
    }
}

TEST(Water, StatesWithoutAFiniteResultRaiseTheArithmeticError) {
    const struct {
        Extended theta, beta;
        const char* message;
    } cases[] = {
        {0.0L, 0.01L, "Floating point division by zero"},
        {-0.1L, 0.01L, "Invalid floating point operation"},
        {0.5L, 1e1300L, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        Water w;
        w.loadConstants();
        w.reduce(70, 4);
        w.evaluate();
        const Extended v = w.V;
        w.Theta = c.theta;
        w.Beta = c.beta;
        try {
            w.evaluate();
            ADD_FAILURE() << "no error at theta " << static_cast<double>(c.theta);
        } catch (const lumero::ArithmeticError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(w.V, v) << "a failed evaluation leaves its outputs";
    }
}

}  // namespace
