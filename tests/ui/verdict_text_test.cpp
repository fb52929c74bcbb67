// The verdict in words and its sign for the in-service limit, the meter's own
// temperatures, the check's uncertainty and the rated conditions; and k in
// words. The start-up check with a class 2 meter of qp 1,5 m³/h and Δθmin
// 3 K: E = 3,63 %, Ef + Ec = 2,68 %, Δθ = 20 K.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "calc/verdict.h"
#include "tests/common/contrast.h"
#include "tests/common/start_check.h"
#include "ui/controls/verdict_mark.h"
#include "ui/verdict_text.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::Extended;
using lumero::FlowPoint;
using lumero::FlowSource;
using lumero::Limit;
using lumero::MeterData;
using lumero::MeterKind;
using lumero::TemperatureSource;
using Sign = lumero::controls::VerdictMark::Sign;

namespace {

using start_check::checkWith;
using start_check::kMeter;
using start_check::kStart;
using start_check::meterWith;

// A check over a period of V 1 m³ and Ee 23,017 kWh against the meter's
// energy.
CheckFigures period(Extended energy) {
    return checkWith([&](CheckFigures& f) { f.period = true, f.E = energy; });
}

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
        // What the check reads from the meter: the parts the limit holds.
        {"Et + Ec", meterWith([](MeterData& m) { m.flow = FlowSource::MeterReading, m.uG = 2; }), kStart,
         "Piir Et + Ec ±1,60 % (arvesti enda vooluhulk, klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri",
         Sign::Outside},
        {"2 Ec", meterWith([](MeterData& m) {
             m.flow = FlowSource::MeterReading, m.temperatures = TemperatureSource::MeterDisplay,
             m.limit = Limit::TwiceE;
         }),
         kStart,
         "Kasutusel arvesti piir 2 Ec ±1,30 % (2 × 0,65 %, arvesti enda vooluhulk, arvesti enda temperatuurid, "
         "klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri",
         Sign::Outside},
        // A coarse check blames the largest part of U: here the thermometers'
        // 1,5 % beside the flow reference's 0,5 %.
        {"U, the thermometers' part the largest", meterWith([](MeterData& m) { m.uG = 0.5L, m.uDt = 0.3L; }), kStart,
         "Suurim lubatud viga L ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K); kontrolli määramatus U ±1,58 % (k = 2), L/U "
         "2,2, etalontermomeetrid on liiga ebatäpsed; piires, kui |hälve| ≤ L − U = 2,05 %, üle piiri, kui |hälve| > "
         "L + U = 5,21 %: otsust ei saa teha, hälve on piiri lähedal",
         Sign::Inconclusive},
        // Over a period, V 1 m³: q̄ from t, the registers' steps (0: exact).
        {"period", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 0, m.stepV = 0; }), period(22),
         "Suurim lubatud viga ±3,66 % (perioodi kontroll, t 2 h, q̄ 0,5 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K): "
         "hälve on üle piiri",
         Sign::Outside},
        // Ef = 2 + 0,02 · 1,5 / (1/3) = 2,09
        {"period, q̄ a third", meterWith([](MeterData& m) { m.flowTime = 3, m.stepE = 0, m.stepV = 0; }), period(22),
         "Suurim lubatud viga ±3,69 % (perioodi kontroll, t 3 h, q̄ 0,3333 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K): "
         "hälve on üle piiri",
         Sign::Outside},
        {"period too short", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 1, m.stepV = 0.001L; }), period(22),
         "Suurim lubatud viga L ±3,66 % (perioodi kontroll, t 2 h, q̄ 0,5 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K); "
         "kontrolli määramatus U ±3,71 % (k = 2), L/U 0,9, energia näidu samm on liiga jäme: U ≥ L, piires olekut ei "
         "saa tõendada; üle piiri, kui |hälve| > L + U = 7,37 %: otsust ei saa teha. Näitude sammude jaoks periood "
         "liiga lühike: vaja ≥ 139,7 kWh ≈ 13 h (arvesti energia ja aeg samal vooluhulgal)",
         Sign::Inconclusive},
        // The step of a register in MWh, read as the register shows it:
        // 0,001 MWh over 0,022 MWh, 100 · 2 · 0,001 / (√6 · 0,022) = 3,71 %;
        // 500 · 0,001 / 3,66 = 0,13661 MWh enough, at the same flow in
        // 2 h · 0,13661 / 0,022 = 12,4 h.
        {"period in MWh, the register's step the largest part", meterWith([](MeterData& m) {
             m.flowTime = 2, m.energyUnit = lumero::EnergyUnit::MWh, m.stepE = 0.001L, m.stepV = 0;
         }),
         period(22),
         "Suurim lubatud viga L ±3,66 % (perioodi kontroll, t 2 h, q̄ 0,5 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K); "
         "kontrolli määramatus U ±3,71 % (k = 2), L/U 0,9, energia näidu samm on liiga jäme: U ≥ L, piires olekut ei "
         "saa tõendada; üle piiri, kui |hälve| > L + U = 7,37 %: otsust ei saa teha. Näitude sammude jaoks periood "
         "liiga lühike: vaja ≥ 0,1367 MWh ≈ 12 h (arvesti energia ja aeg samal vooluhulgal)",
         Sign::Inconclusive},
        // 100 · 2 · 0,1 / √6 = 8,16 %; 500 · 22 · 0,1 / 3,66 = 300,55 kWh.
        {"period, the volume's step the largest part", meterWith([](MeterData& m) {
             m.flowTime = 2, m.stepE = 0, m.stepV = 0.1L;
         }),
         period(22),
         "Suurim lubatud viga L ±3,66 % (perioodi kontroll, t 2 h, q̄ 0,5 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K); "
         "kontrolli määramatus U ±8,16 % (k = 2), L/U 0,4, ruumala näidu samm on liiga jäme: U ≥ L, piires olekut ei "
         "saa tõendada; üle piiri, kui |hälve| > L + U = 11,82 %: otsust ei saa teha. Näitude sammude jaoks periood "
         "liiga lühike: vaja ≥ 300,6 kWh ≈ 27 h (arvesti energia ja aeg samal vooluhulgal)",
         Sign::Inconclusive},
        // A step not given is not known; a register that has not moved a step
        // gives no endless U.
        {"period without the energy's step", meterWith([](MeterData& m) { m.flowTime = 2, m.stepV = 0; }), period(22),
         "Otsust pole (perioodi kontroll, klass 2, qp 1,5 m³/h, Δθmin 3 K): energia näidu samm puudub, näitude vahe "
         "määramatust ei saa leida (täpsel näidul 0)",
         Sign::Neutral},
        {"period without the volume's step", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 1; }), period(22),
         "Otsust pole (perioodi kontroll, klass 2, qp 1,5 m³/h, Δθmin 3 K): ruumala näidu samm puudub, näitude vahe "
         "määramatust ei saa leida (täpsel näidul 0)",
         Sign::Neutral},
        {"period, E 0 on a register with a step", meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 1, m.stepV = 0; }),
         period(0),
         "Otsust pole (perioodi kontroll, klass 2, qp 1,5 m³/h, Δθmin 3 K): E on 0, energia näit pole muutunud ühe "
         "sammu võrragi",
         Sign::Neutral},
        // q̄ 10 m³/h, above 2 qp with no qs: t mistyped, most likely.
        // Ef = 2 + 0,02 · 1,5 / 10 = 2,003.
        {"period, q̄ above 2 qp", meterWith([](MeterData& m) { m.flowTime = 0.1L, m.stepE = 0, m.stepV = 0; }),
         period(22),
         "Suurim lubatud viga ±3,60 % (perioodi kontroll, t 0,1 h, q̄ 10 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K): "
         "hälve on üle piiri. q̄ on üle 2 × qp ja qs puudub: kas voolamise aeg t on õige?",
         Sign::Outside},
        {"period without t", kMeter, period(22),
         "Otsust pole (perioodi kontroll, klass 2, qp 1,5 m³/h, Δθmin 3 K): voolamise aeg t puudub, keskmist "
         "vooluhulka q̄ = V / t ei saa leida",
         Sign::Neutral},
        {"period, q̄ < qi", meterWith([](MeterData& m) { m.flowTime = 2.5L, m.qi = 0.5L, m.stepE = 1, m.stepV = 0; }),
         period(22),
         "Otsust pole (perioodi kontroll, t 2,5 h, q̄ 0,4 m³/h, klass 2, qp 1,5 m³/h, Δθmin 3 K): q̄ 0,4 m³/h on alla "
         "qi 0,5 m³/h, arvesti on väljaspool oma töötingimusi",
         Sign::Neutral},
        {"period, V 0", meterWith([](MeterData& m) { m.flowTime = 2; }),
         checkWith([](CheckFigures& f) { f.period = true, f.G = 0; }),
         "Otsust pole (perioodi kontroll, klass 2, qp 1,5 m³/h, Δθmin 3 K): V on 0, vett pole voolanud", Sign::Neutral},
        // A cooling meter: Δθ = Tr - Ts.
        {"cooling 6/12", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling; }),
         checkWith([](CheckFigures& f) { f.T1 = 6, f.T2 = 12; }),
         "Suurim lubatud viga ±5,03 % (jahutusarvesti, Δθ = Tr − Ts, klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on "
         "piires",
         Sign::Within},
        {"cooling below Δθmin", meterWith([](MeterData& m) { m.kind = MeterKind::Cooling; }),
         checkWith([](CheckFigures& f) { f.T1 = 9.5L, f.T2 = 12; }),
         "Otsust pole (jahutusarvesti, Δθ = Tr − Ts, klass 2, qp 1,5 m³/h, Δθmin 3 K): Δθ 2,5 K on alla Δθmin, "
         "arvesti on väljaspool oma töötingimusi",
         Sign::Neutral},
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

// A figure of the words, two decimals, in hundredths; -1 where the words have
// none of this pattern.
long long hundredthsIn(const QString& words, const QString& pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(words);
    if (!m.hasMatch()) return -1;
    QString figure = m.captured(1);
    figure.remove(u',');
    return figure.toLongLong();
}

long long hundredthsOf(Extended value) {
    std::string t = lumero::FormatFloat("0.00", std::fabs(value));
    t.erase(t.find(','), 1);
    return std::stoll(t);
}

// The permitted error's base worked again: E, without Ef with the meter's own
// flow, without Et with its own temperatures.
Extended baseByHand(const MeterData& m, Extended q, Extended dTheta) {
    const int c = static_cast<int>(m.accuracyClass);
    const Extended perRatio = c == 1 ? 0.01L : c == 2 ? 0.02L : 0.05L;
    const Extended ef = std::fmin(c + perRatio * m.qp / q, 5.0L);
    const Extended et = 0.5L + 3 * m.dtMin / dTheta;
    const Extended ec = 0.5L + m.dtMin / dTheta;
    return (m.flow == FlowSource::Reference ? ef : 0) + (m.temperatures == TemperatureSource::Reference ? et : 0) + ec;
}

// Over a grid of meters, checks and deviations, the figures the words print
// add up, each as written: the in-service limit is twice the base written
// beside it, L - U and L + U are the written L and U taken and added, L / U
// is their ratio cut to tenths, and the outcome is what the written deviation
// gives against the written bounds.
TEST(VerdictText, ThePrintedFiguresAddUp) {
    const AccuracyClass classes[] = {AccuracyClass::One, AccuracyClass::Two, AccuracyClass::Three};
    const Extended qps[] = {0.6L, 1.5L, 36.0L}, flows[] = {0.05L, 0.5L, 1.0L, 3.0L},
                   dThetas[] = {3.0L, 3.9L, 7.3L, 20.0L, 61.7L};
    const Limit limits[] = {Limit::E, Limit::TwiceE};
    const TemperatureSource temperatureSources[] = {TemperatureSource::Reference, TemperatureSource::MeterDisplay};
    const FlowSource flowSources[] = {FlowSource::Reference, FlowSource::MeterReading};
    const std::optional<Extended> uGs[] = {std::nullopt, 0.37L, 2.0L}, uDts[] = {std::nullopt, 0.13L};
    const size_t states = std::size(classes) * std::size(qps) * std::size(flows) * std::size(dThetas) *
                          std::size(limits) * std::size(temperatureSources) * std::size(flowSources) * std::size(uGs) *
                          std::size(uDts);
    int inService = 0, withU = 0;
    for (size_t state = 0; state < states; ++state) {
        // Every combination once: the state's number read digit by digit in
        // the tables' sizes.
        size_t rest = state;
        const auto next = [&](const auto& table) {
            const auto& value = table[rest % std::size(table)];
            rest /= std::size(table);
            return value;
        };
        MeterData m{next(classes), next(qps), 3};
        const Extended q = next(flows), dTheta = next(dThetas);
        const Limit limit = next(limits);
        m.limit = limit, m.temperatures = next(temperatureSources), m.flow = next(flowSources);
        m.uG = next(uGs), m.uDt = next(uDts);
        const auto words = [&](Extended deviation) {
            const CheckFigures f = checkWith([&](CheckFigures& f) { f.G = q, f.T2 = 70 - dTheta, f.Err = deviation; });
            return lumero::verdictText(m, lumero::judge(m, f));
        };
        const QString first = words(0);
        SCOPED_TRACE(first.toStdString());
        const long long l = hundredthsIn(first, QStringLiteral("±([0-9]+,[0-9]{2}) %"));
        ASSERT_GT(l, 0);
        const long long base = hundredthsOf(baseByHand(m, q, dTheta));
        if (limit == Limit::TwiceE) {
            EXPECT_EQ(hundredthsIn(first, QStringLiteral("\\(2 × ([0-9]+,[0-9]{2}) %")), base);
            EXPECT_EQ(l, 2 * base);
            ++inService;
        } else {
            EXPECT_EQ(l, base);
        }
        const long long u = hundredthsIn(first, QStringLiteral("U ±([0-9]+,[0-9]{2}) %"));
        const long long withinUpTo = hundredthsIn(first, QStringLiteral("L − U = ([0-9]+,[0-9]{2}) %"));
        const long long outsideAbove = hundredthsIn(first, QStringLiteral("L \\+ U = ([0-9]+,[0-9]{2}) %"));
        if (u < 0) {
            EXPECT_EQ(withinUpTo, -1);
            EXPECT_EQ(outsideAbove, -1);
        } else {
            ++withU;
            EXPECT_EQ(withinUpTo, u < l ? l - u : -1);
            EXPECT_EQ(outsideAbove, l + u);
            if (u > 0) {
                EXPECT_EQ(hundredthsIn(first, QStringLiteral("L/U ([0-9]+,[0-9])")), l * 10 / u);
            }
        }
        // The deviations at the written bounds and a hundredth beyond.
        const long long lower = u < 0 ? l : (u < l ? l - u : -1), upper = u < 0 ? l : l + u;
        for (const long long d : {0LL, lower, lower + 1, upper, upper + 1, l}) {
            if (d < 0) continue;
            for (const int sign : {1, -1}) {
                const QString said = words(sign * d / 100.0L);
                const char* expected = d <= lower  ? "hälve on piires"
                                       : d > upper ? "hälve on üle piiri"
                                                   : "otsust ei saa teha";
                EXPECT_TRUE(said.contains(QString::fromUtf8(expected))) << d << " " << said.toStdString();
            }
        }
    }
    EXPECT_GT(inService, 0);
    EXPECT_GT(withU, 0);
}

// t and q̄ are plain decimal figures whatever their size, over a table of
// extreme flowing times and volumes (steps of 0 and of a kWh and a litre):
// no figure of the words is written with an exponent, t reads back as typed,
// q̄ as V / t to four significant digits, the enough energy and time in the
// line too.
TEST(VerdictText, TimesAndMeanFlowsArePlainDecimals) {
    const char* times[] = {"0,000000001", "0,0000015", "0,001", "2", "12345,678", "1000000000", "1E15"};
    const char* volumes[] = {"0,000001", "0,001", "1", "1000000"};
    const QRegularExpression exponent(QStringLiteral("[0-9]E[-+]?[0-9]"));
    const QRegularExpression flowFigures(QString::fromUtf8("t ([0-9,]+) h, q̄ ([0-9,]+) m³/h"));
    int lines = 0;
    for (const char* time : times) {
        for (const char* volume : volumes) {
            for (const bool steps : {false, true}) {
                SCOPED_TRACE(std::string(time) + " h, " + volume + " m³");
                const Extended t = lumero::StrToFloat(time), v = lumero::StrToFloat(volume);
                const MeterData m = meterWith([&](MeterData& d) {
                    d.flowTime = t, d.stepE = steps ? 1 : 0, d.stepV = steps ? 0.001L : 0;
                });
                const lumero::Verdict verdict = lumero::judge(
                    m, checkWith([&](CheckFigures& f) { f.period = true, f.G = v, f.E = 22, f.Qe = 23 * v; }));
                const QString words = lumero::verdictText(m, verdict);
                const QString line = lumero::shortPeriodLine(m, verdict);
                SCOPED_TRACE(words.toStdString());
                EXPECT_FALSE(words.contains(exponent));
                EXPECT_FALSE(line.contains(exponent));
                lines += !line.isEmpty();
                const QRegularExpressionMatch figures = flowFigures.match(words);
                ASSERT_TRUE(figures.hasMatch());
                EXPECT_EQ(lumero::StrToFloat(figures.captured(1).toStdString()), t);
                // q̄ to four significant digits: within half a unit of the fourth.
                const long double q = std::stold(figures.captured(2).replace(u',', u'.').toStdString());
                const long double exact = static_cast<long double>(v) / t;
                EXPECT_LE(std::fabs(q - exact), std::max(exact * 5e-4L, 0.5L)) << figures.captured(2).toStdString();
            }
        }
    }
    EXPECT_GT(lines, 0);
}

// The verdict's longest words and what must stay whole in them.
struct LongWords {
    const char* what;
    MeterData meter;
    CheckFigures check;
    std::vector<const char*> whole;
};

std::vector<LongWords> longWords() {
    return {
        {"inconclusive, in service, the meter's temperatures",
         meterWith(
             [](MeterData& m) { m.temperatures = TemperatureSource::MeterDisplay, m.limit = Limit::TwiceE, m.uG = 3; }),
         kStart,
         {"±5,36 %", "2 × 2,68 %", "qp 1,5 m³/h", "Δθmin 3 K", "U ±3,00 %", "(k = 2)", "L/U 1,7",
          "|hälve| ≤ L − U = 2,36 %", "|hälve| > L + U = 8,36 %", "2 (Ef + Ec)"}},
        {"U not below L",
         meterWith([](MeterData& m) { m.uG = 4, m.uDt = 0.3L; }),
         kStart,
         {"±3,63 %", "U ±4,27 %", "U ≥ L", "|hälve| > L + U = 7,90 %", "klass 2"}},
        {"a period too short for the registers",
         meterWith([](MeterData& m) { m.flowTime = 2, m.stepE = 1, m.stepV = 0.001L, m.uG = 0.5L; }),
         checkWith([](CheckFigures& f) { f.period = true, f.E = 22; }),
         {"t 2 h", "q̄ 0,5 m³/h", "U ±3,75 %", "|hälve| > L + U = 7,41 %", "vaja ≥ 139,7 kWh ≈ 13 h"}},
        {"outside the rated conditions",
         meterWith([](MeterData& m) { m.tMin = 55; }),
         kStart,
         {"Tr 50 °C", "θmin 55 °C", "qp 1,5 m³/h"}},
    };
}

// The tip's lines: each at most the width, together the words again, and no
// break inside a figure with its unit or name, nor inside a formula; at the
// tip's width and at a narrow one that breaks nearly every group apart.
TEST(VerdictText, TheTipWrapsBetweenGroupsOnly) {
    const QFontMetrics metrics(QToolTip::font());
    for (const LongWords& row : longWords()) {
        SCOPED_TRACE(row.what);
        const QString words = lumero::verdictText(row.meter, lumero::judge(row.meter, row.check));
        for (const int width : {lumero::controls::HintMark::kTipWidth, 90}) {
            const QStringList lines = lumero::controls::wrappedHint(words, metrics, width).split(u'\n');
            EXPECT_EQ(lines.join(u' '), words) << "only spaces become breaks";
            for (const QString& line : lines) {
                EXPECT_FALSE(line.isEmpty());
                if (!line.contains(u' ')) continue;  // a group wider than the width stands alone
                if (width == lumero::controls::HintMark::kTipWidth) {
                    EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
                }
            }
            if (width == lumero::controls::HintMark::kTipWidth) {
                EXPECT_GT(lines.size(), 1) << "wider than the window as one line";
                for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width);
            }
            for (const char* whole : row.whole) {
                const QString group = QString::fromUtf8(whole);
                ASSERT_TRUE(words.contains(group)) << whole;
                EXPECT_TRUE(
                    std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(group); }))
                    << whole << " broken at width " << width;
            }
        }
    }
}

// The mark shows the wrapped words as its tip; its hint, which the copy takes,
// and its name, which a screen reader hears, stay one line.
TEST(VerdictText, TheMarkTipIsWrappedItsNameAndCopyAreNot) {
    const LongWords row = longWords().front();
    const QString words = lumero::verdictText(row.meter, lumero::judge(row.meter, row.check));
    lumero::controls::VerdictMark mark;
    mark.SetVerdict(Sign::Inconclusive, words);
    EXPECT_EQ(mark.Hint(), words);
    EXPECT_EQ(mark.accessibleName(), words);
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), QPoint(4, 4));  // the tip as it is shown
    QApplication::sendEvent(&mark, &hover);
    QToolTip::hideText();
    EXPECT_EQ(mark.toolTip(), lumero::controls::tipText(lumero::controls::wrappedHint(
                                  words, QFontMetrics(QToolTip::font()), lumero::controls::HintMark::kTipWidth)));
    EXPECT_TRUE(mark.toolTip().contains(u'\n'));
}

// The bar of the mean flow q̄ in a tip reads as the text does: drawn in the
// tip's face on the tip's ground, the rows above the q's x-height hold ink of
// at least 4.5 : 1 (a combining macron came out grey, and q̄ read as q). The
// tip keeps the hint's lines, and a hint without q̄ stays plain text.
TEST(VerdictText, TheMeanFlowsBarInATipReadsAsTheText) {
    const QString hint = QString::fromUtf8("t 24 h, q̄ 0,04167 m³/h,\nklass 2");
    const QString tip = lumero::controls::tipText(hint);
    QLabel label(tip);
    label.setFont(QToolTip::font());
    label.setPalette(QToolTip::palette());
    label.setAutoFillBackground(true);
    label.setContentsMargins(0, 0, 0, 0);
    label.adjustSize();
    EXPECT_EQ(label.sizeHint().height() / QFontMetrics(label.font()).lineSpacing(), 2) << "its two lines";
    const QImage drawn = label.grab().toImage();
    const QColor ground = QToolTip::palette().color(QPalette::ToolTipBase);
    // The q: where "t 24 h, " ends, one letter wide, above the x-height.
    const QFontMetrics metrics(label.font());
    const int left = metrics.horizontalAdvance(QStringLiteral("t 24 h, "));
    const int top = label.contentsRect().top() + (metrics.ascent() - metrics.xHeight()) - 1;
    double best = 1;
    for (int y = 0; y < top; ++y)
        for (int x = left; x < left + metrics.horizontalAdvance(u'q'); ++x)
            best = std::max(best, contrast(drawn.pixelColor(x, y), ground));
    EXPECT_GE(best, 4.5) << "q̄'s bar at " << best << " : 1";
    EXPECT_EQ(lumero::controls::tipText(QStringLiteral("G 1 m³/h")), QStringLiteral("G 1 m³/h"));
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
