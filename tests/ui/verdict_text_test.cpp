// The verdict in words and its sign for the in-service limit, the meter's own
// temperatures, the check's uncertainty and the rated conditions; and k in
// words. The start-up check with a class 2 meter of qp 1,5 m³/h and Δθmin
// 3 K: E = 3,63 %, Ef + Ec = 2,68 %, Δθ = 20 K.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "calc/verdict.h"
#include "tests/common/start_check.h"
#include "ui/verdict_text.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::Extended;
using lumero::FlowPoint;
using lumero::Limit;
using lumero::MeterData;
using lumero::TemperatureSource;
using Sign = lumero::controls::VerdictMark::Sign;

namespace {

using start_check::checkWith;
using start_check::kMeter;
using start_check::kStart;
using start_check::meterWith;

TEST(VerdictText, LimitUncertaintyAndRatedConditions) {
    const struct {
        const char* what;
        MeterData meter;
        CheckFigures check;
        const char* text;
        Sign sign;
    } table[] = {
        // Rated conditions given and met: the text of the limit E alone.
        {"inside the rated conditions",
         meterWith([](MeterData& m) { m.qi = 0.015L, m.qs = 3, m.dtMax = 100, m.tMin = 2, m.tMax = 150; }), kStart,
         "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri", Sign::Outside},
        {"2 E", meterWith([](MeterData& m) { m.limit = Limit::TwiceE; }), kStart,
         "Kasutusel arvesti piir ±7,26 % (2 × 3,63 %, klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on piires", Sign::Within},
        {"Ef + Ec", meterWith([](MeterData& m) { m.temperatures = TemperatureSource::MeterDisplay; }), kStart,
         "Piir Ef + Ec ±2,68 % (arvesti enda temperatuurid, klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri",
         Sign::Outside},
        {"2 (Ef + Ec)",
         meterWith([](MeterData& m) { m.temperatures = TemperatureSource::MeterDisplay, m.limit = Limit::TwiceE; }),
         kStart,
         "Kasutusel arvesti piir 2 (Ef + Ec) ±5,36 % (2 × 2,68 %, arvesti enda temperatuurid, klass 2, qp 1,5 m³/h, "
         "Δθmin 3 K): hälve on piires",
         Sign::Within},
        {"U, inconclusive", meterWith([](MeterData& m) { m.uG = 2, m.uDt = 0.3L; }), kStart,
         "Suurim lubatud viga L ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K); kontrolli määramatus U ±2,50 % (k = 2), L/U "
         "1,4, etalon on liiga ebatäpne; piires, kui |hälve| ≤ "
         "L − U = 1,13 %, üle piiri, kui |hälve| > L + U = 6,13 %: otsust ei saa teha, hälve on piiri lähedal",
         Sign::Inconclusive},
        {"U, within", meterWith([](MeterData& m) { m.uG = 1; }), checkWith([](CheckFigures& f) { f.Err = 2.1L; }),
         "Suurim lubatud viga L ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K); kontrolli määramatus U ±1,00 % (k = 2), L/U "
         "3,6; piires, kui |hälve| ≤ L − U = 2,63 %, üle "
         "piiri, kui |hälve| > L + U = 4,63 %: hälve on piires",
         Sign::Within},
        {"U, outside", meterWith([](MeterData& m) { m.uG = 1; }), checkWith([](CheckFigures& f) { f.Err = -5; }),
         "Suurim lubatud viga L ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K); kontrolli määramatus U ±1,00 % (k = 2), L/U "
         "3,6; piires, kui |hälve| ≤ L − U = 2,63 %, üle "
         "piiri, kui |hälve| > L + U = 4,63 %: hälve on üle piiri",
         Sign::Outside},
        {"U not below L", meterWith([](MeterData& m) { m.uG = 4; }), kStart,
         "Suurim lubatud viga L ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K); kontrolli määramatus U ±4,00 % (k = 2), L/U "
         "0,9, etalon on liiga ebatäpne: U ≥ L, piires olekut "
         "ei saa tõendada; üle piiri, kui |hälve| > L + U = 7,63 %: otsust ei saa teha",
         Sign::Inconclusive},
        {"U of 0", meterWith([](MeterData& m) { m.uG = 0; }), kStart,
         "Suurim lubatud viga L ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K); kontrolli määramatus U ±0,00 % (k = 2); "
         "piires, kui |hälve| ≤ L − U = 3,63 %, üle piiri, kui "
         "|hälve| > L + U = 3,63 %: hälve on üle piiri",
         Sign::Outside},
        {"2 (Ef + Ec) with U; U(Δθ) does not count", meterWith([](MeterData& m) {
             m.temperatures = TemperatureSource::MeterDisplay, m.limit = Limit::TwiceE, m.uG = 0.5L, m.uDt = 0.3L;
         }),
         kStart,
         "Kasutusel arvesti piir 2 (Ef + Ec) L ±5,36 % (2 × 2,68 %, arvesti enda temperatuurid, klass 2, qp 1,5 "
         "m³/h, Δθmin 3 K); kontrolli määramatus U ±0,50 % (k = 2), L/U 10,7; piires, kui |hälve| ≤ L − U = 4,86 %, "
         "üle piiri, kui |hälve| > L + U = 5,86 %: hälve on piires",
         Sign::Within},
        // Outside the rated conditions: the condition and the figures.
        {"G > qs", meterWith([](MeterData& m) { m.qs = 3; }), checkWith([](CheckFigures& f) { f.G = 4; }),
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): G 4 m³/h on üle qs 3 m³/h, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
        {"G < qi", meterWith([](MeterData& m) { m.qi = 1.2L; }), kStart,
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): G 1 m³/h on alla qi 1,2 m³/h, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
        {"Δθ > Δθmax", meterWith([](MeterData& m) { m.dtMax = 15; }), kStart,
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): Δθ 20 K on üle Δθmax 15 K, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
        {"Ts > θmax", meterWith([](MeterData& m) { m.tMax = 65.5L; }), kStart,
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): Ts 70 °C on üle θmax 65,5 °C, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
        {"Tr < θmin", meterWith([](MeterData& m) { m.tMin = 55; }), kStart,
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): Tr 50 °C on alla θmin 55 °C, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
        {"Ts < θmin", meterWith([](MeterData& m) { m.tMin = 80; }), kStart,
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): Ts 70 °C on alla θmin 80 °C, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const lumero::Verdict v = lumero::judge(row.meter, row.check);
        EXPECT_EQ(lumero::verdictText(row.meter, v).toStdString(), row.text);
        EXPECT_EQ(lumero::verdictSign(v), row.sign);
    }
}

// k with five decimals by the window's rounding (the value to 18 digits, then
// halves away from zero), with its flow point; none where Ts = Tr.
TEST(CoefficientText, FiveDecimalsOrWhyThereIsNone) {
    const struct {
        std::optional<Extended> k;
        FlowPoint flow;
        const char* text;
        const char* withFlowPoint;
    } table[] = {
        {1.1508273952890083L, FlowPoint::Return, "k = 1,15083 kWh/(m³·K)", "k = 1,15083 kWh/(m³·K) (Ret)"},
        {1.1388471983736361L, FlowPoint::Supply, "k = 1,13885 kWh/(m³·K)", "k = 1,13885 kWh/(m³·K) (Sup)"},
        {1.000005L, FlowPoint::Supply, "k = 1,00001 kWh/(m³·K)", "k = 1,00001 kWh/(m³·K) (Sup)"},  // a half
        {std::nullopt, FlowPoint::Return, "k puudub: Ts = Tr", "k puudub: Ts = Tr"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(lumero::coefficientText(row.k).toStdString(), row.text);
        EXPECT_EQ(lumero::coefficientText(row.k, row.flow).toStdString(), row.withFlowPoint);
    }
}

}  // namespace
