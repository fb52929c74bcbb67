// The meter's permitted error: the rule's parts against values worked by hand,
// and its constants.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/number_text.h"
#include "calc/permitted_error.h"
#include "calc/x87/x87.h"

using lumero::AccuracyClass;
using lumero::Extended;
using lumero::MeterData;
using lumero::NoVerdict;
using lumero::PermittedError;
using lumero::permittedError;

namespace {

// Every class, qp/q from 0,1 to 100 and beyond (the 5 % cap of the flow sensor
// reached and not), Δθ from Δθmin to 150 K. Worked by hand:
// Ef = base + k·qp/q capped at 5, Et = 0,5 + 3·Δθmin/Δθ, Ec = 0,5 + Δθmin/Δθ.
TEST(PermittedError, PartsAndSumWorkedByHand) {
    const struct {
        AccuracyClass c;
        Extended qp, q, dtMin, dTheta;
        Extended Ef, Et, Ec, E;
    } table[] = {
        // class 1: 1 + 0,01 qp/q
        {AccuracyClass::One, 1.5L, 15, 3, 3, 1.001L, 3.5L, 1.5L, 6.001L},    // qp/q 0,1; Δθ = Δθmin
        {AccuracyClass::One, 1.5L, 0.015L, 3, 150, 2, 0.56L, 0.52L, 3.08L},  // qp/q 100
        {AccuracyClass::One, 6, 0.015L, 5, 20, 5, 1.25L, 0.75L, 7},          // qp/q 400: the cap itself
        {AccuracyClass::One, 15, 0.015L, 10, 10, 5, 3.5L, 1.5L, 10},         // qp/q 1000: capped
        // class 2: 2 + 0,02 qp/q
        {AccuracyClass::Two, 1.5L, 1, 3, 20, 2.03L, 0.95L, 0.65L, 3.63L},     // the start-up state
        {AccuracyClass::Two, 0.6L, 6, 3, 150, 2.002L, 0.56L, 0.52L, 3.082L},  // qp/q 0,1
        {AccuracyClass::Two, 2.5L, 0.025L, 5, 50, 4, 0.8L, 0.6L, 5.4L},       // qp/q 100: under the cap
        {AccuracyClass::Two, 1.5L, 0.01L, 3, 3, 5, 3.5L, 1.5L, 10},           // qp/q 150: the cap itself
        {AccuracyClass::Two, 40, 0.1L, 10, 40, 5, 1.25L, 0.75L, 7},           // qp/q 400: capped
        // class 3: 3 + 0,05 qp/q
        {AccuracyClass::Three, 1, 10, 10, 40, 3.005L, 1.25L, 0.75L, 5.005L},  // qp/q 0,1
        {AccuracyClass::Three, 2, 0.1L, 3, 150, 4, 0.56L, 0.52L, 5.08L},      // qp/q 20
        {AccuracyClass::Three, 4, 0.1L, 5, 20, 5, 1.25L, 0.75L, 7},           // qp/q 40: the cap itself
        {AccuracyClass::Three, 10, 0.1L, 5, 5, 5, 3.5L, 1.5L, 10},            // qp/q 100: capped
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(row.c) << ", qp " << row.qp << ", q " << row.q
                                        << ", dtMin " << row.dtMin << ", dTheta " << row.dTheta);
        const PermittedError r = permittedError(MeterData{row.c, row.qp, row.dtMin}, row.q, row.dTheta);
        ASSERT_FALSE(r.none.has_value());
        // The inputs are decimal fractions read into binary: a few units in the
        // last place of 64 bits.
        EXPECT_NEAR(r.Ef, row.Ef, 1e-16L);
        EXPECT_NEAR(r.Et, row.Et, 1e-16L);
        EXPECT_NEAR(r.Ec, row.Ec, 1e-16L);
        EXPECT_NEAR(r.E, row.E, 1e-16L);
        EXPECT_LE(r.Ef, 5.0L);
    }
}

// The rule written again with its coefficients read from their decimal texts:
// the same bits over a grid. A coefficient written without its L suffix would
// round through double and part from this in the last digits.
TEST(PermittedError, CoefficientsAreExtendedValues) {
    auto text = [](const char* t) { return lumero::StrToFloat(t); };
    const struct {
        AccuracyClass c;
        Extended base, k;
    } classes[] = {{AccuracyClass::One, text("1"), text("0,01")},
                   {AccuracyClass::Two, text("2"), text("0,02")},
                   {AccuracyClass::Three, text("3"), text("0,05")}};
    const Extended half = text("0,5");
    for (const auto& c : classes) {
        for (const char* qpText : {"0,6", "1,5", "2,5", "3,5", "15"}) {
            for (int qMilli = 7; qMilli <= 100000; qMilli = qMilli * 3 + 1) {
                for (const char* dtMinText : {"3", "5", "10", "3,3"}) {
                    for (const char* dThetaText : {"3,3", "11,1", "20,7", "149,9"}) {
                        const Extended qp = text(qpText), q = qMilli / 1000.0L, dtMin = text(dtMinText),
                                       dTheta = text(dThetaText);
                        if (dTheta < dtMin) continue;
                        const PermittedError r = permittedError(MeterData{c.c, qp, dtMin}, q, dTheta);
                        const Extended ef = std::fmin(c.base + c.k * (qp / q), text("5"));
                        const Extended et = half + text("3") * (dtMin / dTheta);
                        const Extended ec = half + dtMin / dTheta;
                        ASSERT_EQ(r.Ef, ef) << qpText << " " << q;
                        ASSERT_EQ(r.Et, et) << dtMinText << " " << dThetaText;
                        ASSERT_EQ(r.Ec, ec) << dtMinText << " " << dThetaText;
                        ASSERT_EQ(r.E, ef + et + ec);
                    }
                }
            }
        }
    }
}

// Where the rule gives no E: no flow, and a temperature difference below the
// meter's lowest (a negative one too); at Δθmin itself it applies.
TEST(PermittedError, NoFlowAndBelowTheLowestTemperatureDifference) {
    const MeterData meter{AccuracyClass::Two, 1.5L, 3};
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        Extended q, dTheta;
        std::optional<NoVerdict> none;
    } table[] = {
        {0, 20, NoVerdict::NoFlow},
        {-1, 20, NoVerdict::NoFlow},
        {nan, 20, NoVerdict::NoFlow},
        {0, 1, NoVerdict::NoFlow},  // the flow first
        {1, std::nextafter(Extended{3}, Extended{0}), NoVerdict::BelowDtMin},
        {1, 0, NoVerdict::BelowDtMin},
        {1, -20, NoVerdict::BelowDtMin},
        {1, nan, NoVerdict::BelowDtMin},
        {1, 3, std::nullopt},
        {0.001L, 150, std::nullopt},
    };
    for (const auto& row : table) {
        const PermittedError r = permittedError(meter, row.q, row.dTheta);
        EXPECT_EQ(r.none, row.none) << "q " << row.q << ", dTheta " << row.dTheta;
        if (r.none) {
            EXPECT_EQ(r.E, 0);
        }
    }
    // qp/q beyond the extended range meets the cap as any large ratio does.
    const PermittedError huge = permittedError(MeterData{AccuracyClass::One, 1e4900L, 3}, 1e-4900L, 3);
    EXPECT_EQ(huge.Ef, 5);
    EXPECT_EQ(huge.E, 10);
}

// The meter's units in kW and kWh, each exact or rounded once: the Gcal is
// the International Table calorie's, 1,163 MWh and 4,1868 GJ to every digit
// (the thermochemical 4,184 J would give 1,16222…); and so with the x87 unit
// rounding to 53 bits, as a thread started by the bare Windows API does.
TEST(MeterUnits, FactorsToEveryDigit) {
    using lumero::EnergyUnit;
    using lumero::PowerUnit;
    const struct {
        PowerUnit power;
        EnergyUnit energy;
        const char* factor;
    } table[] = {
        {PowerUnit::kW, EnergyUnit::kWh, "1"},
        {PowerUnit::MW, EnergyUnit::MWh, "1000"},
        {PowerUnit::GJh, EnergyUnit::GJ, "277,777777777777777778"},
        {PowerUnit::Gcalh, EnergyUnit::Gcal, "1163"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.factor);
        // The nearest extended value to the decimal figure.
        EXPECT_EQ(lumero::kilowattsPer(row.power), lumero::StrToFloat(row.factor));
        EXPECT_EQ(lumero::kilowattHoursPer(row.energy), lumero::StrToFloat(row.factor));
    }
    EXPECT_NE(lumero::kilowattsPer(PowerUnit::GJh), static_cast<Extended>(double{1000000} / 3600)) << "not a double's";
    const Extended gcal = lumero::kilowattHoursPer(EnergyUnit::Gcal);
    EXPECT_EQ(gcal / lumero::kilowattHoursPer(EnergyUnit::MWh), lumero::StrToFloat("1,163"));
    EXPECT_EQ(lumero::FloatToStr(gcal / lumero::kilowattHoursPer(EnergyUnit::GJ)), "4,1868");
    const std::uint16_t own = lumero::x87::controlWord();
    lumero::x87::loadControlWord(static_cast<std::uint16_t>((own & ~0x0f00) | 0x0200));  // 53 bits, to nearest
    const Extended gjh = lumero::kilowattsPer(PowerUnit::GJh), gj = lumero::kilowattHoursPer(EnergyUnit::GJ);
    lumero::x87::loadControlWord(own);
    EXPECT_EQ(gjh, lumero::StrToFloat("277,777777777777777778"));
    EXPECT_EQ(gj, gjh);
}

}  // namespace
