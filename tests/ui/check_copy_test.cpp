// Copying the check: the menu of a right click on the bare window or a result
// text, the shortcut from any control, the block it copies, and the boxes' own
// menu without the Ctrl shortcuts their key filter drops. With meter data, the
// verdict's line after the results.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "tests/common/shown_form.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/form1.h"

using lumero::TForm1;

namespace {

const QString kStartUpCheck = QString::fromUtf8(
    "Ts = 70 °C\n"
    "Ps = 4 bar\n"
    "Tr = 50 °C\n"
    "Pr = 2 bar\n"
    "G = 1 m³/h\n"
    "Q = 22 kW\n"
    "S/R = Ret\n"
    "Hs = 81,4649 kWh/t\n"
    "Vs = 1,02268 m³/t\n"
    "Hr = 58,1714 kWh/t\n"
    "Vr = 1,01203 m³/t\n"
    "Qe = 23,017 kW\n"
    "-4,42 %\n"
    "k = 1,15083 kWh/(m³·K) (Ret)\n");

struct CheckCopy : ActiveForm<> {
    void SetUp() override {
        ActiveForm::SetUp();
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EXPECT_TRUE(reports.texts.isEmpty());
    }

    // Opens the menu of a right click at `at` in the window, as the platform
    // asks the control under the pointer for it.
    QMenu* rightClick(QPoint at) {
        QWidget* under = form->childAt(at);
        if (under == nullptr) under = form.get();
        QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(form.get(), at), form->mapToGlobal(at));
        QApplication::sendEvent(under, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The entries of that menu, if any; the menu is closed again.
    QStringList menuAt(QPoint at) {
        QMenu* menu = rightClick(at);
        QStringList entries;
        if (menu == nullptr) return entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) entries << action->text();
        menu->close();
        return entries;
    }
};

TEST_F(CheckCopy, RightClickOnTheBareWindowOrAResultTextCopiesTheWholeCheck) {
    const QStringList checkMenu{"K&opeeri tulemused",
                                QString::fromUtf8("Arv&esti andmed…"),
                                "Vea p&ilt",
                                "Perioo&di kontroll",
                                "IAPWS-I&F97",
                                "Li&sa punkt",
                                QString::fromUtf8("Pu&nktide protokoll…")};
    EXPECT_EQ(menuAt(QPoint(420, 170)), checkMenu);                                // bare window
    EXPECT_EQ(menuAt(textNamed(*form, "HsTXT")->geometry().center()), checkMenu);  // result texts
    EXPECT_EQ(menuAt(textNamed(*form, "ErrTXT")->geometry().center()), checkMenu);
    const QStringList boxMenu = menuAt(boxNamed(*form, "Gsis")->geometry().center());
    EXPECT_GT(boxMenu.size(), 1) << "the box keeps its own edit menu";
    EXPECT_TRUE(boxMenu.contains("K&opeeri tulemused"));
    EXPECT_EQ(boxMenu.mid(boxMenu.size() - checkMenu.size()), checkMenu) << "the window's entries at its end";
    EXPECT_TRUE(menuAt(form->Exit->geometry().center()).isEmpty());

    QMenu* menu = rightClick(QPoint(420, 170));
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), kStartUpCheck);
}

TEST_F(CheckCopy, ShortcutCopiesTheCheckAsShownWhereverTheFocusIs) {
    QTest::mouseClick(form->FR, Qt::LeftButton);
    boxNamed(*form, "Qsis")->setText("22,5");
    QString expected = kStartUpCheck;
    expected.replace("Q = 22 kW", "Q = 22,5 kW");
    expected.replace("S/R = Ret", "S/R = Sup");
    expected.replace("k = 1,15083 kWh/(m³·K) (Ret)", "k = 1,13885 kWh/(m³·K) (Sup)");
    expected.replace("Qe = 23,017 kW\n-4,42 %",
                     textNamed(*form, "QeTXT")->text() + "\n" + textNamed(*form, "ErrTXT")->text());
    ASSERT_NE(expected, kStartUpCheck);

    for (QWidget* focus : {static_cast<QWidget*>(boxNamed(*form, "T1sis")), static_cast<QWidget*>(form->Exit)}) {
        QApplication::clipboard()->clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), expected) << focus->objectName().toStdString();
    }
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70") << "the key reached the window, not the box";
}

// A state that is steam adds its warning as a last line, once however many
// marks show it; the lines above stay as they are.
TEST_F(CheckCopy, EndsWithAWarningLineForEachStateThatIsSteam) {
    const QString supply = QString::fromUtf8("Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar\n");
    const QString ret = QString::fromUtf8("Aur: Tr on üle keemistemperatuuri 99,60 °C rõhul 1 bar\n");
    const auto copied = [this] {
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        return QApplication::clipboard()->text();
    };
    const auto shown = [this](QString check) {
        check.replace("Ts = 70 °C", "Ts = " + boxNamed(*form, "T1sis")->text() + " °C");
        check.replace("Pr = 2 bar", "Pr = " + boxNamed(*form, "P2sis")->text() + " bar");
        check.replace("k = 1,15083 kWh/(m³·K) (Ret)", textNamed(*form, "QeTXT")->toolTip());
        check.replace(
            "Hs = 81,4649 kWh/t\nVs = 1,02268 m³/t\nHr = 58,1714 kWh/t\nVr = 1,01203 m³/t\nQe = 23,017 kW\n-4,42 %",
            [&] {
                const auto captions = resultCaptions(*form);
                return QStringList(captions.begin(), captions.end()).join(u'\n');
            }());
        return check;
    };

    boxNamed(*form, "T1sis")->setText("143,7");
    EXPECT_EQ(copied(), shown(kStartUpCheck) + supply);
    // k rests on both states as Qe does, and is said not to hold on steam.
    EXPECT_TRUE(textNamed(*form, "QeTXT")->toolTip().startsWith("k = "))
        << textNamed(*form, "QeTXT")->toolTip().toStdString();
    EXPECT_TRUE(textNamed(*form, "QeTXT")->toolTip().endsWith(" (Ret); aur, k ei kehti"))
        << textNamed(*form, "QeTXT")->toolTip().toStdString();
    boxNamed(*form, "P2sis")->setText("1");
    boxNamed(*form, "T2sis")->setText("99,7");
    EXPECT_EQ(copied(), shown(kStartUpCheck).replace("Tr = 50", "Tr = 99,7") + supply + ret);
    boxNamed(*form, "T1sis")->setText("70");
    boxNamed(*form, "T2sis")->setText("50");
    boxNamed(*form, "P2sis")->setText("2");
    EXPECT_EQ(copied(), kStartUpCheck);
}

// The heat coefficient k follows the flow point, and where Ts = Tr there is
// none: its line says so where k stands.
TEST_F(CheckCopy, HeatCoefficientLineFollowsTheFlowPointAndSaysWhereThereIsNone) {
    // The copied line that speaks of k, right after the deviation's.
    const auto copiedK = [this] {
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        const qsizetype deviation = lines.indexOf(textNamed(*form, "ErrTXT")->text());
        return deviation < 0 ? QString() : lines.value(deviation + 1);
    };
    EXPECT_EQ(copiedK(), QString::fromUtf8("k = 1,15083 kWh/(m³·K) (Ret)"));
    form->FRClick(form->FR);
    EXPECT_EQ(copiedK(), QString::fromUtf8("k = 1,13885 kWh/(m³·K) (Sup)"));
    EXPECT_EQ(textNamed(*form, "QeTXT")->toolTip(), QString::fromUtf8("k = 1,13885 kWh/(m³·K) (Sup)"));
    boxNamed(*form, "T2sis")->setText("70");
    EXPECT_EQ(copiedK(), QString::fromUtf8("k puudub: Ts = Tr"));
    EXPECT_EQ(textNamed(*form, "QeTXT")->toolTip(), QString::fromUtf8("k puudub: Ts = Tr"));
}

// The warning line writes the pressure as its box and the line above show it
// ("4,0" after a step there and back) and a boiling temperature below the
// temperature it calls above it, also a hair beside the boiling line.
TEST_F(CheckCopy, WarningLineAgreesWithTheLinesAbove) {
    boxNamed(*form, "P1sis")->setFocus();
    QTest::keyClick(boxNamed(*form, "P1sis"), Qt::Key_Up);
    QTest::keyClick(boxNamed(*form, "P1sis"), Qt::Key_Down);
    ASSERT_EQ(boxNamed(*form, "P1sis")->text(), "4,0");
    const struct {
        const char *t, *p, *warning;
    } table[] = {
        {"143,7", nullptr, "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4,0 bar"},
        {"130", "2,7", "Aur: Ts on üle keemistemperatuuri 129,96 °C rõhul 2,7 bar"},
        {"129,97", "2,7", "Aur: Ts on üle keemistemperatuuri 129,96 °C rõhul 2,7 bar"},
        {"143,7", "4,005", "Aur: Ts on üle keemistemperatuuri 143,65 °C rõhul 4,005 bar"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.t);
        if (row.p != nullptr) boxNamed(*form, "P1sis")->setText(row.p);
        boxNamed(*form, "T1sis")->setText(row.t);
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], QStringLiteral("Ts = %1 °C").arg(row.t));
        EXPECT_EQ(lines[1], QStringLiteral("Ps = %1 bar").arg(boxNamed(*form, "P1sis")->text()));
        EXPECT_EQ(lines[lines.size() - 2], QString::fromUtf8(row.warning));
        EXPECT_EQ(lines.last(), "");
    }
}

// The key filter drops Ctrl+Z, X, C, V and A, so the box's menu names no such
// keys; its entries still select, copy, paste and undo, and it offers the
// check copy.
TEST_F(CheckCopy, BoxMenuShowsNoDroppedShortcutsAndItsEntriesWork) {
    lumero::controls::EditBox* box = boxNamed(*form, "Gsis");
    const auto run = [box](const QString& name) {
        std::unique_ptr<QMenu> menu(box->contextMenu());  // built afresh, as each opening is
        for (QAction* action : menu->actions()) {
            if (action->text().remove(u'&') != name) continue;
            EXPECT_TRUE(action->isEnabled()) << name.toStdString();
            action->trigger();
            return;
        }
        ADD_FAILURE() << "no entry " << name.toStdString();
    };

    std::unique_ptr<QMenu> menu(box->contextMenu());
    EXPECT_TRUE(menu->actions().contains(form->CopyCheck));
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action == form->CopyCheck || action == form->EnterMeterData ||
            action == form->ShowPicture || action == form->PeriodCheck || action == form->If97 ||
            action == form->AddPoint || action == form->ShowReport)
            continue;
        EXPECT_FALSE(action->text().contains(u'\t')) << action->text().toStdString();
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    }

    run("Select All");
    run("Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "1");
    QApplication::clipboard()->setText("2,5");
    run("Paste");  // over the selection
    EXPECT_EQ(box->text(), "2,5");
    EXPECT_EQ(form->page().state().G, 2.5L);
    run("Undo");
    EXPECT_EQ(box->text(), "1");
}

// Shift+F10, for keyboards without a Menu key, opens what the Menu key's
// request opens for the focused control of the keyboard order (the window
// hands that to the focused control, at a box's text cursor): a box's own
// menu with the window's entries there; the verdict mark and the buttons
// pass it as their right click does.
TEST_F(CheckCopy, ShiftF10OpensTheFocusedControlsMenuAsTheMenuKeyDoes) {
    const auto entries = [](const QMenu* menu) {
        QStringList texts;
        if (menu != nullptr)
            for (const QAction* action : menu->actions()) texts << action->text();
        return texts;
    };
    const auto opened = [&] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QStringList texts = entries(menu);
        if (menu != nullptr) menu->close();
        return std::make_pair(texts, menu != nullptr ? menu->pos() : QPoint());
    };
    const auto byMenuKey = [&](QWidget* focus) {
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &request);
        return opened().first;
    };
    form->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
    std::vector<QWidget*> keyboardOrder;
    for (lumero::controls::EditBox* box : inputBoxes(*form)) keyboardOrder.push_back(box);
    keyboardOrder.push_back(form->page().verdictMark());
    keyboardOrder.push_back(form->FR);
    keyboardOrder.push_back(form->Exit);
    for (QWidget* focus : keyboardOrder) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        const auto [menu, where] = opened();
        EXPECT_EQ(menu, byMenuKey(focus));
        if (auto* box = qobject_cast<lumero::controls::EditBox*>(focus)) {
            EXPECT_EQ(menu, entries(std::unique_ptr<QMenu>(box->contextMenu()).get()));
            EXPECT_TRUE(box->geometry().contains(form->mapFromGlobal(where))) << "at the box's text cursor";
        }
    }
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70") << "nothing typed into a box";
}

}  // namespace
