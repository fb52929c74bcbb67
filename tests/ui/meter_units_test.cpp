// The meter as it reads: the power box (the energy box over a period) in the
// unit the meter data give, Qe in the same unit, the figure converted on a
// change of unit; and cooling meters, whose Qe is the heat the water takes up.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "calc/number_text.h"
#include "tests/common/form_rows.h"
#include "tests/common/shown_form.h"
#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/form1.h"

namespace {

using lumero::EnergyUnit;
using lumero::Extended;
using lumero::MeterData;
using lumero::MeterKind;
using lumero::PowerUnit;
using Sign = lumero::controls::VerdictMark::Sign;

// The exact factors, kW (kWh) per one of the unit, written out apart from the
// program's own as fractions: 1000, 10^6/3600 = 2500/9 and 1163 (the
// International Table calorie).
struct Fraction {
    Extended over, under;
};
constexpr Fraction kFactors[] = {{1.0L, 1.0L}, {1000.0L, 1.0L}, {2500.0L, 9.0L}, {1163.0L, 1.0L}};
Extended factorOf(int unit) { return kFactors[unit].over / kFactors[unit].under; }

Extended shown(const QString& caption) {
    // The figure of a caption: between its "= " (if any) and the unit.
    QString figure = caption;
    if (const auto eq = figure.indexOf(QStringLiteral("= ")); eq >= 0) figure = figure.mid(eq + 2);
    return lumero::StrToFloat(figure.section(u' ', 0, 0).toStdString());
}

struct MeterUnitsOnTheWindow : ShownForm<> {
    QString copied() {
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        return QApplication::clipboard()->text();
    }
    void withUnits(PowerUnit power, EnergyUnit energy = EnergyUnit::kWh, MeterKind kind = MeterKind::Heat) {
        MeterData meter{lumero::AccuracyClass::Two, 1.5L, 3};
        meter.powerUnit = power;
        meter.energyUnit = energy;
        meter.kind = kind;
        form->page().setMeterData(meter);
    }
    static QString heard(QObject* o, QAccessible::Text what) {
        return QAccessible::queryAccessibleInterface(o)->text(what);
    }
};

// The same power typed in each unit: the same deviation caption, and Qe in the
// unit is the kW figure over the exact factor to its last shown digit.
TEST_F(MeterUnitsOnTheWindow, TheSamePowerInEachUnitGivesTheSameDeviation) {
    const struct {
        const char* inUnit[4];  // kW, MW, GJ/h, Gcal/h
    } table[] = {
        {{"1163", "1,163", "4,1868", "1"}},
        {{"23,26", "0,02326", "0,083736", "0,02"}},
        {{"-116,3", "-0,1163", "-0,41868", "-0,1"}},
        {{"11630", "11,63", "41,868", "10"}},
        {{"22,097", "0,022097", "0,0795492", "0,019"}},
    };
    const char* units[] = {"kW", "MW", "GJ/h", "Gcal/h"};
    for (const auto& row : table) {
        for (const bool period : {false, true}) {
            if (period != form->PeriodCheck->isChecked()) form->PeriodCheck->trigger();
            QString deviation;
            for (int u = 0; u < 4; ++u) {
                SCOPED_TRACE(std::string(row.inUnit[u]) + " " + units[u] + (period ? " over a period" : ""));
                withUnits(static_cast<PowerUnit>(u), static_cast<EnergyUnit>(u));
                boxNamed(*form, "Qsis")->setText(QString::fromUtf8(row.inUnit[u]));
                const QString unit = QString::fromUtf8(units[u]).remove(period ? QStringLiteral("/h") : QString());
                const QString energyUnit = period ? (u == 0 ? "kWh" : u == 1 ? "MWh" : unit) : unit;
                EXPECT_EQ(textNamed(*form, "StaticText2")->text(), energyUnit);
                EXPECT_TRUE(textNamed(*form, "QeTXT")->text().endsWith(u' ' + energyUnit))
                    << textNamed(*form, "QeTXT")->text().toStdString();
                if (u == 0) deviation = textNamed(*form, "ErrTXT")->text();
                EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), deviation);
                // Qe (kW) against the figure shown in the unit times its factor:
                // within half a unit of its last decimal (three in kW, six in
                // the others).
                const Extended half = (u == 0 ? 0.0005L : 0.0000005L) * factorOf(u);
                EXPECT_LE(std::fabs(shown(textNamed(*form, "QeTXT")->text()) * factorOf(u) - form->page().state().Qe),
                          half);
                EXPECT_EQ(textNamed(*form, "QeTXT")->text().section(u' ', 2, 2).section(u',', 1).size(),
                          u == 0 ? 3 : 6);
            }
        }
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

// Each unit's box: its unit text, accessible name, copy line and hint carry
// the unit; a figure past a bound is clamped to the bound's text, a plain
// figure in the unit inside the kW (kWh) range; the steps are near 0,01 kW.
TEST_F(MeterUnitsOnTheWindow, TheBoxReadsInTheUnitAndClampsToItsWrittenBounds) {
    const struct {
        bool period;
        int unit;
        const char* name;
        const char* upper;
        const char* step;  // one step up from 0, as the box then shows it
    } table[] = {
        {false, 1, "Q, MW", "1000", "0,00001"},          {false, 2, "Q, GJ/h", "3600", "0,0001"},
        {false, 3, "Q, Gcal/h", "859,84522", "0,00001"}, {true, 1, "E, MWh", "1000000", "0,00001"},
        {true, 2, "E, GJ", "3600000", "0,0001"},         {true, 3, "E, Gcal", "859845,22785", "0,00001"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        if (row.period != form->PeriodCheck->isChecked()) form->PeriodCheck->trigger();
        withUnits(static_cast<PowerUnit>(row.unit), static_cast<EnergyUnit>(row.unit));
        const QString unit = QString::fromUtf8(row.name).section(QStringLiteral(", "), 1);
        EXPECT_EQ(boxNamed(*form, "Qsis")->accessibleName(), QString::fromUtf8(row.name));
        EXPECT_EQ(textNamed(*form, "StaticText2")->text(), unit);

        const Extended limit = row.period ? 1000000000.0L : 1000000.0L;
        const Extended upper = lumero::StrToFloat(row.upper);
        // upper · over / under <= limit, exactly: the products are whole numbers
        // or far from the limit.
        const Fraction f = kFactors[row.unit];
        EXPECT_LE(upper * f.over, limit * f.under) << "inside the kW range";
        EXPECT_GT((upper + lumero::StrToFloat(row.step)) * factorOf(row.unit), limit) << "by less than a step";
        boxNamed(*form, "Qsis")->setText("99999999");
        EXPECT_EQ(boxNamed(*form, "Qsis")->text(), row.upper);
        boxNamed(*form, "Qsis")->setText("-99999999");
        EXPECT_EQ(boxNamed(*form, "Qsis")->text(), QStringLiteral("-") + row.upper);

        boxNamed(*form, "Qsis")->setText("0");
        boxNamed(*form, "Qsis")->setFocus();
        QTest::keyClick(boxNamed(*form, "Qsis"), Qt::Key_Up);
        EXPECT_EQ(boxNamed(*form, "Qsis")->text(), row.step);
        EXPECT_TRUE(copied().contains(QStringLiteral("%1 = %2 %3\n").arg(row.period ? "E" : "Q", row.step, unit)));
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

// A change of unit converts the box's figure into the new unit's pattern: the
// deviation moves by no more than that pattern's rounding, and the other
// kind's figure follows its own unit. Without meter data the start again.
TEST_F(MeterUnitsOnTheWindow, AChangeOfUnitConvertsTheFigure) {
    boxNamed(*form, "Qsis")->setText("22,5");
    const QString start = textNamed(*form, "ErrTXT")->text();
    const Extended qe = form->page().state().Qe;
    const struct {
        PowerUnit unit;
        const char* box;
        Extended halfStep;  // kW
    } table[] = {
        {PowerUnit::MW, "0,02250", 0.0L},
        {PowerUnit::Gcalh, "0,01935", 0.000005L * 1163.0L},
        {PowerUnit::GJh, "0,0810", 0.00005L * 1000000.0L / 3600.0L},
        {PowerUnit::kW, "22,50", 0.0L},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.box);
        withUnits(row.unit);
        EXPECT_EQ(boxNamed(*form, "Qsis")->text(), row.box);
        const Extended moved = std::fabs(shown(textNamed(*form, "ErrTXT")->text()) - shown(start));
        EXPECT_LE(moved, 100.0L * row.halfStep / qe + 0.005L) << textNamed(*form, "ErrTXT")->text().toStdString();
    }
    // The period check's energy was kept in kWh; in MWh it is written so.
    withUnits(PowerUnit::kW, EnergyUnit::MWh);
    form->PeriodCheck->trigger();
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), "0,02200");
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Ee = 0,023017 MWh");
    form->PeriodCheck->trigger();
    withUnits(PowerUnit::MW, EnergyUnit::GJ);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Qe = 0,023017 MW");
    form->PeriodCheck->trigger();
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), "0,0792");
    form->PeriodCheck->trigger();
    form->page().setMeterData(std::nullopt);
    EXPECT_EQ(textNamed(*form, "StaticText2")->text(), "kW");
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), "22,50");
    EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), start);
    EXPECT_TRUE(reports.texts.isEmpty());
}

// A cooling meter over a table of states: Qe = G/v·(hr - hs), the deviation
// against it, k and the verdict against the figures combined here from the
// states' enthalpies and volumes; a heat meter's start state as without meter
// data, to the character.
TEST_F(MeterUnitsOnTheWindow, ACoolingMeterCountsTheHeatTheWaterTakesUp) {
    const QString heatQe = textNamed(*form, "QeTXT")->text();
    const QString heatErr = textNamed(*form, "ErrTXT")->text();
    const QString heatNote = form->page().result(lumero::Result::CarriedHeat).note();
    withUnits(PowerUnit::kW, EnergyUnit::kWh, MeterKind::Heat);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), heatQe);
    EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), heatErr);
    EXPECT_EQ(form->page().result(lumero::Result::CarriedHeat).note(), heatNote);
    EXPECT_FALSE(copied().contains("jahutus"));

    const struct {
        const char *ts, *tr, *g, *q;
        Sign sign;
    } table[] = {
        {"6", "12", "1", "7", Sign::Within},  // Δθ 6 K, within E
        {"7", "15", "2,5", "30", Sign::Outside},
        {"7", "10", "1", "3,5", Sign::Within},    // Δθ at Δθmin (3 K)
        {"7", "9,9", "1", "3,4", Sign::Neutral},  // below Δθmin: no verdict
    };
    withUnits(PowerUnit::kW, EnergyUnit::kWh, MeterKind::Cooling);
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.ts) + "/" + row.tr);
        boxNamed(*form, "T1sis")->setText(row.ts);
        boxNamed(*form, "T2sis")->setText(row.tr);
        boxNamed(*form, "Gsis")->setText(row.g);
        boxNamed(*form, "Qsis")->setText(row.q);
        const lumero::HeatBalance& s = form->page().state();
        const Extended qe = lumero::StrToFloat(row.g) * (s.Hr - s.Hs) / s.Vr;
        EXPECT_GT(qe, 0);
        EXPECT_EQ(textNamed(*form, "QeTXT")->text(),
                  QString::fromStdString("Qe = " + lumero::FormatFloat("0.000", qe) + " kW"));
        const Extended err = (lumero::StrToFloat(row.q) - qe) * 100.0L / qe;
        EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), QString::fromStdString(lumero::FormatFloat("0.00", err) + " %"));
        const Extended k = (s.Hr - s.Hs) / (s.Vr * (s.T2 - s.T1));
        const QString note = form->page().result(lumero::Result::CarriedHeat).note();
        EXPECT_EQ(note, QString::fromStdString("jahutus: k = " + lumero::FormatFloat("0.00000", k)) +
                            QString::fromUtf8(" kWh/(m³·K) (Ret)"));
        EXPECT_EQ(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->sign(), row.sign)
            << named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().toStdString();
        EXPECT_TRUE(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().contains("jahutusarvesti"))
            << named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().toStdString();
        const QString copy = copied();
        EXPECT_TRUE(copy.contains(note + u'\n')) << copy.toStdString();
        EXPECT_TRUE(copy.contains("jahutusarvesti")) << copy.toStdString();
        EXPECT_TRUE(heard(textNamed(*form, "QeTXT"), QAccessible::Description).contains("jahutus"));
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

// Meter data without the nameplate (no qp): Qe in the meter's unit, a cooling
// meter's Qe, and no verdict: the mark stays the door and the copy has no
// verdict line.
TEST_F(MeterUnitsOnTheWindow, UnitsAndCoolingAreTakenWithoutTheNameplate) {
    const Extended startQe = shown(textNamed(*form, "QeTXT")->text());
    MeterData meter;  // no qp, no Δθmin
    meter.powerUnit = PowerUnit::MW;
    form->page().setMeterData(meter);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(),
              QString::fromStdString("Qe = " + lumero::FormatFloat("0.000000", startQe / 1000.0L) + " MW"));
    EXPECT_EQ(textNamed(*form, "StaticText2")->text(), "MW");
    EXPECT_EQ(form->page().verdictMark()->sign(), Sign::Door);

    meter.powerUnit = PowerUnit::kW;
    meter.kind = MeterKind::Cooling;
    form->page().setMeterData(meter);
    boxNamed(*form, "T1sis")->setText("7");
    boxNamed(*form, "T2sis")->setText("12");
    const lumero::HeatBalance& s = form->page().state();
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(),
              QString::fromStdString("Qe = " + lumero::FormatFloat("0.000", (s.Hr - s.Hs) / s.Vr) + " kW"));
    EXPECT_GT(shown(textNamed(*form, "QeTXT")->text()), 0);
    EXPECT_EQ(form->page().verdictMark()->sign(), Sign::Door);
    const QString copy = copied();
    EXPECT_FALSE(copy.contains("lubatud viga")) << copy.toStdString();
    EXPECT_TRUE(reports.texts.isEmpty());
}

// The window says what it checks besides a heat meter's power: a word for a
// cooling meter and one for the check over a period, in one line at the
// window's foot, inside the outline and clear of every other control, heard as
// shown with what each word means; none for a heat meter's power check. With a
// heat meter and the return warmer than the supply, Qe's hint says where a
// cooling meter is chosen (and the copy stays as it was).
TEST_F(MeterUnitsOnTheWindow, TheWindowSaysWhatItChecks) {
    const lumero::controls::StaticText* words = form->page().checkWords();
    ASSERT_NE(words, nullptr);
    const struct {
        MeterKind kind;
        bool period;
        const char* shown;  // empty: no words
    } table[] = {
        {MeterKind::Heat, false, ""},
        {MeterKind::Cooling, false, "jahutus"},
        {MeterKind::Heat, true, "periood"},
        {MeterKind::Cooling, true, "jahutus · periood"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.shown);
        MeterData meter;
        meter.kind = row.kind;
        form->page().setMeterData(meter);
        if (form->PeriodCheck->isChecked() != row.period) form->PeriodCheck->trigger();
        EXPECT_EQ(words->text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(words->isVisible(), *row.shown != 0);
        if (*row.shown == 0) continue;
        const QRect at = words->geometry();
        EXPECT_TRUE(form->mask().isEmpty() || form->mask().contains(at)) << "inside the outline";
        for (const QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == words || !other->isVisible() || other->isWindow()) continue;
            EXPECT_FALSE(other->geometry().intersects(at)) << other->objectName().toStdString();
        }
        EXPECT_EQ(heard(const_cast<lumero::controls::StaticText*>(words), QAccessible::Name), words->text());
        const QString meaning = heard(const_cast<lumero::controls::StaticText*>(words), QAccessible::Description);
        EXPECT_EQ(meaning.count(u'\n') + 1, words->text().count(u'·') + 1) << "a line for each word";
        EXPECT_EQ(meaning.contains("jahutus"), row.kind == MeterKind::Cooling);
        EXPECT_EQ(meaning.contains("perioodi kontroll"), row.period);
    }

    form->page().setMeterData(std::nullopt);
    if (form->PeriodCheck->isChecked()) form->PeriodCheck->trigger();
    const QString before = copied();
    boxNamed(*form, "T1sis")->setText("7");
    boxNamed(*form, "T2sis")->setText("12");
    const QString hint = textNamed(*form, "QeTXT")->toolTip();
    EXPECT_TRUE(hint.startsWith(form->page().result(lumero::Result::CarriedHeat).note() + u'\n')) << hint.toStdString();
    EXPECT_TRUE(hint.contains("jahutusarvesti valitakse „Arvesti andmed…“")) << hint.toStdString();
    EXPECT_TRUE(heard(textNamed(*form, "QeTXT"), QAccessible::Description).contains("jahutusarvesti valitakse"));
    EXPECT_FALSE(copied().contains("jahutus"));
    boxNamed(*form, "T2sis")->setText("6,9");
    EXPECT_FALSE(textNamed(*form, "QeTXT")->toolTip().contains("jahutus")) << "the return cooler";
    withUnits(PowerUnit::kW, EnergyUnit::kWh, MeterKind::Cooling);
    boxNamed(*form, "T2sis")->setText("12");
    EXPECT_FALSE(textNamed(*form, "QeTXT")->toolTip().contains("valitakse")) << "a cooling meter chosen";
    (void)before;
    EXPECT_TRUE(reports.texts.isEmpty());
}

// At the ends of the ranges, in every unit of both kinds of check, with the
// supply or the return the warmer and the meter's figure at either end of its
// box's range (and a deviation of some 10^11 %), no caption nor the verdict mark
// runs into the maker's boxes right of them or the exit button.
TEST_F(MeterUnitsOnTheWindow, NoCaptionRunsIntoTheMakersBoxesAtAnyRangeEnd) {
    const QWidget* makers[] = {textNamed(*form, "StaticText15"), textNamed(*form, "StaticText16"), form->Exit};
    const auto expectClear = [&](const char* state) {
        QList<const QWidget*> captions{form->page().verdictMark()};
        for (std::size_t i = 0; i < lumero::kResultCount; ++i)
            captions << form->page().result(static_cast<lumero::Result>(i)).text();
        for (const QWidget* caption : captions) {
            for (const QWidget* maker : makers) {
                EXPECT_FALSE(caption->geometry().intersects(maker->geometry()))
                    << state << ": " << caption->objectName().toStdString() << " "
                    << caption->property("text").toString().toStdString() << " runs into "
                    << maker->objectName().toStdString();
            }
        }
    };
    boxNamed(*form, "P1sis")->setText("20");
    boxNamed(*form, "P2sis")->setText("20");
    for (const bool period : {false, true}) {
        if (form->PeriodCheck->isChecked() != period) form->PeriodCheck->trigger();
        for (int unit = 0; unit < 4; ++unit) {
            withUnits(static_cast<PowerUnit>(unit), static_cast<EnergyUnit>(unit));
            const lumero::InputField& figure = form->page().input(lumero::Input::MeterFigure).field();
            const lumero::InputField& flow = form->page().input(lumero::Input::Flow).field();
            for (const auto& [ts, tr] : {std::pair{"200", "0,1"}, std::pair{"0,1", "200"}}) {
                for (const char* q : {figure.upperText, figure.lowerText}) {
                    const std::string state = std::string(period ? "period " : "power ") + figure.unitText + " " +
                                              ts + "/" + tr + " " + q;
                    boxNamed(*form, "Gsis")->setText(QString::fromUtf8(flow.upperText));
                    boxNamed(*form, "T1sis")->setText(ts);
                    boxNamed(*form, "T2sis")->setText(tr);
                    boxNamed(*form, "Qsis")->setText(QString::fromUtf8(q));
                    expectClear(state.c_str());
                }
            }
            // The smallest flow over the smallest difference against the largest figure.
            boxNamed(*form, "T1sis")->setText("0,2");
            boxNamed(*form, "T2sis")->setText("0,1");
            boxNamed(*form, "Gsis")->setText("0,001");
            boxNamed(*form, "Qsis")->setText(QString::fromUtf8(figure.upperText));
            EXPECT_GT(shown(textNamed(*form, "ErrTXT")->text()), 1e10L) << textNamed(*form, "ErrTXT")->text().toStdString();
            expectClear("the largest deviation");
        }
    }
    // Back at the start, every caption in its own size and place.
    form->page().setMeterData(std::nullopt);
    if (form->PeriodCheck->isChecked()) form->PeriodCheck->trigger();
    for (const auto& [box, text] : {std::pair{boxNamed(*form, "T1sis"), "70"}, std::pair{boxNamed(*form, "T2sis"), "50"},
                                    std::pair{boxNamed(*form, "Gsis"), "1"}, std::pair{boxNamed(*form, "Qsis"), "22"}})
        box->setText(text);
    for (const lumero::ResultText& row : form->page().kind().results) {
        const QWidget* caption = form->page().result(row.id).text();
        EXPECT_EQ(caption->font().pixelSize(), row.pixels) << row.name;
        EXPECT_EQ(caption->pos(), row.place.topLeft()) << row.name;
    }
}

}  // namespace
