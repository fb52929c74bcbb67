// The window as a client of a real Wayland compositor: its elliptic outline over the
// desktop, the drag by the handle, a spinner step and the error box, all under real
// pointer and key input.
//
// The compositor is weston in a window covering a private X server: the screen is taken
// from that X server, and the pointer and the keys go in through it (XTest, by xdotool),
// so they reach the program the way a user's do, through the compositor. A client cannot
// learn where its window is on a Wayland screen; the tests find it on the screenshot by
// the colour of one band, which no other pixel of the window or the desktop has.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/common/form_rows.h"
#include "tests/common/on_screen.h"
#include "tests/common/x_screen.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"
#include "ui/error_picture.h"
#include "ui/form1.h"

namespace {

using lumero::TForm1;
using namespace lumero::on_screen;

// The desktop's colour (scripts/with-weston), a colour that no band has (the bands'
// green is always 0).
const QColor kDesktop(0, 160, 0);

::testing::AssertionResult pointerTo(QPoint p) { return xdotool(QStringList{"mousemove"} + num(p)); }

// Where the window's top-left corner is on the screenshot: the first pixel of band 105
// is the row's leftmost pixel in the ellipse, pixel (1, 105).
std::optional<QPoint> windowOn(const QImage& screen) {
    const QRgb key = band(105).rgb();
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (line[x] == key) return QPoint(x - 1, y - 105);
        }
    }
    return std::nullopt;
}

class WindowOnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // The compositor follows the X pointer's moves from where its own pointer is;
        // in the corner both agree from then on.
        ASSERT_TRUE(pointerTo({0, 0}));
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->installEventFilter(&formPresses);
        form->MOV->installEventFilter(&handlePresses);
        // Exposed is not yet shown: wait until the compositor shows the window over its
        // desktop. Where it opens is the compositor's choice.
        std::optional<QPoint> at;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QImage shot = screen.grab();
                at = windowOn(shot);
                return at && shot.pixelColor(*at + kBareSpot) == band(kBareSpot.y()) &&
                       shot.pixelColor(shot.width() - 1, shot.height() - 1) == kDesktop;
            },
            kWaitMs);
        ASSERT_TRUE(shown) << "the window never appeared on the desktop";
        origin = *at;
        RecordProperty("origin", QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y()).toStdString());
        // The pointer waits in the screen's corner farthest from the window.
        const QImage shot = screen.grab();
        rest = QPoint(origin.x() + 275 < shot.width() / 2 ? shot.width() - 1 : 0,
                      origin.y() + 105 < shot.height() / 2 ? shot.height() - 1 : 0);
        ASSERT_TRUE(pointerTo(rest));
    }

    void TearDown() override {
        for (const char* button : {"1", "2", "3"}) (void)xdotool({"mouseup", button});
    }

    // A left click on the window's bare surface, and the wait until it has arrived: the
    // compositor and the program handle the pointer in order, so every pointer event
    // sent before it has been handled by then.
    ::testing::AssertionResult settle() {
        const int before = formPresses.presses;
        const std::optional<QPoint> at = windowOn(screen.grab());
        if (!at) return ::testing::AssertionFailure() << "the window is not on the screen";
        auto ok = xdotool(QStringList{"mousemove"} + num(*at + kBareSpot) + QStringList{"click", "1"});
        if (!ok) return ok;
        if (!QTest::qWaitFor([&] { return formPresses.presses > before; }, kWaitMs))
            return ::testing::AssertionFailure() << "the window never saw the settling click";
        return pointerTo(rest);
    }

    static inline const QPoint kBareSpot{100, 60};  // inside the ellipse, no control there
    XScreen screen;
    PressCounter formPresses;
    PressCounter handlePresses;
    std::unique_ptr<TForm1> form;
    QPoint origin;  // the window's top-left corner on the screen after it opened
    QPoint rest;    // where the pointer waits, away from the window
};

TEST_F(WindowOnWayland, ShowsTheBandsInsideTheEllipseAndTheDesktopOutsideIt) {
    const QImage shot = screen.grab();
    auto at = [&](int x, int y) { return shot.pixelColor(origin + QPoint(x, y)).name(); };
    const QString below = kDesktop.name();

    // A column that no control covers, as near the middle as there is one.
    const std::optional<int> column = freeColumn(*form);
    ASSERT_TRUE(column) << "every column of the window has a control in it";
    expectColumn(at, *column, 0, 209, below);

    // The ellipse's extreme pixels, and the window rectangle's corners outside it.
    expectPixels(at,
                 {{275, 0, false},
                  {275, 1, true},
                  {275, 209, true},
                  {0, 105, false},
                  {549, 105, true},
                  {0, 0, false},
                  {549, 0, false},
                  {0, 209, false},
                  {549, 209, false},
                  {30, 20, false}},
                 below);

    // The outline shapes the input as well: a click in a corner does not reach the window.
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + num(origin + QPoint(8, 8)) + QStringList{"click", "1"}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(formPresses.presses, 1) << "the corner click reached the window";
}

// One drag: a press with a button at a point of the window, a move by a travel in two
// steps, the release.
struct DragCase {
    const char* name;
    bool onHandle;  // the press is on the handle, or else on the bare surface
    int button;     // X button number: 1 left, 2 middle, 3 right
    bool moves;     // whether the window follows the travel
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class Dragging : public WindowOnWayland, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Dragging, MovesTheWindowByTheTravelOnlyByALeftDragOfTheHandle) {
    const DragCase& c = GetParam();
    const QPoint start = origin + (c.onHandle ? form->MOV->geometry().center() : kBareSpot);
    // Towards the middle of the screen, so that the pointer stays on it.
    const QImage before = screen.grab();
    const QPoint travel(origin.x() + 275 < before.width() / 2 ? 70 : -70,
                        origin.y() + 105 < before.height() / 2 ? 45 : -45);

    ASSERT_TRUE(pointerTo(start));
    ASSERT_TRUE(xdotool({"mousedown", QString::number(c.button)}));
    // The compositor takes over the drag only while the button is down, on the program's
    // request in answer to the press: the pointer moves once the press has been handled
    // and the request sent, as a hand is never faster than that.
    PressCounter& pressed = c.onHandle ? handlePresses : formPresses;
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.presses == 1; }, kWaitMs)) << "the press never arrived";
    QTest::qWait(50);
    ASSERT_TRUE(pointerTo(start + travel / 2));
    ASSERT_TRUE(pointerTo(start + travel));
    ASSERT_TRUE(xdotool({"mouseup", QString::number(c.button)}));
    ASSERT_TRUE(pointerTo(rest));

    const QPoint expected = origin + (c.moves ? travel : QPoint());
    std::optional<QPoint> now;
    (void)QTest::qWaitFor([&] { return (now = windowOn(screen.grab())) == expected; }, kWaitMs);
    // The window takes the pointer again afterwards, and stays where it is.
    ASSERT_TRUE(settle());
    now = windowOn(screen.grab());
    ASSERT_TRUE(now) << "the window is not on the screen";
    EXPECT_EQ(*now - origin, expected - origin) << "moved by " << (*now - origin).x() << ", " << (*now - origin).y();
    EXPECT_EQ(formPresses.presses, c.onHandle ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Handle, Dragging,
                         ::testing::Values(DragCase{"LeftDrag", true, 1, true}, DragCase{"RightDrag", true, 3, false},
                                           DragCase{"MiddleDrag", true, 2, false},
                                           DragCase{"LeftDragOnTheBareSurface", false, 1, false}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// The six result texts.
std::vector<QString> results(const TForm1& form) {
    const auto captions = resultCaptions(form);
    return {captions.begin(), captions.end()};
}

TEST_F(WindowOnWayland, AShortClickOnASpinnerArrowStepsItsBoxAndTheResultsFollow) {
    const auto before = results(*form);
    // The hover over the box reveals its spinner.
    ASSERT_TRUE(pointerTo(origin + QPoint(100, 120)));  // Qsis
    ASSERT_TRUE(pointerTo(origin + QPoint(103, 121)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spinnerNamed(*form, "QM")->isVisible(); }, kWaitMs));

    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + num(origin + QPoint(137, 117)) +
                        QStringList{"click", "1"}));  // the upper arrow of QM
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxNamed(*form, "Qsis")->text() == QStringLiteral("22,01"); }, kWaitMs))
        << "Qsis shows " << boxNamed(*form, "Qsis")->text().toStdString();
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), QStringLiteral("22,01"));
    EXPECT_FALSE(spinnerNamed(*form, "QM")->isHeld());

    // The results are those of a window that was given the new value directly.
    TForm1 reference;
    boxNamed(reference, "Qsis")->setText(QStringLiteral("22,01"));
    EXPECT_EQ(results(*form), results(reference));
    EXPECT_NE(results(*form), before);
}

TEST_F(WindowOnWayland, AnUnreadableTextBringsUpTheErrorBox) {
    // Into the power box by the pointer, then two more commas typed at its end.
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + num(origin + boxNamed(*form, "Qsis")->geometry().center()) +
                        QStringList{"click", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxNamed(*form, "Qsis")->hasFocus(); }, kWaitMs));
    ASSERT_TRUE(xdotool({"key", "End"}));
    const QImage withoutBox = screen.grab();

    // The box is modal: the keys' handler waits in it until it is closed, so it is looked
    // at and closed from inside its own event loop.
    QString text;
    int boxPixels = 0;
    bool closed = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || closed || !box->isVisible()) return;
        // On the screen: a new area in the box's own colour, at least the box's size less
        // its texts and button.
        const QImage shot = screen.grab();
        const QRgb face = box->palette().color(QPalette::Window).rgb();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                count += shot.pixel(x, y) == face && withoutBox.pixel(x, y) != face;
            }
        }
        if (count < box->width() * box->height() / 2) return;
        boxPixels = count;
        text = box->text();
        closed = true;
        (void)xdotool({"key", "Return"});
    });
    watch.start();
    ASSERT_TRUE(xdotool({"type", "--delay", "50", ",5,"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !QApplication::activeModalWidget(); }, kWaitMs))
        << "no error box came up, or it did not close";
    watch.stop();
    EXPECT_EQ(text, QStringLiteral("'22,5,' is not a valid floating point value."));
    EXPECT_GT(boxPixels, 0);
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), QStringLiteral("22,5,"));
}

// "Vea pilt", opened by its shortcut, takes the keyboard; a click on the window takes
// it back, so that Escape then leaves the picture open. (weston gives a click on a
// window to the last window the compositor was told belongs to it, so the picture
// belongs to none.) weston places each window it maps at a random spot: the picture is
// opened until it leaves a spot of the window's bare surface uncovered for the click.
TEST_F(WindowOnWayland, AClickOnTheWindowTakesTheKeyboardBackFromThePicture) {
    form->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
    ASSERT_TRUE(settle());
    lumero::ErrorPicture* picture = nullptr;
    const auto opened = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<lumero::ErrorPicture*>(w); p && p->isVisible()) picture = p;
        return picture != nullptr && picture->isVisible() && picture->isActiveWindow();
    };
    std::optional<QPoint> bare;
    for (int attempt = 0; attempt < 10 && !bare; ++attempt) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, kWaitMs)) << "the window has no keyboard";
        ASSERT_TRUE(xdotool({"key", "ctrl+shift+g"}));
        ASSERT_TRUE(QTest::qWaitFor(opened, kWaitMs)) << "the picture did not open with the keyboard";
        QTest::qWait(500);  // its first frames on the screen
        const QImage shot = screen.grab();
        for (const QPoint spot : {kBareSpot, QPoint(395, 30), QPoint(395, 105), QPoint(395, 180), QPoint(470, 150)})
            if (!bare && shot.pixelColor(origin + spot) == band(spot.y())) bare = origin + spot;
        if (!bare) {
            ASSERT_TRUE(xdotool({"key", "Escape"}));
        }
    }
    ASSERT_TRUE(bare) << "the picture covered the window's bare surface every time";
    EXPECT_EQ(picture->windowHandle()->transientParent(), nullptr);
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + num(*bare) + QStringList{"click", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, kWaitMs)) << "the picture kept the keyboard";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    QTest::qWait(300);
    EXPECT_TRUE(picture->isVisible());
}

// The error box when the window is not active: another client has the keyboard when a
// box reads unreadable text (as when a screen reader writes into a box). The box still
// belongs to the window, opens over it where the compositor places dialogs over their
// parent, and takes the keyboard: the key closes it.
class ErrorBoxWhileInactive : public WindowOnWayland, public ::testing::WithParamInterface<const char*> {};

TEST_P(ErrorBoxWhileInactive, BelongsToTheWindowTakesTheKeyboardAndTheKeyClosesIt) {
    // Another client takes the keyboard from the window.
    // The compositor gives a new window the keyboard; a click on it gives it back.
    if (!QTest::qWaitFor([&] { return form->isActiveWindow(); }, 500)) {
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + num(origin + kBareSpot) + QStringList{"click", "1"}));
        ASSERT_TRUE(pointerTo(rest));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, kWaitMs))
        << "the window never had the keyboard";
    QProcess other;
    other.start(QStringLiteral("weston-flower"), {});
    ASSERT_TRUE(other.waitForStarted(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == nullptr; }, kWaitMs))
        << "the other client never took the keyboard";
    // It takes the keyboard again as it draws its first frames: let it finish opening.
    QTest::qWait(500);
    const QImage withoutBox = screen.grab();

    QWidget* owner = nullptr;
    QWindow* transientParent = nullptr;  // what the compositor is told the box belongs to
    bool active = false;
    QRect place;  // the box's face on the screen
    bool closed = false;
    QString text;
    bool givenUp = false;
    QElapsedTimer since;
    since.start();
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || closed) return;
        // The box waits for a key that will not come: close it, or the test waits with it.
        if (since.elapsed() > kWaitMs) {
            owner = box->parentWidget();
            std::cerr << "gave up: active " << box->isActiveWindow() << " focus "
                      << (QApplication::focusWindow() != nullptr) << "\n";
            screen.grab().save("/tmp/gaveup.png");
            givenUp = closed = true;
            box->reject();
            return;
        }
        if (!box->isVisible() || !box->isActiveWindow()) return;
        const QImage shot = screen.grab();
        const QRgb face = box->palette().color(QPalette::Window).rgb();
        QRect found;
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) == face && withoutBox.pixel(x, y) != face) {
                    found |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        if (count < box->width() * box->height() / 2) return;
        owner = box->parentWidget();
        transientParent = box->windowHandle()->transientParent();
        active = box->isActiveWindow();
        place = found;
        text = box->text();
        closed = true;
        (void)xdotool({"key", GetParam()});
    });
    watch.start();
    QTimer::singleShot(0, boxNamed(*form, "Qsis"), [&] { boxNamed(*form, "Qsis")->setText(QStringLiteral("1,2,3")); });
    const bool done = QTest::qWaitFor([&] { return closed && !QApplication::activeModalWidget(); }, kWaitMs);
    watch.stop();
    other.terminate();
    other.waitForFinished(kWaitMs);
    ASSERT_TRUE(done) << "no error box came up, or the key did not close it";
    EXPECT_FALSE(givenUp) << "the box never had the keyboard and was seen on the screen";
    EXPECT_EQ(owner, form.get());
    EXPECT_EQ(transientParent, form->windowHandle());
    EXPECT_TRUE(active);
    EXPECT_EQ(text, QStringLiteral("'1,2,3' is not a valid floating point value."));
    // weston places every new window, dialogs too, at a random spot of the screen: where
    // the box opened is recorded, not checked.
    RecordProperty("box", QStringLiteral("%1,%2 %3x%4")
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Keys, ErrorBoxWhileInactive, ::testing::Values("Return", "KP_Enter", "space"));

}  // namespace
