#pragma once
// The drawing of the verdict's pictures: a plot's mapping of figures to pixels
// (the flow on a log axis), the picture's own colours and sizes, and the
// envelope, the grid, the named figures and the arrows they are drawn with.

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
inline constexpr int kLegendHeight = 20;
inline constexpr qreal kPointSize = 16;  // the check's point: the verdict mark's badge

// The picture's own colours, the same in any scheme.
inline constexpr QRgb kPictureGround = 0xffffffff;
inline constexpr QRgb kPictureInk = 0xff202020;
inline constexpr QRgb kAxisInk = 0xff787878;
inline constexpr QRgb kEnvelopeInk = 0xff1e1e1e;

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

// A filled triangle pointing from `from` to `tip`.
inline void drawArrowHead(QPainter& p, QPointF from, QPointF tip, const QColor& colour) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF along = d / length, across(-along.y(), along.x());
    const QPointF base = tip - along * 7;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, base + across * 4, base - across * 4}));
    p.restore();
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

}  // namespace picture_drawing

}  // namespace lumero
