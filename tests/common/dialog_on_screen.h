#pragma once
// The meter dialog on a small screen, as the window tests on a real display
// server at 200 % see it: every field the keyboard reaches, by Tab from the
// first or by its label's letter, lies in the part of the fields in view while
// it has the focus; a refusal at the first field and at the last stands in
// view beside its field, and the buttons stay whole where they were. Where the
// dialog lies on the screen is each platform's test to say.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <set>

#include "ui/meter_dialog.h"

namespace lumero::dialog_on_screen {

// A widget's rectangle in the dialog's coordinates.
inline QRect inDialog(const QWidget* widget, const QWidget* dialog) {
    return {widget->mapTo(dialog, QPoint(0, 0)), widget->size()};
}

// The dialog opened as the window opens it, shown and with the keyboard, once
// it has fitted itself to the screen its frame is on.
inline ::testing::AssertionResult opened(MeterDialog& dialog) {
    dialog.open();
    if (!QTest::qWaitForWindowExposed(&dialog)) return ::testing::AssertionFailure() << "the dialog was not shown";
    // A Wayland client cannot ask for the keyboard: the compositor gives a new
    // dialog it.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog)) return ::testing::AssertionFailure() << "the dialog has no keyboard";
    }
    QTest::qWait(200);  // the frame's size, where the window system tells it
    return ::testing::AssertionSuccess();
}

// The window shown at 200 % on the 1280 x 1024 screen, 640 x 512 to Qt, and
// the dialog made for it opened, its fields too many for the screen's height.
inline void openAt200(QWidget& window, MeterDialog& dialog) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    ASSERT_EQ(window.screen()->availableGeometry().size(), QSize(640, 512));
    ASSERT_TRUE(opened(dialog));
    EXPECT_LT(dialog.Fields->viewport()->height(), dialog.Fields->widget()->height()) << "the fields should scroll";
}

// The buttons, each whole inside the dialog.
inline void expectButtonsWhole(const MeterDialog& dialog) {
    for (const QAbstractButton* button : dialog.Buttons->buttons()) {
        EXPECT_TRUE(dialog.rect().contains(inDialog(button, &dialog)))
            << button->text().toStdString() << " is not whole in the dialog";
    }
}

// The focus widget in view: inside the part of the fields the scroll area shows.
inline ::testing::AssertionResult focusInView(const MeterDialog& dialog) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return ::testing::AssertionFailure() << "no focus";
    const QRect view = inDialog(dialog.Fields->viewport(), &dialog);
    if (!view.contains(inDialog(focus, &dialog)))
        return ::testing::AssertionFailure() << focus->objectName().toStdString() << " is out of view";
    return ::testing::AssertionSuccess();
}

// Every field by Tab from the first (each enabled one once, then the buttons),
// and by its label's letter; each in view while it has the focus.
inline void expectEveryFieldReachable(MeterDialog& dialog) {
    const QList<QWidget*> fields = dialog.Fields->widget()->findChildren<QWidget*>();
    std::set<const QWidget*> expected;
    for (const QWidget* w : fields)
        if ((qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr) &&
            w->isEnabled())
            expected.insert(w);
    ASSERT_GE(expected.size(), 15U);

    dialog.Klass->setFocus();
    std::set<const QWidget*> tabbed;
    for (int presses = 0; presses < 40 && dialog.Fields->widget()->isAncestorOf(QApplication::focusWidget());
         ++presses) {
        EXPECT_TRUE(focusInView(dialog)) << "by Tab";
        tabbed.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(tabbed, expected) << "Tab does not reach every field once";

    for (const QLabel* label : dialog.Fields->widget()->findChildren<QLabel*>()) {
        if (label->buddy() == nullptr) continue;
        const qsizetype amp = label->text().indexOf(u'&');
        ASSERT_GE(amp, 0) << label->text().toStdString();
        const QChar letter = label->text().at(amp + 1).toUpper();
        QTest::keyClick(&dialog, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << label->text().toStdString();
        EXPECT_TRUE(focusInView(dialog)) << "by " << label->text().toStdString();
    }
}

// Refusals at the last field and at the first (the first wrong field is
// named, from the top): the field and its message in view, the buttons where
// they were and whole; `onScreen` checks the dialog's place after each.
template <class Check>
void expectRefusalsInView(MeterDialog& dialog, Check onScreen) {
    // The buttons keep their place at the dialog's foot.
    const int underButtons = dialog.height() - inDialog(dialog.Buttons, &dialog).bottom();
    const std::pair<QLineEdit*, const char*> refused[] = {{dialog.SammV, "-1"}, {dialog.Qp, "x"}};
    for (const auto& [field, keys] : refused) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(dialog.Message->isVisible()) << "no refusal";
        ASSERT_TRUE(dialog.isVisible());
        QTest::qWait(200);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_TRUE(focusInView(dialog));
        const QRect view = inDialog(dialog.Fields->viewport(), &dialog);
        EXPECT_TRUE(view.contains(inDialog(dialog.Message, &dialog))) << "the message is out of view";
        EXPECT_EQ(dialog.height() - inDialog(dialog.Buttons, &dialog).bottom(), underButtons);
        expectButtonsWhole(dialog);
        onScreen();
    }
}

}  // namespace lumero::dialog_on_screen
