// The drag by the handle at 150 % scaling (QT_SCALE_FACTOR=1.5, set before the
// application starts). The X server's pointer and window positions are device
// pixels, a third more than Qt's: a drag of the handle by (dx, dy) of them moves
// the window by exactly that, odd travels included, and drags there and back
// leave it where it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

#include "tests/common/on_screen.h"
#include "ui/controls/image.h"
#include "ui/form1.h"

namespace {

using lumero::TForm1;
using namespace lumero::on_screen;

// Where the X server has the window's top-left corner, in device pixels.
std::optional<QPoint> windowOnScreen(const QWidget& w) {
    QString shell;
    if (!xdotool({"getwindowgeometry", "--shell", QString::number(w.winId())}, &shell)) return std::nullopt;
    std::optional<int> x, y;
    for (const QString& line : shell.split('\n')) {
        if (line.startsWith("X=")) x = line.mid(2).toInt();
        if (line.startsWith("Y=")) y = line.mid(2).toInt();
    }
    if (!x || !y) return std::nullopt;
    return QPoint(*x, *y);
}

TEST(ScaledDrag, MovesByTheTravelInDevicePixelsAndDragsBackReturnIt) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    auto form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->devicePixelRatioF(), 1.5);
    const std::optional<QPoint> origin = windowOnScreen(*form);
    ASSERT_TRUE(origin);
    // The handle's middle, in device pixels from the window's corner.
    const QPointF centre = QPointF(form->MOV->geometry().center()) * 1.5;
    const QPoint handle(static_cast<int>(centre.x()), static_cast<int>(centre.y()));

    // Three drags there and three back (where rounding through Qt's positions
    // lost a pixel each), then travels that no whole position of Qt's reaches.
    const QPoint travels[] = {{100, 50}, {100, 50}, {100, 50}, {-100, -50}, {-100, -50}, {-100, -50},
                              {1, 1},    {7, -3},   {-1, 0},   {-7, 2},     {0, 0}};
    QPoint at = *origin;
    for (const QPoint& travel : travels) {
        SCOPED_TRACE(QStringLiteral("from %1, %2 by %3, %4")
                         .arg(at.x())
                         .arg(at.y())
                         .arg(travel.x())
                         .arg(travel.y())
                         .toStdString());
        const QPoint press = at + handle;
        // Away first, to a corner of the screen: a --sync move to where the pointer
        // already is never ends.
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(QPoint(5, 5))));
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(press) + QStringList{"mousedown", "1"}));
        // By way of a detour, so that each --sync move goes somewhere.
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(press + QPoint(30, 17))));
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(press + travel) + QStringList{"mouseup", "1"}));
        const QPoint expected = at + travel;
        std::optional<QPoint> now;
        (void)QTest::qWaitFor([&] { return (now = windowOnScreen(*form)) == expected; }, kWaitMs);
        ASSERT_TRUE(now);
        ASSERT_EQ(*now, expected) << "at " << now->x() << ", " << now->y();
        at = *now;
        // Qt knows the place: its position is the device position scaled, rounded.
        const QPoint logical(static_cast<int>(std::lround(at.x() / 1.5)), static_cast<int>(std::lround(at.y() / 1.5)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->pos() == logical; }, kWaitMs))
            << form->pos().x() << ", " << form->pos().y();
    }
    EXPECT_EQ(at, *origin);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
