// The meter dialog at 200 % (QT_SCALE_FACTOR=2, set before the application
// starts) on the 1280 x 1024 screen, 640 x 512 to Qt: the dialog and its
// buttons lie within the screen as the X server has it, every field is reached
// by the keyboard in view, and a refusal leaves all that so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <optional>

#include "tests/common/dialog_on_screen.h"
#include "tests/common/on_screen.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"

namespace {

using lumero::MeterDialog;
using lumero::TForm1;
using namespace lumero::on_screen;
using namespace lumero::dialog_on_screen;

// The dialog's window as the X server has it, in device pixels.
std::optional<QRect> windowOnScreen(const QWidget& w) {
    QString shell;
    if (!xdotool({"getwindowgeometry", "--shell", QString::number(w.winId())}, &shell)) return std::nullopt;
    QRect at;
    for (const QString& line : shell.split('\n')) {
        if (line.startsWith("X=")) at.moveLeft(line.mid(2).toInt());
        if (line.startsWith("Y=")) at.moveTop(line.mid(2).toInt());
        if (line.startsWith("WIDTH=")) at.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT=")) at.setHeight(line.mid(7).toInt());
    }
    return at;
}

// Within the screen: the frame in Qt's pixels within the available area, the
// window in the X server's pixels within its screen, and each button's
// rectangle on the screen within it.
void expectOnTheScreen(const MeterDialog& dialog) {
    const QRect room = dialog.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(dialog.frameGeometry())) << "the dialog reaches past the screen";
    const std::optional<QRect> window = windowOnScreen(dialog);
    ASSERT_TRUE(window);
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(*window))
        << "the X window at " << window->x() << ", " << window->y() << " is " << window->width() << " x "
        << window->height();
    for (const QAbstractButton* button : dialog.Buttons->buttons())
        EXPECT_TRUE(room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << button->text().toStdString() << " is off the screen";
}

TEST(DialogAt200, LiesWithinTheScreenWithEveryFieldReachableAlsoWithARefusal) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TForm1 form;
    MeterDialog dialog(std::nullopt, &form);
    ASSERT_NO_FATAL_FAILURE(openAt200(form, dialog));
    expectOnTheScreen(dialog);
    expectButtonsWhole(dialog);
    expectEveryFieldReachable(dialog);
    expectRefusalsInView(dialog, [&] { expectOnTheScreen(dialog); });
    dialog.reject();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
