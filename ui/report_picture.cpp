#include "ui/report_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/controls/verdict_mark.h"
#include "ui/picture_drawing.h"
#include "ui/verdict_text.h"

namespace lumero {

using namespace picture_drawing;

namespace {

// The height of the legend below the points' plot: one row of keys.
constexpr int kPointsLegendHeight = 20;

double percent(const std::optional<Extended>& value) { return static_cast<double>(value.value_or(0)); }

// The deviation axis: every point's |d| + U and L + U inside it.
PlotMapping valuePlot(const QRectF& area, const std::vector<ReportPoint>& points) {
    PlotMapping plot;
    plot.area = area;
    double reach = 0;
    for (const ReportPoint& point : points) {
        const double u = percent(point.uncertaintyFigure);
        reach = std::max({reach, std::fabs(static_cast<double>(point.deviationFigure)) + u,
                          point.limitFigure ? percent(point.limitFigure) + u : 0.0});
    }
    if (!(reach > 0) || !std::isfinite(reach)) reach = 5;
    plot.top = roundedAxisEnd(reach * 1.15, area.height() / 2, plot.tick);
    plot.bottom = -plot.top;
    return plot;
}

void paintPoint(QPainter& p, const PlotMapping& plot, const ReportPoint& point, double x, double halfWidth) {
    const double u = percent(point.uncertaintyFigure);
    if (point.limitFigure) {
        const double l = percent(point.limitFigure);
        drawEnvelope(p, plot, {{x - halfWidth, l, u}, {x + halfWidth, l, u}}, true);
    }
    const double d = static_cast<double>(point.deviationFigure);
    const controls::VerdictMark::Sign sign = outcomeSign(point.verdictOutcome);
    const QColor colour = QColor::fromRgb(controls::VerdictMark::fill(sign));
    if (u > 0) {
        for (const auto& [pen, width] : {std::pair{QColor::fromRgb(kPictureGround), 4.0}, std::pair{colour, 2.0}}) {
            p.setPen(QPen(pen, width, Qt::SolidLine, Qt::SquareCap));
            p.drawLine(QPointF(x, plot.y(d + u)), QPointF(x, plot.y(d - u)));
            for (const double y : {plot.y(d + u), plot.y(d - u)}) p.drawLine(QPointF(x - 6, y), QPointF(x + 6, y));
        }
    }
    controls::VerdictMark::paintBadge(p, QRectF(x - kPointSize / 2, plot.y(d) - kPointSize / 2, kPointSize, kPointSize),
                                      sign);
}

void paintPointsLegend(QPainter& p, const QRectF& place, const QFont& font) {
    p.setFont(font);
    const QFontMetricsF fm(font);
    double x = place.left();
    const double y = place.center().y();
    const auto entry = [&](auto key, const QString& text) {
        key(x, y);
        p.setPen(QColor::fromRgb(kPictureInk));
        p.drawText(QPointF(x + 24, y + fm.ascent() / 2 - 1), text);
        x += 24 + fm.horizontalAdvance(text) + 18;
    };
    const auto swatch = [&p](const QColor& colour) {
        return [&p, colour](double x, double y) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRect(QRectF(x, y - 6, 18, 12));
        };
    };
    entry(
        [&p](double x, double y) {
            p.setPen(QPen(QColor::fromRgb(kEnvelopeInk), 1.5));
            p.drawLine(QPointF(x, y), QPointF(x + 18, y));
        },
        QStringLiteral("piir ±L"));
    entry(swatch(withinShade()), QStringLiteral("piires: |hälve| ≤ L − U"));
    entry(swatch(inconclusiveShade()), QStringLiteral("otsust ei saa teha: L − U … L + U"));
    entry(
        [&p](double x, double y) {
            p.setPen(QPen(QColor::fromRgb(kPictureInk), 1.5));
            p.drawLine(QPointF(x + 9, y - 7), QPointF(x + 9, y + 7));
            for (const double end : {y - 7, y + 7}) p.drawLine(QPointF(x + 5, end), QPointF(x + 13, end));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgb(kPictureInk));
            p.drawEllipse(QPointF(x + 9, y), 3.5, 3.5);
        },
        QStringLiteral("punkt: hälve ± U"));
}

}  // namespace

void paintPointsPicture(QPainter& p, const QRectF& place, const std::vector<ReportPoint>& points, const QFont& font) {
    p.save();
    p.translate(place.topLeft());
    p.scale(place.width() / kPointsPictureSize.width(), place.height() / kPointsPictureSize.height());
    const QRectF whole(QPointF(0, 0), kPointsPictureSize);
    p.fillRect(whole, QColor::fromRgb(kPictureGround));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QFont small = pictureFont(font, 11, false);
    const QRectF area(
        QPointF(kPictureMargin + kValueLabelsWidth, kPictureMargin + kAxisTitleHeight),
        QPointF(whole.right() - kPictureMargin, whole.bottom() - kPictureMargin - kPointsLegendHeight - kFlowLabelsHeight));
    const PlotMapping plot = valuePlot(area, points);
    p.setFont(small);
    p.setPen(QColor::fromRgb(kPictureInk));
    p.drawText(QRectF(kPictureMargin, kPictureMargin, area.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("hälve, %"));
    p.drawText(QRectF(area.left(), kPictureMargin, area.width(), 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("iga punkt oma piiriga ±L, oma q ja Δθ juures"));

    const double column = area.width() / std::max<double>(1, static_cast<double>(points.size()));
    const double halfWidth = std::min(column * 0.3, 36.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = area.left() + (static_cast<double>(i) + 0.5) * column;
        const ReportPoint& point = points[i];
        p.save();
        p.setClipRect(area);
        paintPoint(p, plot, point, x, halfWidth);
        p.restore();
        p.setFont(small);
        p.setPen(QColor::fromRgb(kPictureInk));
        const QRectF below(x - column / 2, area.bottom() + 4, column, kFlowLabelsHeight / 2);
        const QString name =
            QString::number(i + 1) +
            (point.testPoint == TestPoint::None ? QString() : QStringLiteral(" · ") + point.testPointName);
        p.drawText(below, Qt::AlignHCenter | Qt::AlignTop, name);
        p.drawText(below.translated(0, kFlowLabelsHeight / 2 - 2), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("q %1, Δθ %2").arg(pictureFigure(point.q), pictureFigure(point.dTheta)));
    }
    drawValueGrid(p, plot, small);
    p.setPen(QPen(QColor::fromRgb(kAxisInk), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot.area);
    paintPointsLegend(
        p, QRectF(area.left(), whole.bottom() - kPictureMargin - kPointsLegendHeight, area.width(), kPointsLegendHeight), small);
    p.restore();
}

PointsPicture::PointsPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PunktidePilt"));
    setAccessibleName(QStringLiteral("Punktide pilt"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PointsPicture::setPoints(std::vector<ReportPoint> points) {
    points_ = std::move(points);
    update();
}

QSize PointsPicture::sizeHint() const { return kPointsPictureSize.toSize(); }

int PointsPicture::heightForWidth(int width) const {
    return static_cast<int>(std::lround(width * kPointsPictureSize.height() / kPointsPictureSize.width()));
}

void PointsPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double scale = std::min(width() / kPointsPictureSize.width(), height() / kPointsPictureSize.height());
    paintPointsPicture(p, QRectF(QPointF(0, 0), kPointsPictureSize * scale), points_, font());
}

PointsPictureObject::PointsPictureObject(std::vector<ReportPoint> points, QFont font)
    : points_(std::move(points)), font_(std::move(font)) {}

QSizeF PointsPictureObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return format.property(kSizeProperty).toSizeF();
}

// Painted page by page, the text's layout hands the picture to each page
// whose clip it touches, also by the layout's rounding where it starts a page;
// only the page its top stands on paints it (the layout never parts it).
void PointsPictureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) {
    if (painter->hasClipping()) {
        const QRectF page = painter->clipBoundingRect();
        if (rect.top() < page.top() - 1 || rect.top() >= page.bottom() - 1) return;
    }
    paintPointsPicture(*painter, rect, points_, font_);
}

}  // namespace lumero
