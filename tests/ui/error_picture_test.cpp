// "Vea pilt" drawn: the envelope, its bands, the check's point and bar found
// where the figures put them, in the states a check can be in; its title, the
// flow axis's figures, the report's points and the legend; its copy; where it
// opens beside the window; and the verdict mark as a door: activated by click,
// Enter and Space, reached by Tab, drawn as a ring of its own and heard as a
// button.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/number_text.h"
#include "calc/verdict.h"
#include "tests/common/contrast.h"
#include "ui/accessibility.h"
#include "ui/controls/verdict_mark.h"
#include "ui/check_page.h"
#include "ui/error_picture.h"
#include "ui/error_picture_placement.h"
#include "ui/form1.h"
#include "ui/verdict_text.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::ErrorPicture;
using lumero::Extended;
using lumero::MeterData;
using lumero::PicturePoint;
using lumero::PlotMapping;
using lumero::Verdict;
using lumero::picture_drawing::kAxisTitleHeight;
using lumero::picture_drawing::kFlowLabelsHeight;
using lumero::picture_drawing::kLegendKeyWidth;
using lumero::picture_drawing::kLegendRowHeight;
using lumero::picture_drawing::kPictureMargin;
using lumero::picture_drawing::kSmallPixels;
using lumero::picture_drawing::kTitlePixels;
using lumero::picture_drawing::LegendEntry;
using lumero::picture_drawing::LegendSymbol;
using lumero::controls::VerdictMark;
using Sign = lumero::controls::VerdictMark::Sign;

namespace {

bool alike(const QColor& a, const QColor& b, int tolerance = 30) { return colourDistance(a, b) < tolerance; }
bool dark(const QColor& c) { return c.red() + c.green() + c.blue() < 3 * 70; }
// A line's ink, where it may fall across two rows of pixels: far darker than
// any band.
bool inked(const QColor& c) { return c.lightness() < 140; }

// Whether a pixel of the column x within `rows` rows of y passes.
bool foundNear(const QImage& image, double x, double y, int rows, const std::function<bool(const QColor&)>& passes) {
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    for (int dy = -rows; dy <= rows; ++dy)
        if (passes(image.pixelColor(px, py + dy))) return true;
    return false;
}

// The verdict mark's fill for an outcome.
QColor outcomeColour(lumero::Outcome outcome) {
    switch (outcome) {
        case lumero::Outcome::Within:
            return QColor::fromRgb(VerdictMark::kWithinFill);
        case lumero::Outcome::Outside:
            return QColor::fromRgb(VerdictMark::kOutsideFill);
        case lumero::Outcome::Inconclusive:
            break;
    }
    return QColor::fromRgb(VerdictMark::kInconclusiveFill);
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
    const char* title;          // how the title starts
};

const PictureState kStates[] = {
    {"within, qi and qs given", meter(AccuracyClass::Two, [](MeterData& m) { m.qi = 0.015L, m.qs = 3; }),
     check([](CheckFigures& c) { c.Err = 2.1L; }), Sign::Within, true, "Hälve on piires"},
    {"outside", meter(AccuracyClass::Two, [](MeterData& m) { m.uG = 0.5L; }), kStart, Sign::Outside, true,
     "Hälve on üle piiri"},
    {"inconclusive", meter(AccuracyClass::Two, [](MeterData& m) { m.uG = 1.5L; }),
     check([](CheckFigures& c) { c.Err = 3.0L; }), Sign::Inconclusive, true, "Otsust ei saa teha"},
    {"2 E, class 3", meter(AccuracyClass::Three, [](MeterData& m) { m.limit = lumero::Limit::TwiceE, m.uG = 2; }),
     check([](CheckFigures& c) { c.Err = 6.0L; }), Sign::Within, true, "Hälve on piires"},
    {"no verdict: G below qi", meter(AccuracyClass::Two, [](MeterData& m) { m.qi = 1.2L, m.qs = 3; }), kStart,
     std::nullopt, true, "Otsust pole: G 1 m³/h on alla qi 1,2 m³/h"},
    {"no verdict: Δθ below Δθmin", meter(AccuracyClass::Two), check([](CheckFigures& c) { c.T1 = 52; }), std::nullopt,
     false, "Otsust pole: Δθ 2 K on alla Δθmin"},
    {"over a period too short for its steps",
     meter(AccuracyClass::Two, [](MeterData& m) { m.flowTime = 1, m.stepE = 1, m.stepV = 0.001L; }),
     check([](CheckFigures& c) { c.period = true, c.E = 22; }), Sign::Inconclusive, true, "Otsust ei saa teha"},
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
                EXPECT_TRUE(foundNear(image, xp, plot.y(side * L), 1, inked)) << "envelope at " << side * L;
                EXPECT_FALSE(dark(image.pixelColor(int(xp), int(plot.y(side * L) + 6))));
                EXPECT_FALSE(dark(image.pixelColor(int(xp), int(plot.y(side * L) - 6))));
            }
            // The bands: within inside L − U (none where U is not below L),
            // inconclusive from L − U to L + U (with a U), the ground beyond.
            const auto shade = [&](const QColor& c) { return [c](const QColor& pixel) { return alike(pixel, c); }; };
            for (const double side : {1.0, -1.0}) {
                EXPECT_EQ(foundNear(image, xp, plot.y(side * (L - u) / 2), 1, shade(ErrorPicture::withinShade())), u < L);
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
                    EXPECT_TRUE(foundNear(image, plot.x(q), plot.y(limit(q)), 1, inked)) << "at q " << q;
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

// The title is one line that starts with the outcome, in the verdict's own
// words; the rest of those words and the check's figures stand below it, and
// all of it above the plots' titles.
TEST(ErrorPicture, TheTitleIsOneLineThatStartsWithTheOutcome) {
    for (const PictureState& state : kStates) {
        SCOPED_TRACE(state.name);
        const Verdict verdict = lumero::judge(state.meter, state.check);
        ErrorPicture picture;
        picture.setCheck(state.meter, state.check, verdict);
        EXPECT_TRUE(picture.title().startsWith(QString::fromUtf8(state.title))) << picture.title().toStdString();
        const QFont titleFace = lumero::picture_drawing::pictureFont(picture.font(), kTitlePixels, true);
        EXPECT_LE(QFontMetricsF(titleFace).horizontalAdvance(picture.title()), picture.width() - 2 * kPictureMargin);
        // No word of the verdict's lost, and none but the title's said twice.
        const QString words = lumero::verdictText(state.meter, verdict);
        const QString shown = picture.title() + u' ' + picture.details();
        for (QString word : words.split(u' ')) {
            word.remove(QRegularExpression(QStringLiteral("^[(]|[):;,.]+$")));
            EXPECT_TRUE(shown.contains(word, Qt::CaseInsensitive)) << word.toStdString();
        }
        EXPECT_FALSE(picture.details().contains(picture.title(), Qt::CaseInsensitive));
        if (state.point) {
            EXPECT_TRUE(picture.figures().contains(QStringLiteral("hälve ") +
                                                   QString::fromStdString(lumero::FormatFloat("0.00", state.check.Err))));
        }
        // A blank band between the header's last line and the plots' titles.
        const QImage image = picture.picture(1);
        const double titles = picture.errorPlot().area.top() - kAxisTitleHeight;
        for (int y = int(titles) - 6; y < int(titles); ++y)
            for (int x = 0; x < image.width(); ++x) ASSERT_FALSE(dark(image.pixelColor(x, y))) << x << "," << y;
    }
}

// The flow axis: its ends and each decade have their figures, qp its name and
// figure (dashed up the plot), qi and qs their names where given; a decade's
// figure that would crowd a named one is left out.
TEST(ErrorPicture, LabelsTheFlowAxisAtItsEndsAndDecades) {
    const struct {
        const char* what;
        MeterData meter;
        std::vector<double> figures;  // where a figure stands
        std::vector<double> names;    // where a name stands
        std::vector<double> blank;    // where no figure stands
    } table[] = {
        {"qp 1,5 alone", meter(AccuracyClass::Two), {0.015, 0.1, 1, 1.5, 3}, {1.5}, {0.04, 0.4}},
        {"qi and qs", meter(AccuracyClass::Two, [](MeterData& m) { m.qi = 0.015L, m.qs = 3; }),
         {0.015, 0.1, 1, 1.5, 3}, {0.015, 1.5, 3}, {0.04, 0.4}},
        {"qp 40", meter(AccuracyClass::Two, [](MeterData& m) { m.qp = 40, m.qi = 0.4L, m.qs = 80; }),
         {0.4, 1, 10, 40, 80}, {0.4, 40, 80}, {2.5, 20}},
        {"a decade close to qp", meter(AccuracyClass::Two, [](MeterData& m) { m.qp = 1.1L; }), {0.011, 0.1, 1.1, 2.2},
         {1.1}, {0.03, 0.4}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        ErrorPicture picture;
        picture.setCheck(row.meter, kStart, lumero::judge(row.meter, kStart));
        const QImage image = picture.picture(1);
        const PlotMapping& plot = picture.errorPlot();
        const int namesTop = int(plot.area.bottom()) + 5, figuresTop = namesTop + kFlowLabelsHeight / 2 - 2;
        // Ink in a row of text within `half` columns of x, x's own column left out.
        const auto inkIn = [&](double at, int top, int half) {
            const int x = int(std::lround(plot.x(at)));
            int n = 0;
            for (int dx = -half; dx <= half; ++dx)
                for (int y = top; y < top + 12 && dx != 0; ++y) n += image.pixelColor(x + dx, y).lightness() < 200;
            return n;
        };
        for (const double q : row.figures) EXPECT_GE(inkIn(q, figuresTop, 6), 4) << "no figure at " << q;
        for (const double q : row.names) EXPECT_GE(inkIn(q, namesTop, 6), 4) << "no name at " << q;
        for (const double q : row.blank) EXPECT_EQ(inkIn(q, figuresTop, 3), 0) << "a figure at " << q;
    }
}

// A point beyond the plot is an arrow at the edge it lies beyond, in its
// outcome's colour and pointing that way, with the figures that lie beyond
// beside it; no badge and no bar stand inside the plot for it.
TEST(ErrorPicture, APointBeyondThePlotIsAnArrowAtItsEdge) {
    const MeterData m = meter(AccuracyClass::Two, [](MeterData& d) { d.uG = 1; });
    const struct {
        const char* what;
        CheckFigures check;
        Sign sign;
        bool below;  // else right of the plot
        const char* words;
    } table[] = {
        {"far below", check([](CheckFigures& c) { c.Err = -48.2L; }), Sign::Outside, true, "hälve -48,20 %"},
        {"right of 2 qp", check([](CheckFigures& c) { c.G = 5, c.Err = 1.5L; }), Sign::Within, false, "G 5 m³/h"},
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
        // Pixels of the colour `along` pixels inside the edge, within `across` of the line.
        const auto onLine = [&](int from, int to, int across, const QColor& c) {
            int n = 0;
            for (int along = from; along <= to; ++along)
                for (int side = -across; side <= across; ++side)
                    n += alike(row.below ? image.pixelColor(int(x) + side, int(y) - along)
                                         : image.pixelColor(int(x) - along, int(y) + side),
                               c);
            return n;
        };
        EXPECT_GE(onLine(1, 12, 4, colour), 25) << "the arrow's head at the edge";
        EXPECT_GE(onLine(16, 28, 1, colour), 12) << "its shaft";
        EXPECT_EQ(onLine(36, 90, 8, colour), 0) << "a badge or a bar inside the plot";
        // The figures beside the shaft towards the plot's middle, or above it,
        // in the colour darkened.
        const QRect words = !row.below                       ? QRect(int(x) - 160, int(y) - 30, 160, 24)
                            : x > plot.area.center().x() ? QRect(int(x) - 166, int(y) - 30, 160, 22)
                                                             : QRect(int(x) + 6, int(y) - 30, 160, 22);
        int ink = 0;
        for (int wy = words.top(); wy <= words.bottom(); ++wy)
            for (int wx = words.left(); wx <= words.right(); ++wx)
                ink += alike(image.pixelColor(wx, wy), colour.darker(115), 40);
        EXPECT_GE(ink, 40) << row.words;
        EXPECT_TRUE(picture.legend().back().symbol == LegendSymbol::Beyond);
    }
}

// The report's points beside the check: each in its outcome's colour at its
// flow and deviation, with its own ±L as a mark across its flow (not the
// envelope at the check's Δθ) and its name; one beyond the plot an arrow at
// the edge. The legend says which is the check and which a point.
TEST(ErrorPicture, DrawsTheReportsPointsEachWithItsOwnLimit) {
    const MeterData m = meter(AccuracyClass::Two, [](MeterData& d) { d.qi = 0.015L, d.qs = 3, d.uG = 0.5L; });
    const Verdict verdict = lumero::judge(m, kStart);
    const auto point = [&](Extended flow, Extended dTheta, Extended d, const char* label) {
        const Extended limit = *lumero::limitAt(m, flow, dTheta);
        const std::optional<Extended> u = lumero::checkUncertainty(m, dTheta);
        return PicturePoint{flow, dTheta, d, limit, u, lumero::outcomeShown(d, limit, u.value_or(0)), label};
    };
    std::vector<PicturePoint> points{point(1.2L, 3.5L, 1, "1"), point(0.15L, 8, -7, "2"), point(0.5L, 6, -60, "4")};
    points.insert(points.begin() + 2, point(0.03L, 40, points[0].limit, "3"));
    points[2].deviation = points[2].limit + 0.2L;
    points[2].outcome = lumero::outcomeShown(points[2].deviation, points[2].limit, *points[2].uncertainty);
    ASSERT_EQ(points[0].outcome, lumero::Outcome::Within);
    ASSERT_EQ(points[1].outcome, lumero::Outcome::Outside);
    ASSERT_EQ(points[2].outcome, lumero::Outcome::Inconclusive);

    ErrorPicture picture;
    picture.setCheck(m, kStart, verdict);
    picture.setReportPoints(points);
    const QImage image = picture.picture(1);
    const PlotMapping& plot = picture.errorPlot();
    for (const PicturePoint& p : points) {
        SCOPED_TRACE(p.label.toStdString());
        const QColor colour = outcomeColour(p.outcome);
        const double x = plot.x(static_cast<double>(p.flow)), d = static_cast<double>(p.deviation);
        const double limit = static_cast<double>(p.limit);
        // Its own limit, well apart from the envelope's at its flow.
        const double envelope = static_cast<double>(*lumero::limitAt(m, p.flow, verdict.dTheta));
        ASSERT_GT(std::fabs(plot.y(limit) - plot.y(envelope)), 4);
        for (const double side : {1.0, -1.0}) {
            if (std::fabs(plot.y(side * limit) - plot.y(d)) < 8) continue;  // under the point
            for (const double dx : {-5.0, 5.0})
                EXPECT_TRUE(foundNear(image, x + dx, plot.y(side * limit), 1,
                                      [&](const QColor& c) { return alike(c, colour.darker(120)); }))
                    << "the mark at " << side * limit;
        }
        if (plot.y(d) > plot.area.bottom()) {
            int arrow = 0;
            for (int up = 1; up <= 10; ++up)
                for (int dx = -3; dx <= 3; ++dx)
                    arrow += alike(image.pixelColor(int(x) + dx, int(plot.area.bottom()) - up), colour);
            EXPECT_GE(arrow, 15) << "an arrow at the bottom edge";
            continue;
        }
        EXPECT_GE(countNear(image, x, plot.y(d), 3, colour), 15) << "the point";
        int name = 0;
        for (int dy = -17; dy <= -5; ++dy)
            for (int dx = 7; dx <= 14; ++dx) name += dark(image.pixelColor(int(x) + dx, int(plot.y(d)) + dy));
        EXPECT_GE(name, 3) << "its name";
    }
    const auto& legend = picture.legend();
    EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const auto& e) { return e.symbol == LegendSymbol::CheckPoint; }));
    EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const auto& e) { return e.symbol == LegendSymbol::ReportPoint; }));

    // Without points, none of their marks.
    picture.setReportPoints({});
    const QImage without = picture.picture(1);
    EXPECT_EQ(countNear(without, plot.x(1.2), plot.y(1), 3, QColor::fromRgb(VerdictMark::kWithinFill)), 0);
}

// Each symbol drawn has an entry in the legend, with the symbol drawn at its
// key: the limit, the bands and the white beyond them, the check's point, the
// report's points and the arrow; nothing drawn, no entry. The entries lie
// below the axis's figures, apart from each other, within the picture.
TEST(ErrorPicture, EverySymbolDrawnHasItsEntryInTheLegend) {
    using S = LegendSymbol;
    const MeterData plain = meter(AccuracyClass::Two);
    const MeterData uncertain = meter(AccuracyClass::Two, [](MeterData& d) { d.uG = 1.5L; });
    const PicturePoint reportPoint{1.2L, 20, 1, 3.7L, std::nullopt, lumero::Outcome::Within, QStringLiteral("1")};
    const struct {
        const char* what;
        MeterData meter;
        CheckFigures check;
        std::vector<PicturePoint> points;
        std::vector<S> symbols;
    } table[] = {
        {"within, no U", plain, check([](CheckFigures& c) { c.Err = 2.1L; }), {}, {S::Limit, S::Within, S::Outside, S::CheckPoint}},
        {"with U", uncertain, check([](CheckFigures& c) { c.Err = 3.0L; }), {},
         {S::Limit, S::Within, S::Inconclusive, S::Outside, S::CheckPoint}},
        {"no verdict, no limit", plain, check([](CheckFigures& c) { c.T1 = 52; }), {}, {}},
        {"far off, with a point", uncertain, check([](CheckFigures& c) { c.Err = -48.2L; }), {reportPoint},
         {S::Limit, S::Within, S::Inconclusive, S::Outside, S::CheckPoint, S::ReportPoint, S::Beyond}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const Verdict verdict = lumero::judge(row.meter, row.check);
        ErrorPicture picture;
        picture.setCheck(row.meter, row.check, verdict);
        picture.setReportPoints(row.points);
        const QImage image = picture.picture(1);
        std::vector<S> symbols;
        for (const LegendEntry& e : picture.legend()) symbols.push_back(e.symbol);
        EXPECT_EQ(symbols, row.symbols);
        const QFontMetricsF fm(lumero::picture_drawing::pictureFont(picture.font(), kSmallPixels, false));
        double rowEnd = 0, rowY = -1;
        for (const LegendEntry& e : picture.legend()) {
            SCOPED_TRACE(e.text.toStdString());
            const QPointF key = e.at + QPointF((kLegendKeyWidth - 6) / 2, 0);
            const auto near = [&](const QColor& c, int r = 1) { return countNear(image, key.x(), key.y(), r, c); };
            switch (e.symbol) {
                case S::Limit:
                    EXPECT_TRUE(foundNear(image, key.x(), key.y(), 1, inked));
                    break;
                case S::Within:
                    EXPECT_EQ(near(ErrorPicture::withinShade()), 9);
                    break;
                case S::Inconclusive:
                    EXPECT_EQ(near(ErrorPicture::inconclusiveShade()), 9);
                    break;
                case S::Outside:
                    EXPECT_EQ(near(Qt::white), 9);
                    EXPECT_FALSE(alike(image.pixelColor(int(e.at.x()), int(key.y())), Qt::white));
                    break;
                case S::CheckPoint:
                    EXPECT_GE(near(QColor::fromRgb(VerdictMark::fill(lumero::verdictSign(verdict))), 6), 20);
                    break;
                case S::ReportPoint:
                    EXPECT_GE(near(QColor::fromRgb(VerdictMark::kWithinFill), 4), 10);
                    break;
                case S::Beyond:
                    EXPECT_GE(countNear(image, key.x() + 4, key.y(), 3, QColor::fromRgb(0x202020)), 8);
                    break;
            }
            EXPECT_GT(e.at.y() - kLegendRowHeight / 2.0, picture.errorPlot().area.bottom() + kFlowLabelsHeight - 2);
            if (e.at.y() != rowY) rowY = e.at.y(), rowEnd = 0;
            EXPECT_GE(e.at.x(), rowEnd) << "on the entry before it";
            rowEnd = e.at.x() + kLegendKeyWidth + fm.horizontalAdvance(e.text);
            EXPECT_LE(rowEnd, picture.width() - kPictureMargin);
            EXPECT_LE(e.at.y() + kLegendRowHeight / 2.0, picture.height());
        }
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
            EXPECT_TRUE(foundNear(image, plot.x(dTheta), plot.y(L), 2, inked)) << "Δθ " << dTheta;
        }
    }
}

// The picture is a window of its own, not modal and owned by no window, that
// lives as long as its owner; Ctrl+C and its menu's "Kopeeri pilt" (with its
// access letter) copy it as drawn, in device pixels at the screen's
// resolution; Escape closes it.
TEST(ErrorPicture, CopiesItselfAndClosesWithEscape) {
    const MeterData m = meter(AccuracyClass::Two);
    auto owner = std::make_unique<QWidget>();
    QPointer<ErrorPicture> picture = new ErrorPicture(owner.get());
    picture->setCheck(m, kStart, lumero::judge(m, kStart));
    EXPECT_EQ(picture->objectName(), "VeaPilt");
    EXPECT_EQ(picture->windowTitle(), "Vea pilt");
    EXPECT_TRUE(picture->isWindow());
    EXPECT_EQ(picture->parentWidget(), nullptr);
    EXPECT_FALSE(picture->isModal());
    EXPECT_FALSE(picture->testAttribute(Qt::WA_QuitOnClose)) << "the main window's closing ends the program";
    picture->show();
    QApplication::setActiveWindow(picture);
    ASSERT_TRUE(QTest::qWaitForWindowActive(picture));
    EXPECT_EQ(picture->windowHandle()->transientParent(), nullptr);

    const qreal ratio = picture->devicePixelRatioF();
    const QSize devicePixels = (QSizeF(picture->size()) * ratio).toSize();
    const int dotsPerMetre = static_cast<int>(std::lround(96 * ratio / 0.0254));
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboard.image();
    EXPECT_EQ(copied.size(), devicePixels);
    EXPECT_EQ(copied.dotsPerMeterX(), dotsPerMetre);
    EXPECT_EQ(copied.dotsPerMeterY(), dotsPerMetre);
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              picture->grab().toImage().convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(picture->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Its own menu's entry, found by its text, K its access letter.
    QAction* copy = nullptr;
    for (QAction* action : picture->actions())
        if (action->text().remove(u'&') == "Kopeeri pilt") copy = action;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(copy->text()), QKeySequence(Qt::ALT | Qt::Key_K));
    clipboard.clear();
    copy->trigger();
    EXPECT_EQ(clipboard.image().size(), devicePixels);

    QTest::keyClick(picture, Qt::Key_Escape);
    EXPECT_FALSE(picture->isVisible());
    owner.reset();
    EXPECT_TRUE(picture.isNull()) << "the picture outlived its owner";
}

// At a ratio of 2 the picture has twice the pixels and its lines are drawn in
// them: the envelope as thin in device pixels as at 1, not doubled; it says
// 192 dots per inch, so that it pastes at the size it is drawn.
TEST(ErrorPicture, IsCrispAtRatioTwo) {
    const MeterData m = meter(AccuracyClass::Two);
    ErrorPicture picture;
    const Verdict verdict = lumero::judge(m, kStart);
    picture.setCheck(m, kStart, verdict);
    const QImage image = picture.picture(2);
    ASSERT_EQ(image.size(), picture.size() * 2);
    EXPECT_EQ(std::lround(image.dotsPerMeterX() * 0.0254), 192);
    EXPECT_EQ(std::lround(image.dotsPerMeterY() * 0.0254), 192);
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
// Where it opens

// Beside the window where a side of the screen has room for the picture at its
// smallest: on the side with the most room, as large as it holds up to the
// preferred size, its frame within the screen and off the window. Where no side
// of the window has room, beside the part in sight over the rest of the
// window; where none of that has either, the least of that part covered.
TEST(PicturePlacement, BesideTheWindowWhereTheScreenHasRoom) {
    const QSize preferred(800, 480), minimum(480, 280);
    const QRect keepInWindow(48, 24, 367, 166);       // the inputs, the deviation and its mark
    const QRect deviationInWindow(249, 106, 166, 33);  // the deviation and its mark
    enum class Off { Window, Keep, Least };
    const struct {
        const char* what;
        QRect screen;
        QPoint window;
        QMargins frame;
        Off off;
        QSize size;  // none: not decided here
    } table[] = {
        {"1280 x 1024, centred", {0, 0, 1280, 1024}, {365, 407}, {}, Off::Window, {800, 399}},
        {"framed", {0, 0, 1280, 1024}, {365, 407}, {4, 28, 4, 4}, Off::Window, {800, 367}},
        {"1920 x 1080 below a task bar", {0, 40, 1920, 1040}, {685, 455}, {8, 31, 8, 8}, Off::Window, {661, 480}},
        {"at the left of a wide screen", {0, 0, 2560, 1440}, {10, 600}, {}, Off::Window, {800, 480}},
        {"at the bottom", {0, 0, 1280, 1024}, {365, 800}, {}, Off::Window, {800, 480}},
        {"a second screen on the left", {-1280, 0, 1280, 1024}, {-915, 407}, {}, Off::Window, {800, 399}},
        {"1280 x 720, centred", {0, 0, 1280, 720}, {365, 255}, {}, Off::Keep, {492, 480}},
        {"853 x 683, centred", {0, 0, 853, 683}, {151, 236}, {}, Off::Least, {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const QRect window(row.window, QSize(550, 210));
        const QRect keep = keepInWindow.translated(row.window);
        const QRect placed = lumero::placePicture({row.screen, window, keep, preferred, minimum, row.frame});
        const QRect frame = placed.marginsAdded(row.frame);
        EXPECT_TRUE(row.screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(placed.width(), minimum.width());
        EXPECT_GE(placed.height(), minimum.height());
        if (row.size.isValid()) {
            EXPECT_EQ(placed.size(), row.size);
        }
        switch (row.off) {
            case Off::Window:
                EXPECT_FALSE(frame.intersects(window.adjusted(-7, -7, 7, 7)));
                break;
            case Off::Keep:
                EXPECT_TRUE(frame.intersects(window));
                EXPECT_FALSE(frame.intersects(keep.adjusted(-7, -7, 7, 7)));
                break;
            case Off::Least:
                EXPECT_TRUE(frame.intersects(keep));
                EXPECT_FALSE(frame.intersects(deviationInWindow.translated(row.window)));
                break;
        }
    }
}

// Opened from the window by its shortcut, the picture stands off the inputs,
// the deviation and its mark, and takes the keys; opened again while shown it
// stays where it is.
TEST(PicturePlacement, OpenedFromTheWindowItLeavesTheCheckInSight) {
    auto form = std::make_unique<lumero::TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->page().setMeterData(meter(AccuracyClass::Two));
    QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ErrorPicture* picture = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "VeaPilt") picture = qobject_cast<ErrorPicture*>(w);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(picture));
    const QRect area = form->page().checkArea();
    const QRect inSight(form->mapToGlobal(area.topLeft()), area.size());
    EXPECT_FALSE(picture->frameGeometry().intersects(inSight));
    EXPECT_TRUE(picture->screen()->availableGeometry().contains(picture->frameGeometry()));
    for (const char* name : {"ErrTXT", "VerdictErr", "T1sis", "Gsis", "Qsis", "P2sis"}) {
        const auto* control = form->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(inSight.contains(QRect(control->mapToGlobal(QPoint()), control->size()))) << name;
    }
    const QPoint at = picture->pos();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(picture->pos(), at);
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
