// "Vea pilt" drawn: the envelope, its bands, the check's point and bar found
// where the figures put them, in the states a check can be in; its copy; and
// the verdict mark as a door: activated by click, Enter and Space, reached by
// Tab, drawn as a ring of its own and heard as a button.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "calc/verdict.h"
#include "tests/common/contrast.h"
#include "ui/accessibility.h"
#include "ui/controls/verdict_mark.h"
#include "ui/error_picture.h"
#include "ui/verdict_text.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::ErrorPicture;
using lumero::Extended;
using lumero::MeterData;
using lumero::PlotMapping;
using lumero::Verdict;
using lumero::controls::VerdictMark;
using Sign = lumero::controls::VerdictMark::Sign;

namespace {

bool alike(const QColor& a, const QColor& b, int tolerance = 30) { return colourDistance(a, b) < tolerance; }
bool dark(const QColor& c) { return c.red() + c.green() + c.blue() < 3 * 70; }

// Whether a pixel of the column x within `rows` rows of y passes.
bool foundNear(const QImage& image, double x, double y, int rows, const std::function<bool(const QColor&)>& passes) {
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    for (int dy = -rows; dy <= rows; ++dy)
        if (passes(image.pixelColor(px, py + dy))) return true;
    return false;
}

// Pixels of a colour in the square of side 2 r round (x, y).
int countNear(const QImage& image, double x, double y, int r, const QColor& colour) {
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) n += alike(image.pixelColor(int(x) + dx, int(y) + dy), colour);
    return n;
}

// The start-up check: G 1 m³/h, 70/50 °C, Qe 23,0165 kW, deviation -4,42 %.
constexpr CheckFigures kStart{.G = 1, .T1 = 70, .T2 = 50, .Qe = 23.0165479015L, .Err = -4.4165958590L, .steam = false};

MeterData meter(AccuracyClass cls, const std::function<void(MeterData&)>& change = {}) {
    MeterData m{cls, 1.5L, 3};
    if (change) change(m);
    return m;
}
CheckFigures check(const std::function<void(CheckFigures&)>& change) {
    CheckFigures c = kStart;
    change(c);
    return c;
}

// A state of the check as the window would hand it to the picture.
struct PictureState {
    const char* name;
    MeterData meter;
    CheckFigures check;
    std::optional<Sign> point;  // the point's sign; none: no point
    bool envelope;              // the limit over the flow is drawn
};

const PictureState kStates[] = {
    {"within, qi and qs given", meter(AccuracyClass::Two, [](MeterData& m) { m.qi = 0.015L, m.qs = 3; }),
     check([](CheckFigures& c) { c.Err = 2.1L; }), Sign::Within, true},
    {"outside", meter(AccuracyClass::Two, [](MeterData& m) { m.uG = 0.5L; }), kStart, Sign::Outside, true},
    {"inconclusive", meter(AccuracyClass::Two, [](MeterData& m) { m.uG = 1.5L; }),
     check([](CheckFigures& c) { c.Err = 3.0L; }), Sign::Inconclusive, true},
    {"2 E, class 3", meter(AccuracyClass::Three, [](MeterData& m) { m.limit = lumero::Limit::TwiceE, m.uG = 2; }),
     check([](CheckFigures& c) { c.Err = 6.0L; }), Sign::Within, true},
    {"no verdict: G below qi", meter(AccuracyClass::Two, [](MeterData& m) { m.qi = 1.2L, m.qs = 3; }), kStart,
     std::nullopt, true},
    {"no verdict: Δθ below Δθmin", meter(AccuracyClass::Two), check([](CheckFigures& c) { c.T1 = 52; }), std::nullopt,
     false},
};

// The flow below which the flow sensor's error is capped at 5 %: where
// base + perRatio · qp/q reaches it.
double kinkFlow(const MeterData& m) {
    const double base[] = {1, 2, 3}, perRatio[] = {0.01, 0.02, 0.05};
    const int i = static_cast<int>(m.accuracyClass) - 1;
    return perRatio[i] * static_cast<double>(m.qp) / (5 - base[i]);
}

TEST(ErrorPicture, DrawsTheFiguresWhereTheyLie) {
    for (const PictureState& state : kStates) {
        SCOPED_TRACE(state.name);
        const Verdict verdict = lumero::judge(state.meter, state.check);
        ASSERT_EQ(verdict.error.none.has_value(), !state.point.has_value());
        if (state.point) {
            ASSERT_EQ(lumero::verdictSign(verdict), *state.point);
        }
        ErrorPicture picture;
        picture.setCheck(state.meter, state.check, verdict);
        const QImage image = picture.picture(1);
        ASSERT_EQ(image.size(), picture.size());
        const PlotMapping& plot = picture.errorPlot();
        const MeterData& m = state.meter;
        const double qp = static_cast<double>(m.qp);

        // The log axis: qi … qs, or qp/100 … 2 qp, to the edges; their
        // geometric middle in the middle.
        const double qLeft = m.qi ? static_cast<double>(*m.qi) : qp / 100;
        const double qRight = m.qs ? static_cast<double>(*m.qs) : 2 * qp;
        EXPECT_NEAR(plot.x(qLeft), plot.area.left(), 0.01);
        EXPECT_NEAR(plot.x(qRight), plot.area.right(), 0.01);
        EXPECT_NEAR(plot.x(std::sqrt(qLeft * qRight)), plot.area.center().x(), 0.01);

        EXPECT_EQ(picture.accessibleDescription(), lumero::verdictText(m, verdict));

        // The envelope ±L at qp, a line: dark on it, not a few pixels off it.
        const auto limit = [&](double q) { return static_cast<double>(*lumero::limitAt(m, q, verdict.dTheta)); };
        const double xp = plot.x(qp) + 3;  // beside qp's own dashed line
        const double u = static_cast<double>(
            verdict.uncertainty.value_or(lumero::uncertaintyAt(m, state.check, verdict.dTheta).value_or(0)));
        if (!state.envelope) {
            EXPECT_FALSE(lumero::limitAt(m, qp, verdict.dTheta));
            for (int y = int(plot.area.top()) + 2; y < plot.area.bottom() - 2; ++y)
                EXPECT_FALSE(dark(image.pixelColor(int(xp), y))) << "a line at row " << y;
        } else {
            const double L = limit(qp);
            for (const double side : {1.0, -1.0}) {
                EXPECT_TRUE(foundNear(image, xp, plot.y(side * L), 1, dark)) << "envelope at " << side * L;
                EXPECT_FALSE(dark(image.pixelColor(int(xp), int(plot.y(side * L) + 6))));
                EXPECT_FALSE(dark(image.pixelColor(int(xp), int(plot.y(side * L) - 6))));
            }
            // The bands: within inside L − U, inconclusive from L − U to
            // L + U (with a U), the ground beyond.
            const auto shade = [&](const QColor& c) { return [c](const QColor& pixel) { return alike(pixel, c); }; };
            for (const double side : {1.0, -1.0}) {
                EXPECT_TRUE(foundNear(image, xp, plot.y(side * (L - u) / 2), 1, shade(ErrorPicture::withinShade())));
                if (u > 0) {
                    EXPECT_TRUE(
                        foundNear(image, xp, plot.y(side * (L - u / 2)), 1, shade(ErrorPicture::inconclusiveShade())));
                }
                EXPECT_TRUE(foundNear(image, xp, plot.y(side * (L + u)) - side * 5, 1, shade(Qt::white)));
            }
            // The cap's kink, where it lies on the axis: L flat below it,
            // falling above it.
            const double kink = kinkFlow(m);
            if (kink > qLeft * 1.5) {
                EXPECT_EQ(limit(kink / 1.4), limit(kink));
                EXPECT_GT(plot.y(limit(kink * 1.4)) - plot.y(limit(kink)), 3);
                for (const double q : {kink / 1.4, kink, kink * 1.4})
                    EXPECT_TRUE(foundNear(image, plot.x(q), plot.y(limit(q)), 1, dark)) << "at q " << q;
            }
        }

        // The point at (G, d) in the outcome's colour, with its bar's ends
        // at d ± U; no point without a verdict.
        const double x = plot.x(static_cast<double>(state.check.G));
        const double d = static_cast<double>(state.check.Err);
        if (!state.point) {
            for (const Sign sign : {Sign::Within, Sign::Outside, Sign::Inconclusive})
                EXPECT_EQ(countNear(image, plot.area.center().x(), plot.area.center().y(),
                                    int(plot.area.height() / 2) - 1, QColor::fromRgb(VerdictMark::fill(sign))),
                          0);
            continue;
        }
        const QColor colour = QColor::fromRgb(VerdictMark::fill(*state.point));
        EXPECT_GE(countNear(image, x, plot.y(d), 4, colour), 20);
        if (u > 0) {
            for (const double end : {d + u, d - u}) {
                EXPECT_TRUE(foundNear(image, x + 4, plot.y(end), 1, [&](const QColor& c) { return alike(c, colour); }))
                    << "the bar's end at " << end;
                const double beyond = plot.y(end) + (end > d ? -4 : 4);
                EXPECT_FALSE(alike(image.pixelColor(int(x), int(beyond)), colour)) << "the bar goes on past " << end;
            }
        }
    }
}

// A point beyond the plot stands inside its edge, with an arrow from it to
// the edge and its figure beside it: below the plot, and right of qs.
TEST(ErrorPicture, APointBeyondThePlotStandsAtItsEdge) {
    const MeterData m = meter(AccuracyClass::Two, [](MeterData& d) { d.uG = 1; });
    const struct {
        const char* what;
        CheckFigures check;
        Sign sign;
        bool below;  // else right of the plot
    } table[] = {
        {"far below", check([](CheckFigures& c) { c.Err = -48.2L; }), Sign::Outside, true},
        {"right of 2 qp", check([](CheckFigures& c) { c.G = 5, c.Err = 1.5L; }), Sign::Within, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const Verdict verdict = lumero::judge(m, row.check);
        ASSERT_EQ(lumero::verdictSign(verdict), row.sign);
        ErrorPicture picture;
        picture.setCheck(m, row.check, verdict);
        const QImage image = picture.picture(1);
        const PlotMapping& plot = picture.errorPlot();
        const QColor colour = QColor::fromRgb(VerdictMark::fill(row.sign));
        const double x = row.below ? plot.x(static_cast<double>(row.check.G)) : plot.area.right();
        const double y = row.below ? plot.area.bottom() : plot.y(static_cast<double>(row.check.Err));
        // The arrow along the last pixels before the edge.
        int arrow = 0;
        for (int along = 2; along <= 12; ++along)
            for (int across = -3; across <= 3; ++across)
                arrow += alike(row.below ? image.pixelColor(int(x) + across, int(y) - along)
                                         : image.pixelColor(int(x) - along, int(y) + across),
                               colour);
        EXPECT_GE(arrow, 15);
        // The badge inside the edge, within 40 pixels of it.
        int badge = 0;
        for (int along = 14; along <= 40; ++along)
            badge = std::max(badge, row.below ? countNear(image, x, y - along, 4, colour)
                                              : countNear(image, x - along, y, 4, colour));
        EXPECT_GE(badge, 20);
        // The figure, written in the outcome's colour beside the badge.
        int figure = 0;
        for (int dx = 12; dx < 160; ++dx)
            for (int dy = -8; dy <= 8; ++dy)
                figure += alike(image.pixelColor(int(x) - dx, int(y) - (row.below ? 26 : 0) + dy), colour);
        EXPECT_GE(figure, 40);
    }
}

// The limit over Δθ beside it: at the check's flow, from Δθmin to Δθmax (10
// Δθmin where not given), the line at L(Δθ) where the check's Δθ is marked.
TEST(ErrorPicture, DrawsTheLimitOverTheTemperatureDifference) {
    for (const std::optional<Extended> dtMax : {std::optional<Extended>{}, std::optional<Extended>{60}}) {
        const MeterData m = meter(AccuracyClass::Two, [&](MeterData& d) { d.dtMax = dtMax; });
        ErrorPicture picture;
        picture.setCheck(m, kStart, lumero::judge(m, kStart));
        const QImage image = picture.picture(1);
        const PlotMapping& plot = picture.limitPlot();
        EXPECT_EQ(plot.left, 3);
        EXPECT_EQ(plot.right, dtMax ? 60 : 30);
        // Away from the dashed line of the check's Δθ of 20 K.
        for (const double dTheta : {4.0, 10.0, 0.9 * plot.right}) {
            const double L = static_cast<double>(*lumero::limitAt(m, kStart.G, dTheta));
            EXPECT_TRUE(foundNear(image, plot.x(dTheta), plot.y(L), 2, dark)) << "Δθ " << dTheta;
        }
    }
}

// The picture is a window of its own, not modal; Ctrl+C and its menu's
// "Kopeeri pilt" copy it in device pixels; Escape closes it.
TEST(ErrorPicture, CopiesItselfAndClosesWithEscape) {
    const MeterData m = meter(AccuracyClass::Two);
    ErrorPicture picture;
    picture.setCheck(m, kStart, lumero::judge(m, kStart));
    EXPECT_EQ(picture.objectName(), "VeaPilt");
    EXPECT_EQ(picture.windowTitle(), "Vea pilt");
    EXPECT_TRUE(picture.isWindow());
    EXPECT_FALSE(picture.isModal());
    picture.show();
    QApplication::setActiveWindow(&picture);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picture));

    const QSize devicePixels = (QSizeF(picture.size()) * picture.devicePixelRatioF()).toSize();
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    QTest::keyClick(&picture, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboard.image();
    EXPECT_EQ(copied.size(), devicePixels);
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              picture.picture(picture.devicePixelRatioF()).convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(picture.contextMenuPolicy(), Qt::ActionsContextMenu);
    // Its own menu's entry, found by its text.
    QAction* copy = nullptr;
    for (QAction* action : picture.actions())
        if (action->text() == "Kopeeri pilt") copy = action;
    ASSERT_NE(copy, nullptr);
    clipboard.clear();
    copy->trigger();
    EXPECT_EQ(clipboard.image().size(), devicePixels);

    QTest::keyClick(&picture, Qt::Key_Escape);
    EXPECT_FALSE(picture.isVisible());
}

// At a ratio of 2 the picture has twice the pixels and its lines are drawn in
// them: the envelope as thin in device pixels as at 1, not doubled.
TEST(ErrorPicture, IsCrispAtRatioTwo) {
    const MeterData m = meter(AccuracyClass::Two);
    ErrorPicture picture;
    const Verdict verdict = lumero::judge(m, kStart);
    picture.setCheck(m, kStart, verdict);
    const QImage image = picture.picture(2);
    ASSERT_EQ(image.size(), picture.size() * 2);
    const PlotMapping& plot = picture.errorPlot();
    const double L = static_cast<double>(*lumero::limitAt(m, m.qp, verdict.dTheta));
    const int x = static_cast<int>(2 * (plot.x(static_cast<double>(m.qp)) + 3));
    const int y = static_cast<int>(2 * plot.y(L));
    int rows = 0;
    for (int dy = -8; dy <= 8; ++dy) rows += dark(image.pixelColor(x, y + dy));
    EXPECT_GE(rows, 1);
    EXPECT_LE(rows, 4);
}

// ---------------------------------------------------------------------------
// The door

// Activated by a click, Enter (either key) or Space while it has the focus,
// each once; not by another button or key. A mark with nothing to do is no Tab
// stop and a click on it does nothing.
TEST(VerdictMarkDoor, ActivatesByClickEnterAndSpace) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* mark = new VerdictMark(&window);
    mark->move(0, 40);
    mark->SetVerdict(Sign::Door, "Otsuse saamiseks anna arvesti andmed");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(mark->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(mark, Qt::LeftButton);

    int activations = 0;
    mark->SetOnActivate([&] { ++activations; });
    EXPECT_EQ(mark->focusPolicy(), Qt::StrongFocus);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(mark->hasFocus()) << "reached by Tab after the box";
    const struct {
        const char* what;
        std::function<void()> act;
        int activates;
    } table[] = {
        {"click", [&] { QTest::mouseClick(mark, Qt::LeftButton); }, 1},
        {"Enter", [&] { QTest::keyClick(mark, Qt::Key_Return); }, 1},
        {"keypad Enter", [&] { QTest::keyClick(mark, Qt::Key_Enter, Qt::KeypadModifier); }, 1},
        {"Space", [&] { QTest::keyClick(mark, Qt::Key_Space); }, 1},
        {"right click", [&] { QTest::mouseClick(mark, Qt::RightButton); }, 0},
        {"Ctrl+Space", [&] { QTest::keyClick(mark, Qt::Key_Space, Qt::ControlModifier); }, 0},
        {"a letter", [&] { QTest::keyClick(mark, Qt::Key_A); }, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        activations = 0;
        row.act();
        EXPECT_EQ(activations, row.activates);
    }
    mark->SetOnActivate({});
    EXPECT_EQ(mark->focusPolicy(), Qt::NoFocus);
}

// A white ring with three white dots, the window's own ground showing inside
// it (the grey bar of no verdict fills it); its rim turns yellow with the
// focus.
TEST(VerdictMarkDoor, IsARingOnTheGroundWithThreeDots) {
    const int s = VerdictMark::kSize;
    const QColor ground(200, 0, 56), ink = QColor::fromRgb(VerdictMark::kInk);
    const auto drawn = [&](Sign sign, bool focused) {
        QImage image(s, s, QImage::Format_RGB32);
        image.fill(ground);
        QPainter p(&image);
        VerdictMark::paintBadge(p, QRectF(0, 0, s, s), sign, focused);
        return image;
    };
    const QImage door = drawn(Sign::Door, false);
    for (const QPoint at :
         {QPoint(s / 2, 0), QPoint(0, s / 2), QPoint(s - 1, s / 2), QPoint(5, 9), QPoint(8, 9), QPoint(12, 9)})
        EXPECT_TRUE(alike(door.pixelColor(at), ink)) << "ink at " << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(9, 5), QPoint(9, 13), QPoint(5, 6), QPoint(12, 12)})
        EXPECT_TRUE(alike(door.pixelColor(at), ground)) << "ground at " << at.x() << "," << at.y();
    EXPECT_FALSE(alike(drawn(Sign::Neutral, false).pixelColor(9, 4), ground));
    EXPECT_TRUE(alike(drawn(Sign::Door, true).pixelColor(s / 2, 0), QColor::fromRgb(VerdictMark::kFocusInk)));
}

// To assistive technology a mark that does something is a button named with
// its hint, whose press activates it; one that does nothing stays a text.
TEST(VerdictMarkDoor, IsHeardAsAButtonWithItsHint) {
    lumero::installAccessibleInterfaces();
    QWidget window;
    lumero::setAccessibleRole(&window, lumero::AccessibleRole::Window);
    auto* mark = new VerdictMark(&window);
    const QString hint = QString::fromUtf8("Otsuse saamiseks anna arvesti andmed: „Arvesti andmed…“ või Ctrl+Shift+A");
    mark->SetVerdict(Sign::Door, hint);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(mark);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->role(), QAccessible::StaticText);
    int activations = 0;
    mark->SetOnActivate([&] { ++activations; });
    EXPECT_EQ(heard->role(), QAccessible::Button);
    EXPECT_EQ(heard->text(QAccessible::Name), hint);
    QAccessibleActionInterface* actions = heard->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(activations, 1);
}

}  // namespace
