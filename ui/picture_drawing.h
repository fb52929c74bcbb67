#pragma once
// The drawing of the verdict's pictures: a plot's mapping of figures to pixels
// (the flow on a log axis), the picture's own colours and sizes, and the
// envelope, the grid, the named figures, the arrows, the report's points and
// the legend's symbols they are drawn with.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "calc/extended.h"
#include "calc/number_text.h"
#include "ui/controls/verdict_mark.h"

namespace lumero {

// A plot's area in the picture's pixels and the figures at its edges; the
// horizontal axis logarithmic where logX.
struct PlotMapping {
    QRectF area;
    double left = 0, right = 1;  // the figures at the left and right edges
    double bottom = 0, top = 1;  // at the bottom and top edges
    double tick = 1;             // the step of the grid up the plot
    bool logX = false;
    double x(double figure) const;
    double y(double figure) const;
    double figureAtX(double x) const;
};

inline double PlotMapping::x(double figure) const {
    const double share = logX ? (std::log(figure) - std::log(left)) / (std::log(right) - std::log(left))
                              : (figure - left) / (right - left);
    return area.left() + share * area.width();
}

inline double PlotMapping::y(double figure) const {
    return area.bottom() - (figure - bottom) / (top - bottom) * area.height();
}

inline double PlotMapping::figureAtX(double x) const {
    const double share = (x - area.left()) / area.width();
    return logX ? std::exp(std::log(left) + share * (std::log(right) - std::log(left))) : left + share * (right - left);
}

namespace picture_drawing {

inline constexpr int kPictureMargin = 12;
inline constexpr int kValueLabelsWidth = 40;  // the figures left of a plot
inline constexpr int kAxisTitleHeight = 22;   // the titles above the plots
inline constexpr int kFlowLabelsHeight = 34;  // two lines of figures below a plot
inline constexpr int kLegendRowHeight = 18;
inline constexpr qreal kPointSize = 16;       // the check's point: the verdict mark's badge
inline constexpr qreal kReportPointSize = 10;  // a point of the report
inline constexpr qreal kLimitMarkWidth = 14;   // a report point's ±L across its flow

// The picture's own colours, the same in any scheme.
inline constexpr QRgb kPictureGround = 0xffffffff;
inline constexpr QRgb kPictureInk = 0xff202020;
inline constexpr QRgb kAxisInk = 0xff787878;
inline constexpr QRgb kEnvelopeInk = 0xff1e1e1e;

// The picture's faces, in pixels: the title, the figures below it, the axes'
// figures and the legend, and the figures of a point beyond the plot.
inline constexpr int kTitlePixels = 14;
inline constexpr int kBodyPixels = 12;
inline constexpr int kSmallPixels = 11;

// A fill of the verdict mark thinned on the white ground: the bands.
inline QColor thinned(QRgb fill, double share) {
    const QColor c = QColor::fromRgb(fill);
    const auto mix = [&](int v) { return static_cast<int>(std::lround(255 - share * (255 - v))); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// The shades of the bands: within, and where the check cannot tell.
inline QColor withinShade() { return thinned(controls::VerdictMark::kWithinFill, 0.22); }
inline QColor inconclusiveShade() { return thinned(controls::VerdictMark::kInconclusiveFill, 0.3); }

inline QString pictureFigure(Extended value) { return QString::fromStdString(FloatToStr(value)); }
inline QString pictureTwoDecimals(Extended value) { return QString::fromStdString(FormatFloat("0.00", value)); }

// An axis from 0 to at least `reach` over `pixels` in steps of 1, 2, 2,5 or 5
// times a power of ten, up to six of them and each at least 22 pixels apart so
// that their figures do not crowd: sets the step, returns the end.
inline double roundedAxisEnd(double reach, double pixels, double& step) {
    double end = reach;
    for (const double steps : {6.0, 4.0, 3.0, 2.0, 1.0}) {
        const double raw = reach / steps;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        step = 10 * power;
        for (const double m : {1.0, 2.0, 2.5, 5.0})
            if (m * power >= raw) {
                step = m * power;
                break;
            }
        end = std::ceil(reach / step - 1e-9) * step;
        if (pixels * step / end >= 22) break;
    }
    return end;
}

inline QFont pictureFont(const QFont& base, int pixels, bool bold) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The samples of a limit across a plot, one a device pixel.
struct LimitSample {
    double x;
    double limit;
    double uncertainty;
};

// The bands and the envelope ±L of the samples: within (|d| ≤ L − U), the
// inconclusive bands L − U … L + U, and the lines at ±L; only the upper half
// where `mirrored` is false.
inline void drawEnvelope(QPainter& p, const PlotMapping& plot, const std::vector<LimitSample>& samples, bool mirrored) {
    if (samples.empty()) return;
    p.save();
    p.setClipRect(plot.area);
    p.setPen(Qt::NoPen);
    const auto inner = [](const LimitSample& s) { return std::max(s.limit - s.uncertainty, 0.0); };
    const auto band = [&](auto upper, auto lower, const QColor& colour) {
        QPolygonF shape;
        for (const LimitSample& s : samples) shape << QPointF(s.x, plot.y(upper(s)));
        for (auto it = samples.rbegin(); it != samples.rend(); ++it) shape << QPointF(it->x, plot.y(lower(*it)));
        p.setBrush(colour);
        p.drawPolygon(shape);
    };
    band(
        inner, [&](const LimitSample& s) { return mirrored ? -inner(s) : 0.0; }, withinShade());
    band([](const LimitSample& s) { return s.limit + s.uncertainty; }, inner, inconclusiveShade());
    if (mirrored)
        band([&](const LimitSample& s) { return -inner(s); },
             [](const LimitSample& s) { return -s.limit - s.uncertainty; }, inconclusiveShade());
    p.setPen(QPen(QColor::fromRgb(kEnvelopeInk), 1.5));
    p.setBrush(Qt::NoBrush);
    for (const double side : mirrored ? std::vector<double>{1, -1} : std::vector<double>{1}) {
        QPolygonF line;
        for (const LimitSample& s : samples) line << QPointF(s.x, plot.y(side * s.limit));
        p.drawPolyline(line);
    }
    p.restore();
}

// The grid up a plot at its step, with the figures left of it: faint, so that
// it can lie over the bands.
inline void drawValueGrid(QPainter& p, const PlotMapping& plot, const QFont& font) {
    p.save();
    p.setFont(font);
    const int steps = static_cast<int>(std::lround((plot.top - plot.bottom) / plot.tick));
    for (int i = 0; i <= steps; ++i) {
        const double v = plot.bottom + i * plot.tick;
        const double y = plot.y(v);
        p.setPen(QPen(QColor(0, 0, 0, std::abs(v) < plot.tick / 2 ? 110 : 28), 1));
        p.drawLine(QPointF(plot.area.left(), y), QPointF(plot.area.right(), y));
        p.setPen(QColor::fromRgb(kPictureInk));
        p.drawText(QRectF(plot.area.left() - kValueLabelsWidth, y - 8, kValueLabelsWidth - 5, 16),
                   Qt::AlignRight | Qt::AlignVCenter, pictureFigure(static_cast<Extended>(v)));
    }
    p.restore();
}

// A named figure below a plot's axis: a tick, the name and, below it, the figure.
inline void drawAxisMark(QPainter& p, const PlotMapping& plot, double at, const QString& name, const QString& figure,
                         bool dashed) {
    const double x = plot.x(at);
    p.save();
    p.setPen(QPen(QColor::fromRgb(kAxisInk), 1, dashed ? Qt::DashLine : Qt::SolidLine));
    p.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom() + 4));
    p.setPen(QColor::fromRgb(kPictureInk));
    const QRectF place(x - 40, plot.area.bottom() + 4, 80, kFlowLabelsHeight / 2);
    p.drawText(place, Qt::AlignHCenter | Qt::AlignTop, name);
    p.drawText(place.translated(0, kFlowLabelsHeight / 2 - 2), Qt::AlignHCenter | Qt::AlignTop, figure);
    p.restore();
}

// A figure below a plot's axis, and how much it matters: where two would
// overlap, the one that matters more stays.
struct AxisFigure {
    double x;
    QString text;
    bool named;  // an end or a named flow; else a decade, in the axis's grey
};

// The figures in the row `top` below a plot, each centred on its place, those
// that would crowd one that matters more left out.
inline void drawAxisFigures(QPainter& p, std::vector<AxisFigure> figures, double top) {
    std::stable_sort(figures.begin(), figures.end(),
                     [](const AxisFigure& a, const AxisFigure& b) { return a.named && !b.named; });
    const QFontMetricsF fm(p.font());
    std::vector<QRectF> taken;
    p.save();
    for (const AxisFigure& f : figures) {
        const double w = fm.horizontalAdvance(f.text);
        const QRectF place(f.x - w / 2, top, w, fm.height());
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const QRectF& t) { return t.adjusted(-6, 0, 6, 0).intersects(place); }))
            continue;
        taken.push_back(place);
        p.setPen(QColor::fromRgb(f.named ? kPictureInk : kAxisInk));
        p.drawText(place.adjusted(-2, 0, 2, 0), Qt::AlignHCenter | Qt::AlignTop, f.text);
    }
    p.restore();
}

// An arrow of `length` pixels in `colour`, on a white edge so that it reads on
// any band, its tip at `tip` and pointing along `along` (a unit vector).
inline void drawPointingArrow(QPainter& p, QPointF tip, QPointF along, qreal length, qreal width,
                              const QColor& colour) {
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * (2.4 * width + 4);
    const QPolygonF head({tip, base + across * (1.3 * width + 2), base - across * (1.3 * width + 2)});
    p.save();
    p.setBrush(Qt::NoBrush);
    for (const auto& [ink, extra] : {std::pair{QColor::fromRgb(kPictureGround), 2.5}, std::pair{colour, 0.0}}) {
        p.setPen(QPen(ink, width + extra, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawLine(tip - along * length, base);
        p.setBrush(ink);
        p.drawPolygon(head);
        p.setBrush(Qt::NoBrush);
    }
    p.restore();
}

// Where a point at `at` lies beyond a plot: the tip of its arrow on the edge
// and the way to the point; none where it lies inside.
struct BeyondEdge {
    QPointF tip;
    QPointF along;
};
inline std::optional<BeyondEdge> beyondEdge(const PlotMapping& plot, QPointF at) {
    const QRectF a = plot.area;
    const QPointF edge(std::clamp(at.x(), a.left(), a.right()), std::clamp(at.y(), a.top(), a.bottom()));
    const QPointF away = at - edge;
    const double length = std::hypot(away.x(), away.y());
    if (!(length > 0)) return std::nullopt;
    const QPointF along = away / length;
    return BeyondEdge{edge - along, along};
}

// A point beyond the plot: an arrow at the edge pointing where it lies, and
// beside it the figures that lie beyond, in its colour.
inline void drawBeyondArrow(QPainter& p, const PlotMapping& plot, const BeyondEdge& edge, const QColor& colour,
                            qreal length, qreal width, const QString& words) {
    drawPointingArrow(p, edge.tip, edge.along, length, width, colour);
    p.save();
    p.setPen(colour.darker(115));
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(words) + 4, h = fm.height();
    const QPointF middle = edge.tip - edge.along * (length / 2);
    QRectF place;
    if (std::fabs(edge.along.y()) >= std::fabs(edge.along.x())) {
        // Beyond the top or the bottom: beside the shaft, towards the plot's middle.
        const bool right = middle.x() < plot.area.center().x();
        place = QRectF(right ? middle.x() + width + 6 : middle.x() - width - 6 - w, middle.y() - h / 2, w, h);
    } else {
        // Beyond the left or the right: above the shaft, ending at the tip's side.
        place = QRectF(edge.along.x() > 0 ? edge.tip.x() - w : edge.tip.x(), middle.y() - width - 4 - h, w, h);
    }
    p.drawText(place, Qt::AlignCenter, words);
    p.restore();
}

// A point of the report: its own ±L as a mark across its flow (a bar at +L
// and at −L, each with a tick towards the inside), its ±U bar, and the point
// itself, a disc in its outcome's colour on a white rim, named beside it.
inline void drawLimitMark(QPainter& p, double x, double yUpper, double yLower, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour.darker(120), 2, Qt::SolidLine, Qt::FlatCap));
    const double half = kLimitMarkWidth / 2;
    for (const auto& [y, inward] : {std::pair{yUpper, 4.0}, std::pair{yLower, -4.0}}) {
        p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
        p.drawLine(QPointF(x, y), QPointF(x, y + inward));
    }
    p.restore();
}

inline void drawReportPoint(QPainter& p, QPointF at, const QColor& colour) {
    p.save();
    p.setPen(QPen(QColor::fromRgb(kPictureGround), 1.5));
    p.setBrush(colour);
    p.drawEllipse(at, kReportPointSize / 2, kReportPointSize / 2);
    p.restore();
}

// A vertical bar from y1 to y2 with short ends, in `colour` on a white edge.
inline void drawErrorBar(QPainter& p, double x, double y1, double y2, const QColor& colour, double width,
                         double ends) {
    p.save();
    for (const auto& [ink, w] : {std::pair{QColor::fromRgb(kPictureGround), width + 2}, std::pair{colour, width}}) {
        p.setPen(QPen(ink, w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(x, y1), QPointF(x, y2));
        for (const double y : {y1, y2}) p.drawLine(QPointF(x - ends, y), QPointF(x + ends, y));
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// The legend: a symbol for each thing drawn, and its words.

enum class LegendSymbol { Limit, Within, Inconclusive, Outside, CheckPoint, ReportPoint, Beyond };

struct LegendEntry {
    LegendSymbol symbol;
    QString text;
    QPointF at;  // where the symbol's box starts, on the row's middle
};

inline constexpr double kLegendKeyWidth = 24;  // the symbol's box and the space after it
inline constexpr double kLegendSpacing = 18;   // between two entries

// Lays the entries out in rows from `left` to `right`, as many to a row as it
// holds, starting at `top`; returns the rows.
inline int layOutLegendRows(std::vector<LegendEntry>& entries, const QFontMetricsF& fm, double left, double right,
                            double top) {
    int rows = entries.empty() ? 0 : 1;
    double x = left;
    for (LegendEntry& e : entries) {
        const double width = kLegendKeyWidth + fm.horizontalAdvance(e.text);
        if (x > left && x + width > right) {
            ++rows;
            x = left;
        }
        e.at = QPointF(x, top + (rows - 0.5) * kLegendRowHeight);
        x += width + kLegendSpacing;
    }
    return rows;
}

}  // namespace picture_drawing

}  // namespace lumero
