// The check over a period: "Perioodi kontroll" switches the window between the
// power check and the period check, each keeping its own flow (volume) and
// power (energy); the period check's energy Ee is the power check's Qe with the
// volume in the flow's place.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/common/form_rows.h"
#include "tests/common/shown_form.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/form1.h"

namespace {

struct PeriodCheck : ShownForm<> {
    QString copied() {
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        return QApplication::clipboard()->text();
    }
    // The whole face as a user and a screen reader meet it: every caption,
    // unit, box text and accessible name, and the copied check.
    QStringList face() {
        QStringList all;
        for (const lumero::InputField& f : form->page().kind().inputs) {
            const lumero::InputRow& row = form->page().input(f.id);
            all << row.caption()->text() << row.unit()->text() << row.box()->text() << row.box()->accessibleName();
        }
        for (const QString& caption : resultCaptions(*form)) all << caption;
        all << copied();
        return all;
    }
    void switchKind() { form->PeriodCheck->trigger(); }
};

TEST_F(PeriodCheck, ShowsTheVolumeTheEnergyAndTheEnergyCarried) {
    switchKind();
    EXPECT_TRUE(form->PeriodCheck->isChecked());
    EXPECT_EQ(textNamed(*form, "StaticText8")->text(), "V =");
    EXPECT_EQ(textNamed(*form, "StaticText1")->text(), QString::fromUtf8("m³"));
    EXPECT_EQ(textNamed(*form, "StaticText9")->text(), "E =");
    EXPECT_EQ(textNamed(*form, "StaticText2")->text(), "kWh");
    EXPECT_EQ(boxNamed(*form, "Gsis")->accessibleName(), QString::fromUtf8("V, m³"));
    EXPECT_EQ(boxNamed(*form, "Qsis")->accessibleName(), "E, kWh");
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "1");
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), "22");
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Ee = 23,017 kWh");
    EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), "-4,42 %");
    const QString copy = copied();
    for (const char* line : {"V = 1 m³\n", "E = 22 kWh\n", "Ee = 23,017 kWh\n"})
        EXPECT_TRUE(copy.contains(QString::fromUtf8(line))) << line << " in\n" << copy.toStdString();
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST_F(PeriodCheck, SwitchingThereAndBackChangesNothingOfEither) {
    boxNamed(*form, "Gsis")->setText("2,5");
    boxNamed(*form, "Qsis")->setText("40,5");
    boxNamed(*form, "T1sis")->setText("80");
    const QStringList power = face();

    switchKind();
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "1") << "the period check starts at V 1";
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), "22") << "and at E 22";
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "80") << "the temperatures are shared";
    boxNamed(*form, "Gsis")->setText("12,345");
    boxNamed(*form, "Qsis")->setText("1234,56");
    const QStringList period = face();

    switchKind();
    EXPECT_FALSE(form->PeriodCheck->isChecked());
    EXPECT_EQ(face(), power);
    switchKind();
    EXPECT_EQ(face(), period);
    EXPECT_TRUE(reports.texts.isEmpty());
}

// Over a table of states the energy carried and the deviation in the period
// check are the power check's figures with V = G and E = Q.
TEST_F(PeriodCheck, EnergyCarriedIsThePowerCarriedWithTheVolumeInTheFlowsPlace) {
    const struct {
        const char *t1, *p1, *t2, *p2, *flow, *meter;
    } states[] = {
        {"70", "4", "50", "2", "1", "22"},           {"90", "6", "40", "3", "12,345", "700"},
        {"130", "5", "129,9", "5", "0,001", "0,01"}, {"45,5", "1,5", "44,1", "1,2", "100", "-5"},
        {"150", "10", "30", "10", "0", "1"},         {"60", "3", "70", "3", "3,3", "-30"},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(std::string(s.flow) + " " + s.meter);
        const auto set = [&] {
            boxNamed(*form, "T1sis")->setText(s.t1);
            boxNamed(*form, "P1sis")->setText(s.p1);
            boxNamed(*form, "T2sis")->setText(s.t2);
            boxNamed(*form, "P2sis")->setText(s.p2);
            boxNamed(*form, "Gsis")->setText(s.flow);
            boxNamed(*form, "Qsis")->setText(s.meter);
        };
        if (form->PeriodCheck->isChecked()) switchKind();
        set();
        const QString qe = textNamed(*form, "QeTXT")->text();
        const QString deviation = textNamed(*form, "ErrTXT")->text();
        switchKind();
        set();
        ASSERT_TRUE(qe.startsWith("Qe = ") && qe.endsWith(" kW"));
        EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Ee = " + qe.mid(5, qe.size() - 8) + " kWh");
        EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), deviation);
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

// The volume's and the energy's ranges and steps: clamped to their own bounds,
// stepped as the flow and the power are.
TEST_F(PeriodCheck, TheBoxesKeepTheirKindsRangesAndSteps) {
    switchKind();
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Gsis", "2000000", "1000000"},
        {"Gsis", "150", "150"},
        {"Qsis", "-2000000000", "-1000000000"},
        {"Qsis", "5000000", "5000000"},
    };
    for (const auto& c : cases) {
        lumero::controls::EditBox* box = boxNamed(*form, c.box);
        box->selectAll();
        box->insert(c.typed);
        EXPECT_EQ(box->text(), c.shown) << c.typed;
    }
    boxNamed(*form, "Gsis")->setText("1");
    boxNamed(*form, "Gsis")->setFocus();
    QTest::keyClick(boxNamed(*form, "Gsis"), Qt::Key_Up);
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "1,001");
    switchKind();
    boxNamed(*form, "Gsis")->selectAll();
    boxNamed(*form, "Gsis")->insert("150");
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "100") << "the flow keeps its own bound";
    EXPECT_TRUE(reports.texts.isEmpty());
}

// The verdict over a period takes the mean flow q̄ = V / t in G's place and names
// t and q̄; without t there is none; the power check does not use t.
TEST_F(PeriodCheck, TheVerdictTakesTheMeanFlowAndNamesTheFlowingTime) {
    lumero::MeterData meter{lumero::AccuracyClass::Two, 1.5L, 3};
    meter.flowTime = 2;
    form->page().setMeterData(meter);
    // G 1 m³/h: Ef 2 + 0,02 · 1,5 = 2,03, Et 0,95, Ec 0,65: ±3,63 %.
    EXPECT_TRUE(named<lumero::controls::VerdictMark>(*form, "VerdictErr")
                    ->Hint()
                    .startsWith(QString::fromUtf8("Suurim lubatud viga ±3,63 %")))
        << named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().toStdString();
    switchKind();
    // q̄ = 1 m³ / 2 h = 0,5 m³/h: Ef 2 + 0,02 · 1,5 / 0,5 = 2,06: ±3,66 %.
    const QString words = named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint();
    EXPECT_TRUE(words.contains(QString::fromUtf8("±3,66 %"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromUtf8("t 2 h, q̄ 0,5 m³/h"))) << words.toStdString();
    EXPECT_TRUE(words.endsWith(QString::fromUtf8("hälve on üle piiri"))) << words.toStdString();
    EXPECT_TRUE(copied().contains(words + u'\n'));

    meter.flowTime.reset();
    form->page().setMeterData(meter);
    EXPECT_EQ(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->sign(),
              lumero::controls::VerdictMark::Sign::Neutral);
    EXPECT_TRUE(
        named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().contains(QString::fromUtf8("voolamise aeg")))
        << named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().toStdString();
    meter.flowTime = 2;
    form->page().setMeterData(meter);
    boxNamed(*form, "Gsis")->setText("0");
    EXPECT_EQ(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->sign(),
              lumero::controls::VerdictMark::Sign::Neutral)
        << "V = 0: no water flowed";
    EXPECT_TRUE(reports.texts.isEmpty());
}

}  // namespace
