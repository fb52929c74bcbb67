// The water's formulation on the window: the entry "IAPWS-IF97" on
// Ctrl+Shift+F, what it switches (h and v, and with them Qe, the deviation, k
// and the verdict), the mark and the words that name it while it is on, and
// the IFC-67 window exactly as it was after a switch there and back.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

#include "tests/common/form_rows.h"
#include "tests/common/shown_form.h"
#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"

using lumero::Formulation;

namespace {

const char kWords[] = "Vee omadused IAPWS-IF97 järgi";

struct FormulationOnTheWindow : ActiveForm<> {
    void TearDown() override { EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString(); }

    void pressCtrlShiftF(QWidget* focus) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QString copied() {
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        return QApplication::clipboard()->text();
    }
    // The result texts of the states: h and v at supply and return.
    std::array<lumero::controls::StaticText*, 4> stateResults() const {
        return {textNamed(*form, "HsTXT"), textNamed(*form, "VsTXT"), textNamed(*form, "HrTXT"),
                textNamed(*form, "VrTXT")};
    }
};

TEST_F(FormulationOnTheWindow, CtrlShiftFSwitchesTheWaterAndNamesIt) {
    EXPECT_TRUE(form->If97->isCheckable());
    EXPECT_FALSE(form->If97->isChecked());
    EXPECT_EQ(form->page().formulation(), Formulation::Ifc67);
    EXPECT_EQ(form->page().formulationName(), "IFC-67");
    EXPECT_FALSE(form->page().formulationMark()->isVisible());
    EXPECT_EQ(form->page().formulationMark()->text(), "");
    const auto ifc67 = resultCaptions(*form);
    const QString ifc67Copy = copied();

    pressCtrlShiftF(boxNamed(*form, "T1sis"));
    EXPECT_TRUE(form->If97->isChecked());
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70") << "the key reached the window, not the box";
    EXPECT_EQ(form->page().formulationName(), "IAPWS-IF97");
    const std::array<QString, lumero::kResultCount> if97{"Hs = 81,4776 kWh/t", "Vs = 1,02259 m³/t",
                                                         "Hr = 58,1939 kWh/t", "Vr = 1,01205 m³/t",
                                                         "Qe = 23,006 kW",     "-4,37 %"};
    EXPECT_EQ(resultCaptions(*form), if97);
    EXPECT_EQ(textNamed(*form, "QeTXT")->toolTip(), QString::fromUtf8("k = 1,15032 kWh/(m³·K) (Ret, IAPWS-IF97)"));
    for (const auto* text : stateResults()) EXPECT_EQ(text->toolTip(), QString::fromUtf8(kWords));
    const auto* mark = form->page().formulationMark();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), "IAPWS-IF97");
    EXPECT_EQ(mark->toolTip(), QString::fromUtf8(kWords));
    EXPECT_TRUE(form->rect().contains(mark->geometry())) << "small, and on the window";
    // The copy: the formulation's line after the flow point's, the results and k as shown.
    QString expected = ifc67Copy;
    expected.replace("S/R = Ret\n", QString::fromUtf8("S/R = Ret\nVee omadused: IAPWS-IF97\n"));
    for (std::size_t r = 0; r < lumero::kResultCount; ++r) expected.replace(ifc67[r] + u'\n', if97[r] + u'\n');
    expected.replace(QString::fromUtf8("k = 1,15083 kWh/(m³·K) (Ret)"),
                     QString::fromUtf8("k = 1,15032 kWh/(m³·K) (Ret, IAPWS-IF97)"));
    EXPECT_EQ(copied(), expected);

    // k at the supply pipe; the check over a period and back keeps the formulation.
    QTest::mouseClick(form->FR, Qt::LeftButton);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Qe = 22,769 kW");
    EXPECT_EQ(textNamed(*form, "QeTXT")->toolTip(), QString::fromUtf8("k = 1,13847 kWh/(m³·K) (Sup, IAPWS-IF97)"));
    form->PeriodCheck->trigger();
    EXPECT_EQ(textNamed(*form, "HsTXT")->text(), "Hs = 81,4776 kWh/t");
    form->PeriodCheck->trigger();
    EXPECT_EQ(form->page().formulation(), Formulation::If97);

    pressCtrlShiftF(form->Exit);
    EXPECT_FALSE(form->If97->isChecked());
    EXPECT_EQ(textNamed(*form, "HsTXT")->text(), "Hs = 81,4649 kWh/t");
    EXPECT_EQ(textNamed(*form, "QeTXT")->toolTip(), QString::fromUtf8("k = 1,13885 kWh/(m³·K) (Sup)"));
    for (const auto* text : stateResults()) EXPECT_EQ(text->toolTip(), "");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(mark->text(), "");
}

// The deviation moves by a few hundredths of a percent between the two, and a
// verdict on the edge of the meter's limit (±3,63 %) with it: 3,62 % by IFC-67,
// 3,67 % by IAPWS-IF97.
TEST_F(FormulationOnTheWindow, TheVerdictFollowsTheFormulation) {
    form->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
    boxNamed(*form, "Qsis")->setText("23,85");
    const QString limit = QString::fromUtf8("Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): ");
    EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), "3,62 %");
    EXPECT_TRUE(copied().endsWith(limit + QString::fromUtf8("hälve on piires\n")));
    form->If97->trigger();
    EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), "3,67 %");
    EXPECT_TRUE(copied().endsWith(limit + QString::fromUtf8("hälve on üle piiri\n")));
}

// A steam state is carried past the boiling line by either formulation and
// warned alike: the warning rests on the boiling line alone.
TEST_F(FormulationOnTheWindow, TheSteamWarningStaysAsItIs) {
    boxNamed(*form, "T1sis")->setText("143,7");
    const QString warning = named<lumero::controls::WarningMark>(*form, "SteamS")->Hint();
    const QString hs = textNamed(*form, "HsTXT")->text();
    EXPECT_TRUE(named<lumero::controls::WarningMark>(*form, "SteamS")->isVisible());
    form->If97->trigger();
    EXPECT_EQ(named<lumero::controls::WarningMark>(*form, "SteamS")->Hint(), warning);
    EXPECT_TRUE(named<lumero::controls::WarningMark>(*form, "SteamS")->isVisible());
    EXPECT_NE(textNamed(*form, "HsTXT")->text(), hs);
    EXPECT_TRUE(copied().endsWith(warning + u'\n'));
}

// Everything the IFC-67 window shows, says and copies, with a check of the
// user's own on it, is the same after IAPWS-IF97 and back: every control's
// text, hint, place and visibility, what a screen reader hears of it, the
// window's picture, the copy, and the figures to the bit.
TEST_F(FormulationOnTheWindow, ThereAndBackLeavesTheIfc67WindowExactlyAsItWas) {
    boxNamed(*form, "T1sis")->setText("90,5");
    boxNamed(*form, "Qsis")->setText("60");
    QTest::mouseClick(form->FR, Qt::LeftButton);
    form->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});

    struct Snapshot {
        QStringList controls;
        QImage picture;
        QString copy;
        lumero::HeatBalance figures;
    };
    const auto snapshot = [this] {
        Snapshot s;
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w);
            const auto* text = qobject_cast<const lumero::controls::StaticText*>(w);
            s.controls << w->objectName() + " | " + (text != nullptr ? text->text() : QString()) + " | " +
                              w->toolTip() + " | " + QString::number(w->isVisible()) + " | " + QString::number(w->x()) +
                              "," + QString::number(w->y()) + " " + QString::number(w->width()) + "x" +
                              QString::number(w->height()) + " | " +
                              (heard != nullptr
                                   ? heard->text(QAccessible::Name) + " | " + heard->text(QAccessible::Description)
                                   : QString());
        }
        s.picture = form->grab().toImage();
        s.copy = copied();
        s.figures = form->page().state();
        return s;
    };
    const Snapshot before = snapshot();
    form->If97->trigger();
    const Snapshot on = snapshot();
    EXPECT_NE(on.controls, before.controls);
    EXPECT_NE(on.picture, before.picture);
    form->If97->trigger();
    const Snapshot after = snapshot();
    EXPECT_EQ(after.controls, before.controls);
    EXPECT_TRUE(after.picture == before.picture);
    EXPECT_EQ(after.copy, before.copy);
    for (const auto member : {&lumero::HeatBalance::Hs, &lumero::HeatBalance::Vs, &lumero::HeatBalance::Hr,
                              &lumero::HeatBalance::Vr, &lumero::HeatBalance::Qe, &lumero::HeatBalance::Err})
        EXPECT_EQ(std::memcmp(&(after.figures.*member), &(before.figures.*member), 10), 0);
}

}  // namespace
