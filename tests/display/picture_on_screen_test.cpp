// "Vea pilt" on a real X server without a window manager, opened from the
// window by its shortcut under real key input (XTest, by xdotool): it opens
// beside the window, a click on the window takes the keys back, and its copy,
// read back from the X clipboard as another program reads it, is the picture
// the X server shows, pixel for pixel, at the screen's resolution. The program
// runs unscaled and at twice the scale (QT_SCALE_FACTOR, see CMakeLists.txt).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>
#include <optional>

#include "tests/common/on_screen.h"
#include "ui/check_page.h"
#include "ui/error_picture.h"
#include "ui/form1.h"

namespace {

using lumero::ErrorPicture;
using lumero::TForm1;
using namespace lumero::on_screen;

// Where the X server has a window, in its pixels.
std::optional<QRect> onServer(const QWidget& w) {
    QString shell;
    if (!xdotool({"getwindowgeometry", "--shell", QString::number(w.winId())}, &shell)) return std::nullopt;
    std::optional<int> x, y, width, height;
    for (const QString& line : shell.split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X=")) x = value.toInt();
        if (line.startsWith("Y=")) y = value.toInt();
        if (line.startsWith("WIDTH=")) width = value.toInt();
        if (line.startsWith("HEIGHT=")) height = value.toInt();
    }
    if (!x || !y || !width || !height) return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

ErrorPicture* shownPicture() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* picture = qobject_cast<ErrorPicture*>(w); picture && picture->isVisible()) return picture;
    return nullptr;
}

class PictureOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
        // A click on the window's bare surface gives it the keys, then its
        // shortcut opens the picture, which takes them.
        ASSERT_TRUE(clickOnWindow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, kWaitMs));
        ASSERT_TRUE(xdotool({"key", "ctrl+shift+g"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicture() != nullptr; }, kWaitMs)) << "no picture";
        picture = shownPicture();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picture));
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->isActiveWindow(); }, kWaitMs)) << "it took no keys";
    }

    void TearDown() override { (void)xdotool({"mouseup", "1"}); }

    ::testing::AssertionResult clickOnWindow() {
        const std::optional<QRect> at = onServer(*form);
        if (!at) return ::testing::AssertionFailure() << "the window is not on the server";
        const QPoint bare = at->topLeft() + (QPointF(100, 60) * ratio).toPoint();
        // Beside it first: a move with --sync waits until the pointer has moved.
        auto ok = xdotool(QStringList{"mousemove"} + num(bare + QPoint(2, 0)));
        if (!ok) return ok;
        return xdotool(QStringList{"mousemove", "--sync"} + num(bare) + QStringList{"click", "1"});
    }

    qreal ratio = 1;
    std::unique_ptr<TForm1> form;
    ErrorPicture* picture = nullptr;
};

// On a screen with room (1280 x 1024 unscaled) the picture opens off the
// window, within the screen.
TEST_F(PictureOnScreen, OpensBesideTheWindow) {
    const std::optional<QRect> window = onServer(*form), shown = onServer(*picture);
    ASSERT_TRUE(window && shown);
    EXPECT_FALSE(shown->intersects(*window)) << shown->x() << "," << shown->y() << " " << shown->width() << "x"
                                             << shown->height();
    EXPECT_TRUE(QRect(QPoint(), QGuiApplication::primaryScreen()->size() * ratio).contains(*shown));
}

// A click on the window brings it the keys back from the picture: Escape then
// leaves the picture open.
TEST_F(PictureOnScreen, AClickOnTheWindowTakesTheKeysBack) {
    ASSERT_TRUE(clickOnWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, kWaitMs)) << "the picture kept the keys";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    QTest::qWait(300);
    EXPECT_TRUE(picture->isVisible());
}

// Ctrl+C in the picture: another program reads a PNG from the clipboard that
// is the window's pixels on the X server, at 96 dots per inch times the scale.
TEST_F(PictureOnScreen, ItsCopyIsThePictureOnTheScreenAtTheScreensResolution) {
    QApplication::clipboard()->clear();
    ASSERT_TRUE(xdotool({"key", "ctrl+c"}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::clipboard()->image().isNull(); }, kWaitMs))
        << "the key copied nothing";
    // The program serves the clipboard from its event loop while xclip reads.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, kWaitMs));
    QImage copied;
    ASSERT_TRUE(copied.loadFromData(xclip.readAllStandardOutput(), "PNG")) << "no image on the clipboard";
    copied = copied.convertToFormat(QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(96 * ratio / 0.0254));
    EXPECT_EQ(copied.dotsPerMeterX(), dotsPerMetre);
    EXPECT_EQ(copied.dotsPerMeterY(), dotsPerMetre);
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(picture->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), shown.size());
    EXPECT_EQ(copied.size(), (QSizeF(picture->size()) * ratio).toSize());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differ += copied.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels unlike the screen's";
}

}  // namespace
