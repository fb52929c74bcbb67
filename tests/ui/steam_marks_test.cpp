// The steam marks as a user meets them: a box stepped or typed across the
// boiling line shows the mark beside the state's results and beside Qe and the
// deviation, and takes it away again; the results read as they always did.

#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <memory>
#include <string>

#include "calc/boiling.h"
#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "reference/table_view.h"
#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "tests/common/shown_form.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"

using lumero::TForm1;
using lumero::controls::EditBox;
using lumero::controls::UpDown;
using lumero::controls::WarningMark;

namespace {

struct SteamMarks : ShownForm<> {
    void TearDown() override { EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString(); }

    // The hints of the supply, return and balance marks; empty where hidden.
    std::array<std::string, 3> marks() const {
        std::array<std::string, 3> out;
        const WarningMark* all[] = {named<lumero::controls::WarningMark>(*form, "SteamS"),
                                    named<lumero::controls::WarningMark>(*form, "SteamR"),
                                    named<lumero::controls::WarningMark>(*form, "SteamQe")};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(all[i]->isVisible(), !all[i]->Hint().isEmpty()) << i;
            out[i] = all[i]->isVisible() ? all[i]->Hint().toStdString() : "";
        }
        return out;
    }

    // The six captions as the core alone writes them for the boxes' texts.
    void expectCaptionsOfAFreshCalculation() const {
        lumero::testing::TableView fresh;
        const auto boxes = inputBoxes(*form);
        for (std::size_t i = 0; i < boxes.size(); ++i) fresh.inputs[i] = boxes[i]->text().toStdString();
        fresh.flow = form->page().flowPoint();
        lumero::HeatBalance calc;
        calc.loadConstants();
        calc.calculate(fresh);
        const auto shown = resultCaptions(*form);
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].toStdString(), fresh.captions[i]) << i;
    }

    // One short click on the spinner's arrow, as the pointer makes it.
    static void clickArrow(EditBox* box, UpDown* spinner, int direction) {
        QTest::mouseMove(box, QPoint(7, 6));
        QTest::mouseMove(box, QPoint(5, 5));
        ASSERT_TRUE(spinner->isVisible());
        const QPoint arrow = direction > 0 ? QPoint(8, 3) : QPoint(8, 13);
        QTest::mousePress(spinner, Qt::LeftButton, {}, arrow);
        QTest::mouseRelease(spinner, Qt::LeftButton, {}, arrow);
    }
    // The box emptied and the text typed into it key by key.
    static void retype(EditBox* box, const char* keys) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, keys);
    }
};

// Each box of a state steps across the boiling line by one spinner step or by
// typing, at both flow points: the mark beside that state's results and the
// mark beside Qe and the deviation come with the step and go with the step back.
TEST_F(SteamMarks, FollowABoxAcrossTheBoilingLine) {
    const struct {
        const char* box;
        const char* spinner;
        std::array<const char*, 4> start;  // Ts, Ps, Tr, Pr: liquid, one step from the line
        int towardsSteam;                  // the spinner's direction across it
        const char *liquid, *steam;        // the box's text on either side
        bool supply;
        const char* hint;
    } table[] = {
        {"T1sis",
         "T1M",
         {"143,6", "4", "50", "2"},
         +1,
         "143,6",
         "143,7",
         true,
         "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar"},
        {"P1sis",
         "P1M",
         {"143", "4", "50", "2"},
         -1,
         "4,0",
         "3,9",
         true,
         "Aur: Ts on üle keemistemperatuuri 142,70 °C rõhul 3,9 bar"},
        {"T2sis",
         "T2M",
         {"70", "4", "120,2", "2"},
         +1,
         "120,2",
         "120,3",
         false,
         "Aur: Tr on üle keemistemperatuuri 120,21 °C rõhul 2 bar"},
        {"P2sis",
         "P2M",
         {"70", "4", "119", "2"},
         -1,
         "2,0",
         "1,9",
         false,
         "Aur: Tr on üle keemistemperatuuri 118,59 °C rõhul 1,9 bar"},
    };
    const std::array<std::string, 3> none{};
    for (const auto& row : table) {
        for (const bool atSupply : {false, true}) {
            for (const bool typed : {false, true}) {
                EditBox* box = boxNamed(*form, row.box);
                SCOPED_TRACE(box->objectName().toStdString() + (atSupply ? " flow at supply" : " flow at return") +
                             (typed ? ", typed" : ", stepped"));
                EditBox* states[] = {boxNamed(*form, "T1sis"), boxNamed(*form, "P1sis"), boxNamed(*form, "T2sis"),
                                     boxNamed(*form, "P2sis")};
                for (int i = 0; i < 4; ++i) states[i]->setText(QString::fromUtf8(row.start[i]));
                if ((form->page().flowPoint() == lumero::FlowPoint::Supply) != atSupply) form->FRClick(form->FR);
                ASSERT_EQ(marks(), none);

                if (typed)
                    retype(box, row.steam);
                else
                    clickArrow(box, spinnerNamed(*form, row.spinner), row.towardsSteam);
                ASSERT_EQ(box->text().toStdString(), row.steam);
                const std::array<std::string, 3> steam{row.supply ? row.hint : "", row.supply ? "" : row.hint,
                                                       row.hint};
                EXPECT_EQ(marks(), steam);
                expectCaptionsOfAFreshCalculation();

                if (typed)
                    retype(box, row.liquid);
                else
                    clickArrow(box, spinnerNamed(*form, row.spinner), -row.towardsSteam);
                ASSERT_EQ(box->text().toStdString(), row.liquid);
                EXPECT_EQ(marks(), none);
                expectCaptionsOfAFreshCalculation();
            }
        }
    }
}

// The hint never names a boiling temperature at or above the temperature it
// calls above it, and names it within 0,05 °C of the line: beside the line,
// where a rounded figure would meet or pass the typed temperature, and far
// from it. The pressure is written as its box shows it.
TEST_F(SteamMarks, NameABoilingTemperatureBelowTheTemperatureCalledAboveIt) {
    const struct {
        const char *t, *p;
        const char* hint;  // empty where the state is liquid
    } table[] = {
        {"130", "2,7", "Aur: Ts on üle keemistemperatuuri 129,96 °C rõhul 2,7 bar"},  // line 129,968
        {"129,97", "2,7", "Aur: Ts on üle keemistemperatuuri 129,96 °C rõhul 2,7 bar"},
        {"129,96", "2,7", ""},
        {"143,7", "4,005", "Aur: Ts on üle keemistemperatuuri 143,65 °C rõhul 4,005 bar"},  // line 143,658
        {"143,7", "4,0", "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4,0 bar"},
        {"200", "0,1", "Aur: Ts on üle keemistemperatuuri 45,80 °C rõhul 0,1 bar"},
        {"150", "1", "Aur: Ts on üle keemistemperatuuri 99,60 °C rõhul 1 bar"},
        {"200", "15", "Aur: Ts on üle keemistemperatuuri 198,29 °C rõhul 15 bar"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.t) + " °C at " + row.p + " bar");
        boxNamed(*form, "P1sis")->setText(QString::fromUtf8(row.p));
        boxNamed(*form, "T1sis")->setText(QString::fromUtf8(row.t));
        EXPECT_EQ(marks(), (std::array<std::string, 3>{row.hint, "", row.hint}));
        if (*row.hint == '\0') continue;
        // The figure against the typed temperature and the line itself.
        const QString hint = named<lumero::controls::WarningMark>(*form, "SteamS")->Hint();
        const QString figure = hint.section(QLatin1Char(' '), 5, 5);
        const lumero::Extended named = lumero::StrToFloat(figure.toStdString());
        const lumero::Extended line = lumero::boilingTemperature(lumero::StrToFloat(row.p));
        EXPECT_LT(named, lumero::StrToFloat(row.t)) << figure.toStdString();
        EXPECT_LE(named, line);
        EXPECT_LT(line - named, 0.05L);
    }
}

TEST_F(SteamMarks, BothStatesSteamAndAClampToTheTopOfTheRange) {
    EXPECT_EQ(marks(), (std::array<std::string, 3>{}));  // the start-up state is liquid
    retype(boxNamed(*form, "T1sis"), "250");             // clamped to 200 at 4 bar
    ASSERT_EQ(boxNamed(*form, "T1sis")->text(), "200");
    boxNamed(*form, "T2sis")->setText("150");
    const std::string supply = "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar";
    const std::string ret = "Aur: Tr on üle keemistemperatuuri 120,21 °C rõhul 2 bar";
    EXPECT_EQ(marks(), (std::array<std::string, 3>{supply, ret, supply + "\n" + ret}));
}

// A box that does not read stops the recalculation: each mark goes on saying
// what the results beside it rest on. Here the supply turns to steam while the
// return is unreadable, so Qe and the deviation (not recalculated) stay unmarked
// until the return reads again.
TEST_F(SteamMarks, StayWithTheirResultsWhenABoxDoesNotRead) {
    boxNamed(*form, "T2sis")->setText("5,,");
    ASSERT_EQ(reports.texts.size(), 1);
    const QString qe = textNamed(*form, "QeTXT")->text();
    boxNamed(*form, "T1sis")->setText("150");
    ASSERT_EQ(reports.texts.size(), 2);
    const std::string supply = "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar";
    EXPECT_EQ(marks(), (std::array<std::string, 3>{supply, "", ""}));
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), qe);

    boxNamed(*form, "T2sis")->setText("50");
    EXPECT_EQ(marks(), (std::array<std::string, 3>{supply, "", supply}));
    reports.texts.clear();
}

// Placed where no other control lies, with the longest results shown, and on
// top of everything.
TEST_F(SteamMarks, OverlapNoOtherControl) {
    boxNamed(*form, "T1sis")->setText("200");
    boxNamed(*form, "P1sis")->setText("0,1");
    boxNamed(*form, "T2sis")->setText("200");
    boxNamed(*form, "P2sis")->setText("0,1");
    boxNamed(*form, "Qsis")->setText("-1000000");
    boxNamed(*form, "Gsis")->setText("100");
    const WarningMark* all[] = {named<lumero::controls::WarningMark>(*form, "SteamS"),
                                named<lumero::controls::WarningMark>(*form, "SteamR"),
                                named<lumero::controls::WarningMark>(*form, "SteamQe")};
    for (const WarningMark* mark : all) {
        SCOPED_TRACE(mark->objectName().toStdString());
        ASSERT_TRUE(mark->isVisible());
        EXPECT_TRUE(form->rect().contains(mark->geometry()));
        for (const QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == mark || !other->isVisible()) continue;
            EXPECT_FALSE(other->geometry().intersects(mark->geometry())) << other->objectName().toStdString();
        }
    }
}

}  // namespace
