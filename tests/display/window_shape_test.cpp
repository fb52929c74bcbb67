// The window on a real X server: its elliptic outline and banded background as they
// appear on the screen, clicks outside the ellipse going to what lies below, and the
// drag by the handle.
//
// The pointer is driven through the X server itself (XTest, by xdotool), not by
// QTest's synthetic events: those are handed straight to a widget and would pass by the
// window's input shape, the server's pointer grab between press and release, and the
// stacking of the windows, which are exactly what these tests are about.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QRubberBand>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/common/contrast.h"
#include "tests/common/form_rows.h"
#include "tests/common/on_screen.h"
#include "ui/check_page.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"

namespace {

using lumero::TForm1;
using namespace lumero::on_screen;

// What lies below the window: a window filling the screen in a colour that no band has
// (the bands' green is always 0). It counts the presses that reach it.
class Backdrop : public QWidget {
public:
    static inline const QColor kColour{0, 160, 0};
    int presses = 0;

    Backdrop() : QWidget(nullptr, Qt::FramelessWindowHint) {
        QPalette palette;
        palette.setColor(QPalette::Window, kColour);
        setPalette(palette);
        setAutoFillBackground(true);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The screen as the X server holds it.
QImage grabScreen(const QRect& area) {
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QString pixelAt(QPoint p) { return grabScreen(QRect(p, QSize(1, 1))).pixelColor(0, 0).name(); }

// The visible moving frames: top-level rubber bands.
std::vector<QRubberBand*> frames() {
    std::vector<QRubberBand*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* band = qobject_cast<QRubberBand*>(w); band && band->isVisible()) found.push_back(band);
    }
    return found;
}

class WindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The pointer waits in a corner of the backdrop, away from the window.
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(kRestPoint)));
        backdrop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(windowOnScreen(&origin));
        // Exposed is not yet drawn: wait until the background is on the screen, that is
        // until a bare spot shows neither the backdrop nor the form's grey (the bands'
        // green is 0). Whether the bands are the right ones is for the tests to say.
        const bool painted = QTest::qWaitFor(
            [&] { return grabScreen(QRect(origin + kBareSpot, QSize(1, 1))).pixelColor(0, 0).green() == 0; }, kWaitMs);
        ASSERT_TRUE(painted) << "the window's background never reached the screen";
    }

    void TearDown() override {
        // Leave no button held for the next test, whatever happened.
        for (const char* button : {"1", "2", "3"}) (void)xdotool({"mouseup", button});
    }

    // Where the X server has the window's top-left corner.
    ::testing::AssertionResult windowOnScreen(QPoint* at) const {
        QString shell;
        auto ok = xdotool({"getwindowgeometry", "--shell", QString::number(form->winId())}, &shell);
        if (!ok) return ok;
        std::optional<int> x, y;
        for (const QString& line : shell.split('\n')) {
            if (line.startsWith("X=")) x = line.mid(2).toInt();
            if (line.startsWith("Y=")) y = line.mid(2).toInt();
        }
        if (!x || !y) return ::testing::AssertionFailure() << "no position in: " << shell.toStdString();
        *at = QPoint(*x, *y);
        return ::testing::AssertionSuccess();
    }

    // The pointer over Qsis, moved within it so that the hover is seen: its spinner QM shows.
    ::testing::AssertionResult hoverQsis() {
        const QPoint box = origin + QPoint(100, 120);
        for (const QPoint at : {box, box + QPoint(3, 1)}) {
            auto ok = xdotool(QStringList{"mousemove", "--sync"} + num(at));
            if (!ok) return ok;
        }
        if (!QTest::qWaitFor([&] { return spinnerNamed(*form, "QM")->isVisible(); }, kWaitMs))
            return ::testing::AssertionFailure() << "the hover over Qsis did not show its spinner";
        return ::testing::AssertionSuccess();
    }

    // A left click on the backdrop, away from everything, and the wait until it has
    // arrived: the server delivers in order, so every pointer event sent before it has
    // been handled by then.
    ::testing::AssertionResult settle() {
        const int before = backdrop.presses;
        auto ok = xdotool(QStringList{"mousemove", "--sync"} + num(kRestPoint) + QStringList{"click", "1"});
        if (!ok) return ok;
        if (!QTest::qWaitFor([&] { return backdrop.presses > before; }, kWaitMs))
            return ::testing::AssertionFailure() << "the backdrop never saw the settling click";
        return ::testing::AssertionSuccess();
    }

    static inline const QPoint kRestPoint{1270, 1015};
    static inline const QPoint kBareSpot{100, 60};  // inside the ellipse, no control there
    Backdrop backdrop;
    std::unique_ptr<TForm1> form;
    QPoint origin;  // the window's top-left corner on the screen after it opened
};

TEST_F(WindowOnScreen, ShowsTheBandsInsideTheEllipseAndTheScreenBelowOutsideIt) {
    const QImage screen = grabScreen(QRect(origin - QPoint(1, 1), QSize(552, 212)));
    auto at = [&](int x, int y) { return screen.pixelColor(x + 1, y + 1).name(); };
    const QString below = Backdrop::kColour.name();

    // A column that no control covers, as near the middle as there is one.
    const std::optional<int> column = freeColumn(*form);
    ASSERT_TRUE(column) << "every column of the window has a control in it";
    RecordProperty("column", *column);
    expectColumn(at, *column, -1, 210, below);

    // The ellipse's extreme pixels, and the window rectangle's corners outside it.
    expectPixels(at,
                 {{275, 0, false},
                  {275, 1, true},
                  {276, 1, true},
                  {275, 209, true},
                  {0, 105, false},
                  {1, 105, true},
                  {549, 105, true},
                  {0, 0, false},
                  {549, 0, false},
                  {0, 209, false},
                  {549, 209, false},
                  {30, 20, false}},
                 below);
}

// The steam marks on the screen: in the start-up state their places show the
// bands alone; with both states steam each shows a filled sign with a black
// exclamation mark, its fill at least 4.5 : 1 against every band it stands on,
// and its box's corners still the bands; liquid again, the bands alone.
TEST_F(WindowOnScreen, SteamMarksShowOnTheBandsOnlyWhileAStateIsSteam) {
    const lumero::controls::WarningMark* marks[] = {named<lumero::controls::WarningMark>(*form, "SteamS"),
                                                    named<lumero::controls::WarningMark>(*form, "SteamR"),
                                                    named<lumero::controls::WarningMark>(*form, "SteamQe")};
    const auto bandsOnly = [&](const QRect& place) {
        const QImage shot = grabScreen(place.translated(origin));
        int off = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) off += shot.pixelColor(x, y) != band(place.top() + y);
        return off;
    };
    for (const auto* mark : marks) EXPECT_EQ(bandsOnly(mark->geometry()), 0) << mark->objectName().toStdString();

    boxNamed(*form, "T1sis")->setText("143,7");
    boxNamed(*form, "T2sis")->setText("120,3");
    const QColor fill = QColor::fromRgb(lumero::controls::WarningMark::kFill);
    for (const auto* mark : marks) {
        SCOPED_TRACE(mark->objectName().toStdString());
        const QRect place = mark->geometry();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return grabScreen(QRect(origin + place.center() + QPoint(-4, 3), QSize(1, 1))).pixelColor(0, 0) == fill;
            },
            kWaitMs))
            << "the mark never reached the screen";
        const QImage shot = grabScreen(place.translated(origin));
        int filled = 0, black = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                filled += c == fill;
                black += c == Qt::black;
            }
            EXPECT_GE(contrast(fill, band(place.top() + y)), 4.5) << "row " << place.top() + y;
        }
        EXPECT_GE(filled, place.width() * place.height() / 3);
        EXPECT_GE(black, 12);
        for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0)})
            EXPECT_EQ(shot.pixelColor(corner), band(place.top() + corner.y()));
    }

    boxNamed(*form, "T1sis")->setText("70");
    boxNamed(*form, "T2sis")->setText("50");
    for (const auto* mark : marks) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return bandsOnly(mark->geometry()) == 0; }, kWaitMs))
            << mark->objectName().toStdString() << " stays on the screen";
    }
}

// The verdict mark on the screen: without meter data the door to them stands
// right of the deviation, a white ring on the bands themselves; with them a
// white-rimmed badge stands there, a few pixels after the caption's last ink and
// level with it, red with the start-up state's deviation outside its limit and
// green once it is within; the data forgotten, the door again.
TEST_F(WindowOnScreen, VerdictMarkStandsRightOfTheDeviationAndWithoutMeterDataIsTheDoor) {
    using lumero::controls::VerdictMark;
    // The room right of the deviation's caption, which sizes itself to its text.
    const auto room = [&] {
        const QRect caption = textNamed(*form, "ErrTXT")->geometry();
        return QRect(caption.right() + 1, caption.top(), 40, caption.height());
    };
    const auto offBands = [&] {
        const QRect r = room();
        const QImage shot = grabScreen(r.translated(origin));
        int off = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) off += shot.pixelColor(x, y) != band(r.top() + y);
        return off;
    };
    // The door: white ink, and the bands showing through it.
    const auto door = [&] {
        const QRect place = named<lumero::controls::VerdictMark>(*form, "VerdictErr")->geometry();
        if (!room().contains(place)) return false;
        const QImage shot = grabScreen(place.translated(origin));
        int light = 0, bands = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                light += std::min({c.red(), c.green(), c.blue()}) >= 200;
                bands += c == band(place.top() + y);
            }
        }
        return light >= 20 && bands >= shot.width() * shot.height() / 3;
    };
    EXPECT_TRUE(QTest::qWaitFor(door, kWaitMs)) << "the door without meter data";
    EXPECT_GT(offBands(), 0);

    const auto near = [](const QColor& a, QRgb b) {
        const QColor c = QColor::fromRgb(b);
        return colourDistance(a, c) < 24;
    };
    const auto expectBadge = [&](QRgb fill, const char* deviation) {
        SCOPED_TRACE(deviation);
        ASSERT_EQ(textNamed(*form, "ErrTXT")->text(), deviation);
        const QRect place = named<lumero::controls::VerdictMark>(*form, "VerdictErr")->geometry();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QPoint probe = origin + place.topLeft() + QPoint(9, 5);
                return near(grabScreen(QRect(probe, QSize(1, 1))).pixelColor(0, 0), fill);
            },
            kWaitMs))
            << "the mark never reached the screen";
        // Right of the caption, level with its middle.
        EXPECT_TRUE(room().contains(place)) << place.x() << "," << place.y();
        const QRect caption = textNamed(*form, "ErrTXT")->geometry();
        EXPECT_LE(std::abs(2 * place.y() + place.height() - 2 * caption.y() - caption.height()), 1);
        const QImage shot = grabScreen(place.translated(origin));
        // The fill, and the white of the rim and the sign (edges blended).
        int filled = 0, light = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                filled += near(c, fill);
                light += std::min({c.red(), c.green(), c.blue()}) >= 200;
            }
        }
        EXPECT_GE(filled, 80);
        EXPECT_GE(light, 40);
        // The bands show between the caption and the mark.
        const QImage gap = grabScreen(QRect(origin + QPoint(place.left() - 3, place.top()), QSize(3, place.height())));
        for (int y = 0; y < gap.height(); ++y)
            for (int x = 0; x < gap.width(); ++x)
                EXPECT_EQ(gap.pixelColor(x, y), band(place.top() + y)) << "column " << place.left() - 3 + x;
    };

    form->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
    expectBadge(VerdictMark::kOutsideFill, "-4,42 %");
    boxNamed(*form, "Qsis")->setText("23,5");
    expectBadge(VerdictMark::kWithinFill, "2,10 %");
    boxNamed(*form, "Gsis")->setText("0");  // no flow: no verdict on the deviation left from before
    expectBadge(VerdictMark::kNeutralFill, "2,10 %");

    form->page().setMeterData(std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor(door, kWaitMs)) << "the door again";
}

TEST_F(WindowOnScreen, AClickOutsideTheEllipseReachesTheWindowBelow) {
    PressCounter formPresses;
    form->installEventFilter(&formPresses);
    ASSERT_EQ(form->childAt(kBareSpot), nullptr);

    // In the window's rectangle but outside the ellipse: the backdrop gets the press.
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(origin + QPoint(8, 8)) + QStringList{"click", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return backdrop.presses == 1; }, kWaitMs));

    // Inside the ellipse on the bare surface: the window gets it.
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(origin + kBareSpot) + QStringList{"click", "1"}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(formPresses.presses, 1);
    EXPECT_EQ(backdrop.presses, 2);  // the corner click and the settling click
}

// The spinners under the real pointer: the hover reveals one, a double click on
// an arrow is two clicks, and an arrow held past the repeat delay keeps stepping.
TEST_F(WindowOnScreen, SpinnerArrowsStepUnderTheRealPointer) {
    const QPoint upper = origin + QPoint(137, 117);  // upper arrow of QM
    ASSERT_TRUE(hoverQsis());

    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(upper) +
                        QStringList{"click", "--repeat", "2", "--delay", "60", "1"}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), QStringLiteral("22,02"));

    // Held for about a second: the first repeat after 400 ms, then ten a second,
    // each step larger than the one before once the hold counter passes 2.
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(upper) + QStringList{"mousedown", "1"}));
    QTest::qWait(1000);
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    ASSERT_TRUE(settle());
    // At least one repeat with the counter past 2 (0,03 or more) and the release's
    // step of the same size or larger.
    EXPECT_GE(form->page().state().Q, 22.079L);
    EXPECT_EQ(spinnerNamed(*form, "QM")->Position(), 0);
    EXPECT_FALSE(named<lumero::controls::Timer>(*form, "Timer1")->Enabled());
}

// A hold that slides far off the arrow makes no steps while the pointer is away
// and steps again once it is back on the arrow.
TEST_F(WindowOnScreen, SpinnerHoldPausesWhileThePointerIsOffTheArrow) {
    const QPoint upper = origin + QPoint(137, 117);  // upper arrow of QM
    ASSERT_TRUE(hoverQsis());

    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(upper) + QStringList{"mousedown", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spinnerNamed(*form, "QM")->isHeld(); }, kWaitMs));
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(upper + QPoint(0, 270))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spinnerNamed(*form, "QM")->isRepeating(); }, kWaitMs));
    const QString away = boxNamed(*form, "Qsis")->text();
    QTest::qWait(1000);  // more than the delay before the first repeat and several repeats
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), away);

    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(upper)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxNamed(*form, "Qsis")->text() != away; }, kWaitMs));
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    ASSERT_TRUE(settle());
    EXPECT_GT(form->page().state().Q, 22.01L);
    EXPECT_EQ(spinnerNamed(*form, "QM")->Position(), 0);
}

// The pointer leaving the window straight from a box, with no move over the
// bare surface on the way: the box rests, its spinner hidden and its ground
// its row's again on the screen.
TEST_F(WindowOnScreen, ABoxRestsWhenThePointerLeavesTheWindowFromIt) {
    const QPoint ground = origin + QPoint(80, 130);  // Qsis, left of its text, under no spinner
    ASSERT_TRUE(hoverQsis());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixelAt(ground) == QColor(Qt::black).name(); }, kWaitMs))
        << "no hover look: " << pixelAt(ground).toStdString();
    // Off to the backdrop, not to the corner where the next test starts from
    // (a --sync move to where the pointer already is never ends).
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(kRestPoint - QPoint(40, 40))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !spinnerNamed(*form, "QM")->isVisible(); }, kWaitMs)) << "the spinner stays";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pixelAt(ground) == QColor(136, 0, 120).name(); }, kWaitMs))
        << "the box shows " << pixelAt(ground).toStdString();
}

// Shift+F10 and the Menu key open the same menu of the focused box, under
// real keys.
TEST_F(WindowOnScreen, ShiftF10AndTheMenuKeyOpenTheFocusedBoxsMenu) {
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(origin + QPoint(100, 90)) + QStringList{"click", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxNamed(*form, "Gsis")->hasFocus(); }, kWaitMs));
    const auto menuOf = [&](const char* key) {
        QStringList entries;
        EXPECT_TRUE(xdotool({"key", key}));
        QMenu* menu = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, kWaitMs);
        EXPECT_TRUE(opened) << "no menu on " << key;
        if (!opened) return entries;
        for (const QAction* action : menu->actions()) entries << action->text();
        EXPECT_TRUE(boxNamed(*form, "Gsis")->geometry().contains(form->mapFromGlobal(menu->pos()))) << "at the box on " << key;
        EXPECT_TRUE(xdotool({"key", "Escape"}));
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, kWaitMs));
        return entries;
    };
    const QStringList byMenuKey = menuOf("Menu");
    EXPECT_TRUE(byMenuKey.contains(QStringLiteral("K&opeeri tulemused")));
    EXPECT_EQ(menuOf("shift+F10"), byMenuKey);
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), QStringLiteral("1"));
}

// The real right click on the bare surface opens the menu, and its entry puts
// the check on the clipboard.
TEST_F(WindowOnScreen, RightClickMenuCopiesTheCheck) {
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(origin + kBareSpot) + QStringList{"click", "3"}));
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        },
        kWaitMs));
    const QAction* entry = menu->actions().value(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("K&opeeri tulemused"));
    const QPoint at = menu->mapToGlobal(menu->actionGeometry(menu->actions().front()).center());
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(at) + QStringList{"click", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == form->checkText(); }, kWaitMs));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Ts = 70 °C\n")));
}

// One pointer action in a drag: a press or release of a button, or a move of the pointer
// to the start point plus a travel.
struct Step {
    enum Kind { Press, Release, Move } kind;
    int button = 1;  // X button number: 1 left, 2 middle, 3 right
    QPoint travel{};
};

Step press(int button) { return {Step::Press, button, {}}; }
Step release(int button) { return {Step::Release, button, {}}; }
Step moveBy(int dx, int dy) { return {Step::Move, 0, {dx, dy}}; }

struct DragCase {
    const char* name;
    bool onHandle;  // the press is on the handle, or else on the bare surface
    std::vector<Step> steps;
    std::optional<QPoint> frameAt;  // the frame's travel before the last release; none: no frame
    QPoint moved;                   // how far the window has moved in the end
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class Dragging : public WindowOnScreen, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Dragging, MovesTheWindowOnlyByALeftDragOfTheHandle) {
    const DragCase& c = GetParam();
    ASSERT_EQ(form->childAt(kBareSpot), nullptr);
    const QPoint start = origin + (c.onHandle ? form->MOV->geometry().center() : kBareSpot);
    const QRect windowRect(origin, QSize(550, 210));
    ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(start)));

    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        const bool lastRelease = i + 1 == c.steps.size();
        if (step.kind == Step::Move) {
            ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + num(start + step.travel)));
        } else if (step.kind == Step::Press) {
            ASSERT_TRUE(xdotool({"mousedown", QString::number(step.button)}));
        } else {
            if (lastRelease && c.frameAt) {
                // The frame is the whole window rectangle at the pointer's travel, a
                // top-level window of its own, and visible on the screen.
                const QRect expected = windowRect.translated(*c.frameAt);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        const auto shown = frames();
                        return shown.size() == 1 && shown[0]->geometry() == expected;
                    },
                    kWaitMs))
                    << "no frame at " << expected.x() << ", " << expected.y();
                EXPECT_TRUE(frames()[0]->isWindow());
                const QPoint edge(expected.right(), expected.center().y());
                const bool drawn = QTest::qWaitFor(
                    [&] {
                        const QString p = pixelAt(edge);
                        return p == QColor(Qt::black).name() || p == QColor(Qt::white).name();
                    },
                    kWaitMs);
                EXPECT_TRUE(drawn) << "the frame's right edge is not on the screen";
            }
            ASSERT_TRUE(xdotool({"mouseup", QString::number(step.button)}));
        }
    }
    ASSERT_TRUE(settle());

    EXPECT_TRUE(frames().empty()) << "a frame is left on the screen";
    QPoint now;
    ASSERT_TRUE(windowOnScreen(&now));
    EXPECT_EQ(now - origin, c.moved) << "moved by " << (now - origin).x() << ", " << (now - origin).y();
    EXPECT_EQ(form->pos(), now);
}

// The handle sits at the top middle of the window, which opens in the middle of the
// 1280 x 1024 screen, so these travels keep the pointer on the screen.
INSTANTIATE_TEST_SUITE_P(
    Handle, Dragging,
    ::testing::Values(
        DragCase{
            "LeftDrag", true, {press(1), moveBy(10, 5), moveBy(40, 30), release(1)}, QPoint(40, 30), QPoint(40, 30)},
        DragCase{"LeftDragUpAndLeftOffTheScreen",
                 true,
                 {press(1), moveBy(-300, -200), moveBy(-600, -415), release(1)},
                 QPoint(-600, -415),
                 QPoint(-600, -415)},
        DragCase{"LeftDragBackToTheStart",
                 true,
                 {press(1), moveBy(40, 30), moveBy(0, 0), release(1)},
                 QPoint(0, 0),
                 QPoint(0, 0)},
        DragCase{"RightClickDuringLeftDrag",
                 true,
                 {press(1), moveBy(20, 10), press(3), release(3), moveBy(40, 30), release(1)},
                 QPoint(40, 30),
                 QPoint(40, 30)},
        DragCase{"RightDrag", true, {press(3), moveBy(40, 30), release(3)}, std::nullopt, QPoint(0, 0)},
        DragCase{"MiddleDrag", true, {press(2), moveBy(40, 30), release(2)}, std::nullopt, QPoint(0, 0)},
        DragCase{"DoubleClick", true, {press(1), release(1), press(1), release(1)}, QPoint(0, 0), QPoint(0, 0)},
        DragCase{
            "LeftDragOnTheBareSurface", false, {press(1), moveBy(40, 30), release(1)}, std::nullopt, QPoint(0, 0)}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

}  // namespace
