#include "ui/error_picture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "calc/number_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/picture_drawing.h"
#include "ui/verdict_text.h"

namespace lumero {

// ---------------------------------------------------------------------------
// The figures drawn, each as the verdict takes it

std::optional<Extended> limitAt(const MeterData& meter, Extended q, Extended dTheta) {
    const PermittedError error = permittedError(meter, q, dTheta);
    if (error.none) return std::nullopt;
    return judgedLimit(meter, error);
}

std::optional<Extended> uncertaintyAt(const MeterData& meter, const CheckFigures& check, Extended dTheta) {
    if (!check.period) return checkUncertainty(meter, dTheta);
    return checkUncertainty(meter, dTheta, PeriodReadings{.energy = check.E, .volume = check.G});
}

Extended checkFlow(const CheckFigures& check, const Verdict& verdict) {
    return check.period ? verdict.meanFlow : check.G;
}

using namespace picture_drawing;

// ---------------------------------------------------------------------------
// The picture

ErrorPicture::ErrorPicture(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("VeaPilt"));
    setWindowTitle(QStringLiteral("Vea pilt"));
    setMinimumSize(560, 360);
    // No larger than the screen it opens on leaves room for.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen != nullptr ? sizeHint().boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize())
                             : sizeHint());
    // "Kopeeri pilt" (Ctrl+C): the picture on the clipboard at the screen's
    // device pixel ratio, in its own menu.
    auto* copy = new QAction(QStringLiteral("Kopeeri pilt"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setImage(picture(devicePixelRatioF())); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    layOut();
}

QSize ErrorPicture::sizeHint() const { return {800, 470}; }

QColor ErrorPicture::withinShade() { return picture_drawing::withinShade(); }
QColor ErrorPicture::inconclusiveShade() { return picture_drawing::inconclusiveShade(); }

void ErrorPicture::setCheck(const MeterData& meter, const CheckFigures& check, const Verdict& verdict) {
    meter_ = meter;
    check_ = check;
    verdict_ = verdict;
    words_ = verdictText(meter, verdict);
    // The deviation where it is one of this check.
    const bool deviation =
        !verdict.error.none || (*verdict.error.none != NoVerdict::Steam && *verdict.error.none != NoVerdict::NoFlow &&
                                *verdict.error.none != NoVerdict::NoPower);
    // Over a period without its flowing time there is no q̄: the volume instead.
    if (check.period && !(verdict.meanFlow > 0))
        figures_ =
            QStringLiteral("Kontroll: V %1 m³, Δθ %2 K").arg(pictureFigure(check.G), pictureFigure(verdict.dTheta));
    else
        figures_ = (check.period ? QStringLiteral("Kontroll: q̄ %1 m³/h, Δθ %2 K")
                                 : QStringLiteral("Kontroll: G %1 m³/h, Δθ %2 K"))
                       .arg(pictureFigure(checkFlow(check, verdict)), pictureFigure(verdict.dTheta));
    if (deviation) figures_ += QStringLiteral(", hälve ") + pictureTwoDecimals(check.Err) + QStringLiteral(" %");
    if (verdict.uncertainty)
        figures_ += QStringLiteral(", U ±") + pictureTwoDecimals(*verdict.uncertainty) + QStringLiteral(" %");
    setAccessibleDescription(words_);
    layOut();
    update();
}

bool ErrorPicture::showsEnvelope() const {
    if (verdict_.error.none == NoVerdict::Steam) return false;
    return limitAt(meter_, meter_.qp, verdict_.dTheta).has_value();
}

Extended ErrorPicture::envelopeUncertainty() const {
    return verdict_.uncertainty ? *verdict_.uncertainty : uncertaintyAt(meter_, check_, verdict_.dTheta).value_or(0);
}

Extended ErrorPicture::limitPlotFlow() const {
    const Extended q = checkFlow(check_, verdict_);
    return q > 0 ? q : meter_.qp;
}

// The header's words, the two plots side by side below it with their titles
// above and their figures below, and the legend along the bottom.
void ErrorPicture::layOut() {
    const double w = width(), h = height();
    const QFontMetricsF bold(pictureFont(font(), 13, true)), plain(pictureFont(font(), 12, false));
    const double textWidth = w - 2 * kPictureMargin;
    // The words broken as the marks' tips are: never inside a figure and its
    // unit or a formula.
    shownWords_ =
        controls::wrappedHint(words_, QFontMetrics(pictureFont(font(), 13, true)), static_cast<int>(textWidth));
    const double wordsHeight =
        words_.isEmpty() ? 0 : bold.boundingRect(QRectF(0, 0, textWidth, 1000), Qt::TextWordWrap, shownWords_).height();
    header_ = QRectF(kPictureMargin, kPictureMargin, textWidth, wordsHeight + 4 + plain.height());
    const double top = header_.bottom() + 8 + kAxisTitleHeight;
    const double bottom = h - kPictureMargin - kLegendHeight - kFlowLabelsHeight;
    const double split = std::round(w * 0.68);

    // The deviation over the flow: qi … qs, or qp/100 … 2 qp where not given.
    PlotMapping& e = errorPlot_;
    e.area = QRectF(QPointF(kPictureMargin + kValueLabelsWidth, top), QPointF(split - 24, std::max(bottom, top + 40)));
    e.logX = true;
    const double qp = static_cast<double>(meter_.qp) > 0 ? static_cast<double>(meter_.qp) : 1;
    e.left = meter_.qi ? static_cast<double>(*meter_.qi) : qp / 100;
    e.right = meter_.qs ? static_cast<double>(*meter_.qs) : 2 * qp;
    if (!(e.left > 0) || !(e.right > e.left) || !std::isfinite(e.right)) e.left = qp / 100, e.right = 2 * qp;
    double reach = 0;
    if (showsEnvelope()) {
        // The limit is largest at the smallest flow.
        const Extended u = envelopeUncertainty();
        reach = static_cast<double>(limitAt(meter_, e.left, verdict_.dTheta).value_or(0) + std::min(u, Extended{100}));
    }
    if (!verdict_.error.none) {
        // The point and its bar, unless so far off that the limits would shrink
        // to a line: then it stands at the edge.
        const double need =
            std::fabs(static_cast<double>(check_.Err)) + static_cast<double>(verdict_.uncertainty.value_or(0));
        if (reach == 0 || need <= 2.5 * reach) reach = std::max(reach, need);
    }
    if (!(reach > 0) || !std::isfinite(reach)) reach = 5;
    e.top = roundedAxisEnd(reach * 1.25, e.area.height() / 2, e.tick);
    e.bottom = -e.top;

    // The limit over Δθ at the check's flow: Δθmin … Δθmax, or 10 Δθmin.
    PlotMapping& l = limitPlot_;
    l.area = QRectF(QPointF(split + kValueLabelsWidth, top), QPointF(w - kPictureMargin - 8, e.area.bottom()));
    l.logX = false;
    l.left = static_cast<double>(meter_.dtMin) > 0 ? static_cast<double>(meter_.dtMin) : 1;
    l.right =
        meter_.dtMax && static_cast<double>(*meter_.dtMax) > l.left ? static_cast<double>(*meter_.dtMax) : 10 * l.left;
    const Extended atLeft = limitAt(meter_, limitPlotFlow(), l.left).value_or(0);
    const Extended uAtLeft = uncertaintyAt(meter_, check_, l.left).value_or(0);
    double limitReach = static_cast<double>(atLeft + std::min(uAtLeft, atLeft));
    if (!(limitReach > 0) || !std::isfinite(limitReach)) limitReach = 5;
    l.bottom = 0;
    l.top = roundedAxisEnd(limitReach * 1.2, l.area.height(), l.tick);
}

void ErrorPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void ErrorPicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ErrorPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, devicePixelRatioF());
}

QImage ErrorPicture::picture(qreal devicePixelRatio) const {
    QImage image((QSizeF(size()) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&image);
    paint(p, devicePixelRatio);
    return image;
}

void ErrorPicture::paint(QPainter& p, qreal devicePixelRatio) const {
    p.fillRect(QRectF(0, 0, width(), height()), QColor::fromRgb(kPictureGround));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The header: the verdict in words, then the check's figures.
    p.setPen(QColor::fromRgb(kPictureInk));
    p.setFont(pictureFont(font(), 13, true));
    const QRectF words = p.boundingRect(header_, Qt::TextWordWrap, shownWords_);
    p.drawText(header_, Qt::TextWordWrap, shownWords_);
    p.setFont(pictureFont(font(), 12, false));
    p.drawText(QRectF(header_.left(), words.bottom() + 4, header_.width(), 20), Qt::AlignLeft | Qt::AlignTop, figures_);
    const qreal step = 1 / devicePixelRatio;
    paintErrorPlot(p, step);
    paintLimitPlot(p, step);
    paintLegend(p);
}

void ErrorPicture::paintErrorPlot(QPainter& p, qreal step) const {
    const PlotMapping& plot = errorPlot_;
    const QFont small = pictureFont(font(), 11, false);
    p.setFont(small);
    p.setPen(QColor::fromRgb(kPictureInk));
    p.drawText(QRectF(plot.area.left() - kValueLabelsWidth, plot.area.top() - kAxisTitleHeight, 200, 18),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("hälve, %"));
    p.drawText(QRectF(plot.area.right() - 300, plot.area.top() - kAxisTitleHeight, 300, 18),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("q, m³/h (logaritmiline telg)"));

    // The envelope ±L(q) at the check's Δθ, with its bands.
    if (showsEnvelope()) {
        const Extended u = envelopeUncertainty();
        std::vector<LimitSample> samples;
        for (double x = plot.area.left();; x += step) {
            x = std::min(x, plot.area.right());
            if (const auto limit = limitAt(meter_, plot.figureAtX(x), verdict_.dTheta))
                samples.push_back({x, static_cast<double>(*limit), static_cast<double>(u)});
            if (x >= plot.area.right()) break;
        }
        drawEnvelope(p, plot, samples, true);
    }
    drawValueGrid(p, plot, small);

    // The decades of the flow, faint, with their figures where no named flow
    // stands close.
    std::vector<double> named{meter_.qi ? plot.left : -1, static_cast<double>(meter_.qp), meter_.qs ? plot.right : -1};
    for (double decade = std::pow(10.0, std::ceil(std::log10(plot.left) - 1e-9)); decade <= plot.right * (1 + 1e-9);
         decade *= 10) {
        const double x = plot.x(decade);
        p.setPen(QPen(QColor(0, 0, 0, 28), 1));
        p.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
        const bool crowded =
            std::any_of(named.begin(), named.end(), [&](double q) { return q > 0 && std::fabs(plot.x(q) - x) < 40; });
        if (crowded) continue;
        p.setPen(QColor::fromRgb(kAxisInk));
        p.drawText(QRectF(x - 40, plot.area.bottom() + 4 + kFlowLabelsHeight / 2 - 2, 80, 16), Qt::AlignHCenter,
                   pictureFigure(static_cast<Extended>(decade)));
    }
    if (meter_.qi) drawAxisMark(p, plot, plot.left, QStringLiteral("qi"), pictureFigure(*meter_.qi), false);
    drawAxisMark(p, plot, static_cast<double>(meter_.qp), QStringLiteral("qp"), pictureFigure(meter_.qp), true);
    if (meter_.qs) drawAxisMark(p, plot, plot.right, QStringLiteral("qs"), pictureFigure(*meter_.qs), false);

    // The frame.
    p.setPen(QPen(QColor::fromRgb(kAxisInk), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot.area);

    // The check's point with its ±U bar, at the edge with an arrow and its
    // figure where it lies beyond the plot.
    if (verdict_.error.none) return;
    const controls::VerdictMark::Sign sign = verdictSign(verdict_);
    const QColor colour = QColor::fromRgb(controls::VerdictMark::fill(sign));
    const double q = static_cast<double>(checkFlow(check_, verdict_));
    const double d = static_cast<double>(check_.Err);
    const double u = static_cast<double>(verdict_.uncertainty.value_or(0));
    const double inset = kPointSize / 2 + 18;
    const QRectF room = plot.area.adjusted(inset, inset, -inset, -inset);
    const QPointF at(plot.x(q), plot.y(d));
    QPointF placed = at;
    QString beyond;
    if (at.y() < plot.area.top() || at.y() > plot.area.bottom()) {
        placed.setY(at.y() < plot.area.top() ? room.top() : room.bottom());
        beyond = QStringLiteral("hälve ") + pictureTwoDecimals(check_.Err) + QStringLiteral(" %");
    }
    if (at.x() < plot.area.left() || at.x() > plot.area.right()) {
        placed.setX(at.x() < plot.area.left() ? room.left() : room.right());
        beyond += (beyond.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("G ") +
                  pictureFigure(checkFlow(check_, verdict_)) + QStringLiteral(" m³/h");
    }
    if (u > 0) {
        p.save();
        p.setClipRect(plot.area);
        const double high = beyond.isEmpty() ? plot.y(d + u) : placed.y() - (plot.y(d) - plot.y(d + u));
        const double low = beyond.isEmpty() ? plot.y(d - u) : placed.y() + (plot.y(d - u) - plot.y(d));
        // In the outcome's colour on a white edge, so that it reads on its band.
        for (const auto& [pen, width] : {std::pair{QColor::fromRgb(kPictureGround), 4.0}, std::pair{colour, 2.0}}) {
            p.setPen(QPen(pen, width, Qt::SolidLine, Qt::SquareCap));
            p.drawLine(QPointF(placed.x(), high), QPointF(placed.x(), low));
            for (const double y : {high, low}) p.drawLine(QPointF(placed.x() - 6, y), QPointF(placed.x() + 6, y));
        }
        p.restore();
    }
    controls::VerdictMark::paintBadge(
        p, QRectF(placed.x() - kPointSize / 2, placed.y() - kPointSize / 2, kPointSize, kPointSize), sign);
    if (beyond.isEmpty()) return;
    // The arrow from the point towards where it lies, ending at the plot's edge.
    const QPointF toward = at - placed;
    const double length = std::hypot(toward.x(), toward.y());
    const QPointF along = toward / length;
    const QPointF from = placed + along * (kPointSize / 2 + 1);
    QPointF tip = placed + along * (inset - 2);
    tip.setX(std::clamp(tip.x(), plot.area.left() + 1, plot.area.right() - 1));
    tip.setY(std::clamp(tip.y(), plot.area.top() + 1, plot.area.bottom() - 1));
    p.setPen(QPen(colour, 2));
    p.drawLine(from, tip);
    drawArrowHead(p, from, tip, colour);
    p.setFont(pictureFont(font(), 12, true));
    p.setPen(colour);
    const bool leftSide = placed.x() > plot.area.center().x();
    const QRectF label = leftSide ? QRectF(placed.x() - 14 - 220, placed.y() - 9, 220, 18)
                                  : QRectF(placed.x() + 14, placed.y() - 9, 220, 18);
    p.drawText(label, (leftSide ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, beyond);
}

void ErrorPicture::paintLimitPlot(QPainter& p, qreal step) const {
    const PlotMapping& plot = limitPlot_;
    const QFont small = pictureFont(font(), 11, false);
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

    // The check's Δθ: a dashed line across with its figure, or an arrow at
    // the edge it lies beyond.
    if (verdict_.error.none == NoVerdict::Steam) return;
    const double dTheta = static_cast<double>(verdict_.dTheta);
    const QColor ink = QColor::fromRgb(kPictureInk);
    const QString label = QStringLiteral("Δθ ") + pictureFigure(verdict_.dTheta) + QStringLiteral(" K");
    p.setFont(pictureFont(font(), 11, true));
    p.setPen(ink);
    const double x = plot.x(dTheta);
    if (x < plot.area.left() || x > plot.area.right()) {
        const bool below = x < plot.area.left();
        const double edge = below ? plot.area.left() + 2 : plot.area.right() - 2;
        const double y = plot.area.top() + 14;
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(edge + (below ? 18 : -18), y), QPointF(edge, y));
        drawArrowHead(p, QPointF(edge + (below ? 18 : -18), y), QPointF(edge, y), ink);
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

// Along the bottom: what the line, the bands and the point mean, as many as
// the width holds.
void ErrorPicture::paintLegend(QPainter& p) const {
    const double y = height() - kPictureMargin - kLegendHeight / 2.0;
    double x = errorPlot_.area.left();
    p.setFont(pictureFont(font(), 11, false));
    const QFontMetricsF fm(p.font());
    const double end = width() - kPictureMargin;
    // A key of 18 pixels (none for an empty function), then its words.
    const auto entry = [&](const std::function<void()>& key, const QString& text) {
        const double keyWidth = key ? 24 : 0;
        if (x + keyWidth + fm.horizontalAdvance(text) > end) {
            x = end;  // the rest would not fit either
            return;
        }
        if (key) key();
        p.setPen(QColor::fromRgb(kPictureInk));
        p.drawText(QPointF(x + keyWidth, y + fm.ascent() / 2 - 1), text);
        x += keyWidth + fm.horizontalAdvance(text) + 18;
    };
    const auto swatch = [&](const QColor& colour) {
        return [&p, &x, y, colour] {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRect(QRectF(x, y - 6, 18, 12));
        };
    };
    entry(
        [&] {
            p.setPen(QPen(QColor::fromRgb(kEnvelopeInk), 1.5));
            p.drawLine(QPointF(x, y), QPointF(x + 18, y));
        },
        QStringLiteral("piir ±L"));
    const bool uncertain = envelopeUncertainty() > 0;
    entry(swatch(ErrorPicture::withinShade()),
          uncertain ? QStringLiteral("piires: |hälve| ≤ L − U") : QStringLiteral("piires: |hälve| ≤ L"));
    if (uncertain)
        entry(swatch(ErrorPicture::inconclusiveShade()), QStringLiteral("otsust ei saa teha: L − U … L + U"));
    if (!verdict_.error.none)
        entry({}, verdict_.uncertainty ? QStringLiteral("punkt: kontroll ± U") : QStringLiteral("punkt: kontroll"));
}

}  // namespace lumero
