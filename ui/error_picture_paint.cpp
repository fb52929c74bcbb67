// "Vea pilt" painted as laid out (ui/error_picture.cpp): the header, the
// deviation over the flow with the check's and the report's points, the limit
// over Δθ, and the legend.

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/controls/verdict_mark.h"
#include "ui/error_picture.h"
#include "ui/picture_drawing.h"
#include "ui/verdict_text.h"

namespace lumero {

using namespace picture_drawing;
using PictureSign = controls::VerdictMark::Sign;

namespace {

QColor signColour(PictureSign sign) { return QColor::fromRgb(controls::VerdictMark::fill(sign)); }

// A legend's symbol in its box: the check's point in its verdict's sign, the
// report's in the first point's colour.
void drawLegendSymbol(QPainter& p, LegendSymbol symbol, const QRectF& key, PictureSign check, bool checkBar,
                      const QColor& pointColour) {
    p.save();
    const QPointF middle = key.center();
    const auto swatch = [&](const QColor& fill, const QPen& pen) {
        p.setPen(pen);
        p.setBrush(fill);
        p.drawRect(key.adjusted(0.5, 1.5, -0.5, -1.5));
    };
    switch (symbol) {
        case LegendSymbol::Limit:
            p.setPen(QPen(QColor::fromRgb(kEnvelopeInk), 1.5));
            p.drawLine(QPointF(key.left(), middle.y()), QPointF(key.right(), middle.y()));
            break;
        case LegendSymbol::Within:
            swatch(withinShade(), Qt::NoPen);
            break;
        case LegendSymbol::Inconclusive:
            swatch(inconclusiveShade(), Qt::NoPen);
            break;
        case LegendSymbol::Outside:
            swatch(QColor::fromRgb(kPictureGround), QPen(QColor::fromRgb(kAxisInk), 1));
            break;
        case LegendSymbol::CheckPoint:
            if (checkBar) drawErrorBar(p, middle.x(), key.top() - 1, key.bottom() + 1, signColour(check), 2, 4);
            controls::VerdictMark::paintBadge(p, QRectF(middle - QPointF(7, 7), QSizeF(14, 14)), check);
            break;
        case LegendSymbol::ReportPoint:
            drawLimitMark(p, middle.x(), key.top(), key.bottom(), pointColour);
            drawReportPoint(p, middle, pointColour);
            break;
        case LegendSymbol::Beyond:
            drawPointingArrow(p, QPointF(key.right(), middle.y()), QPointF(1, 0), key.width(), 2,
                              QColor::fromRgb(kPictureInk));
            break;
    }
    p.restore();
}

}  // namespace

void ErrorPicture::paint(QPainter& p) const {
    p.fillRect(QRectF(0, 0, width(), height()), QColor::fromRgb(kPictureGround));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintHeader(p);
    // The limits are sampled a device pixel apart (at least two a pixel).
    const qreal step = 1 / std::max<qreal>(p.device()->devicePixelRatio(), 2);
    paintErrorPlot(p, step);
    paintLimitPlot(p, step);
    paintLegend(p);
}

// The title on one line, then the verdict's figures and the check's in the
// body face.
void ErrorPicture::paintHeader(QPainter& p) const {
    p.setPen(QColor::fromRgb(kPictureInk));
    const QFont title = pictureFont(font(), kTitlePixels, true);
    const QFontMetricsF fm(title);
    p.setFont(title);
    p.drawText(QRectF(header_.topLeft(), QSizeF(header_.width(), fm.height())), Qt::AlignLeft | Qt::AlignTop,
               fm.elidedText(title_, Qt::ElideRight, header_.width()));
    p.setFont(pictureFont(font(), kBodyPixels, false));
    p.drawText(header_.adjusted(0, fm.height() + 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, shownDetails_);
}

void ErrorPicture::paintErrorPlot(QPainter& p, qreal step) const {
    const PlotMapping& plot = errorPlot_;
    const QFont small = pictureFont(font(), kSmallPixels, false);
    p.setFont(small);
    p.setPen(QColor::fromRgb(kPictureInk));
    p.drawText(QRectF(plot.area.left() - kValueLabelsWidth, plot.area.top() - kAxisTitleHeight, 200, 18),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("hälve, %"));
    p.drawText(QRectF(plot.area.right() - 300, plot.area.top() - kAxisTitleHeight, 300, 18),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("q, m³/h (logaritmiline telg)"));

    // The envelope ±L(q) at the check's Δθ, with its bands.
    if (showsEnvelope()) {
        const double u = static_cast<double>(envelopeUncertainty());
        std::vector<LimitSample> samples;
        for (double x = plot.area.left();; x += step) {
            x = std::min(x, plot.area.right());
            if (const auto limit = limitAt(meter_, plot.figureAtX(x), verdict_.dTheta))
                samples.push_back({x, static_cast<double>(*limit), u});
            if (x >= plot.area.right()) break;
        }
        drawEnvelope(p, plot, samples, true);
    }
    drawValueGrid(p, plot, small);
    paintFlowAxis(p);
    p.setPen(QPen(QColor::fromRgb(kAxisInk), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot.area);
    paintReportPoints(p);
    paintCheckPoint(p);
}

// The flow axis: a faint line at each decade, qi, qp and qs named, and the
// figures of the ends, of qp and of each decade, those that would crowd an
// end's or qp's left out.
void ErrorPicture::paintFlowAxis(QPainter& p) const {
    const PlotMapping& plot = errorPlot_;
    const double namesTop = plot.area.bottom() + 4, figuresTop = namesTop + kFlowLabelsHeight / 2 - 2;
    std::vector<AxisFigure> figures{
        {plot.area.left(), meter_.qi ? pictureFigure(*meter_.qi) : pictureFigure(static_cast<Extended>(plot.left)),
         true},
        {plot.area.right(), meter_.qs ? pictureFigure(*meter_.qs) : pictureFigure(static_cast<Extended>(plot.right)),
         true}};
    p.save();
    for (double decade = std::pow(10.0, std::ceil(std::log10(plot.left) - 1e-9)); decade <= plot.right * (1 + 1e-9);
         decade *= 10) {
        const double x = plot.x(decade);
        if (x < plot.area.left() + 1 || x > plot.area.right() - 1) continue;
        p.setPen(QPen(QColor(0, 0, 0, 28), 1));
        p.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
        figures.push_back({x, pictureFigure(static_cast<Extended>(decade)), false});
    }
    const double qp = static_cast<double>(meter_.qp);
    const double xp = plot.x(qp);
    if (xp >= plot.area.left() && xp <= plot.area.right()) {
        p.setPen(QPen(QColor::fromRgb(kAxisInk), 1, Qt::DashLine));
        p.drawLine(QPointF(xp, plot.area.top()), QPointF(xp, plot.area.bottom() + 4));
        figures.push_back({xp, pictureFigure(meter_.qp), true});
    }
    p.setPen(QColor::fromRgb(kPictureInk));
    const auto name = [&](double x, const QString& text) {
        p.drawText(QRectF(x - 40, namesTop, 80, kFlowLabelsHeight / 2), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    if (meter_.qi) name(plot.area.left(), QStringLiteral("qi"));
    if (xp >= plot.area.left() && xp <= plot.area.right()) name(xp, QStringLiteral("qp"));
    if (meter_.qs) name(plot.area.right(), QStringLiteral("qs"));
    drawAxisFigures(p, figures, figuresTop);
    p.restore();
}

QString ErrorPicture::beyondWords(const QString& flowNoun, Extended flow, Extended deviation) const {
    const PlotMapping& plot = errorPlot_;
    const double x = plot.x(static_cast<double>(flow)), y = plot.y(static_cast<double>(deviation));
    QStringList words;
    if (y < plot.area.top() || y > plot.area.bottom())
        words << QStringLiteral("hälve ") + pictureTwoDecimals(deviation) + QStringLiteral(" %");
    if (x < plot.area.left() || x > plot.area.right())
        words << flowNoun + u' ' + pictureFigure(flow) + QStringLiteral(" m³/h");
    return words.join(QStringLiteral(", "));
}

// The check's point with its ±U bar in the verdict mark's colour and shape; a
// point beyond the plot is an arrow at the edge, with the figures that lie
// beyond it.
void ErrorPicture::paintCheckPoint(QPainter& p) const {
    if (verdict_.error.none) return;
    const PlotMapping& plot = errorPlot_;
    const PictureSign sign = verdictSign(verdict_);
    const QColor colour = signColour(sign);
    const Extended flow = checkFlow(check_, verdict_);
    const double d = static_cast<double>(check_.Err);
    const QPointF at(plot.x(static_cast<double>(flow)), plot.y(d));
    if (const auto edge = beyondEdge(plot, at)) {
        p.setFont(pictureFont(font(), kBodyPixels, true));
        drawBeyondArrow(p, plot, *edge, colour, 30, 3, beyondWords(flowName(), flow, check_.Err));
        return;
    }
    if (const double u = static_cast<double>(verdict_.uncertainty.value_or(0)); u > 0) {
        p.save();
        p.setClipRect(plot.area);
        drawErrorBar(p, at.x(), plot.y(d + u), plot.y(d - u), colour, 2, 6);
        p.restore();
    }
    controls::VerdictMark::paintBadge(p, QRectF(at - QPointF(kPointSize / 2, kPointSize / 2), QSizeF(kPointSize, kPointSize)),
                                      sign);
}

// The report's points: each its ±L as a mark across its flow, its ±U bar and
// the point in its outcome's colour, named; one beyond the plot an arrow.
void ErrorPicture::paintReportPoints(QPainter& p) const {
    const PlotMapping& plot = errorPlot_;
    p.save();
    p.setFont(pictureFont(font(), kSmallPixels, true));
    for (const PicturePoint& point : points_) {
        if (!(point.flow > 0)) continue;
        const QColor colour = signColour(outcomeSign(point.outcome));
        const double x = plot.x(static_cast<double>(point.flow)), d = static_cast<double>(point.deviation);
        const double limit = static_cast<double>(point.limit), u = static_cast<double>(point.uncertainty.value_or(0));
        p.save();
        p.setClipRect(plot.area);
        drawLimitMark(p, x, plot.y(limit), plot.y(-limit), colour);
        p.restore();
        const QPointF at(x, plot.y(d));
        if (const auto edge = beyondEdge(plot, at)) {
            drawBeyondArrow(p, plot, *edge, colour, 22, 2,
                            point.label + QStringLiteral(": ") + beyondWords(QStringLiteral("q"), point.flow, point.deviation));
            continue;
        }
        if (u > 0) {
            p.save();
            p.setClipRect(plot.area);
            drawErrorBar(p, x, plot.y(d + u), plot.y(d - u), colour, 1.5, 4);
            p.restore();
        }
        drawReportPoint(p, at, colour);
        p.setPen(QColor::fromRgb(kPictureInk));
        p.drawText(QRectF(at.x() + kReportPointSize / 2 + 2, at.y() - 18, 80, 14), Qt::AlignLeft | Qt::AlignBottom,
                   point.label);
    }
    p.restore();
}

void ErrorPicture::paintLimitPlot(QPainter& p, qreal step) const {
    const PlotMapping& plot = limitPlot_;
    const QFont small = pictureFont(font(), kSmallPixels, false);
    const Extended q = limitPlotFlow();
    p.setFont(small);
    p.setPen(QColor::fromRgb(kPictureInk));
    p.drawText(QRectF(plot.area.left() - kValueLabelsWidth, plot.area.top() - kAxisTitleHeight,
                      plot.area.width() + kValueLabelsWidth, 18),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("L, % (Δθ järgi, q %1 m³/h)").arg(pictureFigure(q)));
    drawAxisMark(p, plot, plot.left, QStringLiteral("Δθmin"), pictureFigure(static_cast<Extended>(plot.left)), false);
    drawAxisMark(p, plot, plot.right, meter_.dtMax ? QStringLiteral("Δθmax") : QStringLiteral("Δθ, K"),
                 pictureFigure(static_cast<Extended>(plot.right)), false);

    std::vector<LimitSample> samples;
    for (double x = plot.area.left();; x += step) {
        x = std::min(x, plot.area.right());
        const Extended dTheta = plot.figureAtX(x);
        if (const auto limit = limitAt(meter_, q, dTheta))
            samples.push_back({x, static_cast<double>(*limit),
                               static_cast<double>(uncertaintyAt(meter_, check_, dTheta).value_or(0))});
        if (x >= plot.area.right()) break;
    }
    drawEnvelope(p, plot, samples, false);
    drawValueGrid(p, plot, small);
    p.setPen(QPen(QColor::fromRgb(kAxisInk), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot.area);
    if (verdict_.error.none != NoVerdict::Steam) paintDeltaThetaMark(p, q);
}

// The check's Δθ: a dashed line across with its figure and a dot where it
// meets the limit, or an arrow at the edge it lies beyond.
void ErrorPicture::paintDeltaThetaMark(QPainter& p, Extended q) const {
    const PlotMapping& plot = limitPlot_;
    const QColor ink = QColor::fromRgb(kPictureInk);
    const QString label = QStringLiteral("Δθ ") + pictureFigure(verdict_.dTheta) + QStringLiteral(" K");
    p.setFont(pictureFont(font(), kSmallPixels, true));
    const double x = plot.x(static_cast<double>(verdict_.dTheta));
    if (x < plot.area.left() || x > plot.area.right()) {
        const bool below = x < plot.area.left();
        const double edge = below ? plot.area.left() + 2 : plot.area.right() - 2;
        const double y = plot.area.top() + 14;
        drawPointingArrow(p, QPointF(edge, y), QPointF(below ? -1 : 1, 0), 18, 2, ink);
        p.setPen(ink);
        p.drawText(QRectF(below ? edge + 22 : edge - 22 - 120, y - 9, 120, 18),
                   (below ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, label);
        return;
    }
    p.setPen(QPen(ink, 1.2, Qt::DashLine));
    p.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
    p.setPen(ink);
    const bool rightHalf = x > plot.area.center().x();
    p.drawText(QRectF(rightHalf ? x - 4 - 120 : x + 4, plot.area.top() + 2, 120, 16),
               (rightHalf ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, label);
    if (const auto limit = limitAt(meter_, q, verdict_.dTheta)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(kEnvelopeInk));
        p.drawEllipse(QPointF(x, plot.y(static_cast<double>(*limit))), 3.5, 3.5);
    }
}

// Along the bottom, as laid out: a symbol and its words for each thing drawn.
void ErrorPicture::paintLegend(QPainter& p) const {
    const QFont small = pictureFont(font(), kSmallPixels, false);
    p.setFont(small);
    const QFontMetricsF fm(small);
    const PictureSign check = verdict_.error.none ? PictureSign::Neutral : verdictSign(verdict_);
    const QColor pointColour = points_.empty() ? QColor() : signColour(outcomeSign(points_.front().outcome));
    for (const LegendEntry& e : legend_) {
        drawLegendSymbol(p, e.symbol, QRectF(e.at.x(), e.at.y() - 7, kLegendKeyWidth - 6, 14), check,
                         verdict_.uncertainty.has_value(), pointColour);
        p.setPen(QColor::fromRgb(kPictureInk));
        p.drawText(QRectF(e.at.x() + kLegendKeyWidth, e.at.y() - kLegendRowHeight / 2.0,
                          fm.horizontalAdvance(e.text) + 4, kLegendRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, e.text);
    }
}

}  // namespace lumero
