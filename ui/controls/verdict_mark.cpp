#include "ui/controls/verdict_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace lumero::controls {

VerdictMark::VerdictMark(QWidget* parent) : HintMark(kSize, parent) {}

QRgb VerdictMark::fill(Sign sign) {
    switch (sign) {
        case Sign::Within:
            return kWithinFill;
        case Sign::Outside:
            return kOutsideFill;
        case Sign::Inconclusive:
            return kInconclusiveFill;
        case Sign::Neutral:
            break;
    }
    return kNeutralFill;
}

void VerdictMark::SetVerdict(Sign sign, const QString& hint) {
    const bool repaint = sign != sign_;
    sign_ = sign;
    if (repaint) update();
    SetHint(hint);
}

void VerdictMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = kSize;
    // The white disc, then the fill inside it: a rim of 1.5 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kInk));
    p.drawEllipse(QRectF(0, 0, s, s));
    p.setBrush(QColor::fromRgb(fill(sign_)));
    p.drawEllipse(QRectF(1.5, 1.5, s - 3, s - 3));
    // The sign, in strokes of 2.2 pixels with round ends.
    p.setPen(QPen(QColor::fromRgb(kInk), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (sign_) {
        case Sign::Within: {
            QPainterPath check;
            check.moveTo(0.28 * s, 0.52 * s);
            check.lineTo(0.44 * s, 0.68 * s);
            check.lineTo(0.73 * s, 0.34 * s);
            p.drawPath(check);
            break;
        }
        case Sign::Outside:
            p.drawLine(QPointF(0.33 * s, 0.33 * s), QPointF(0.67 * s, 0.67 * s));
            p.drawLine(QPointF(0.67 * s, 0.33 * s), QPointF(0.33 * s, 0.67 * s));
            break;
        case Sign::Neutral:
            p.drawLine(QPointF(0.3 * s, 0.5 * s), QPointF(0.7 * s, 0.5 * s));
            break;
        case Sign::Inconclusive: {
            // A question mark: a hook over the centre, a short stem down from
            // its end, and a dot below it.
            QPainterPath hook;
            const QRectF arc(0.34 * s, 0.2 * s, 0.32 * s, 0.28 * s);
            hook.arcMoveTo(arc, 160);
            hook.arcTo(arc, 160, -250);
            hook.lineTo(0.5 * s, 0.6 * s);
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgb(kInk));
            p.drawEllipse(QPointF(0.5 * s, 0.77 * s), 1.4, 1.4);
            break;
        }
    }
}

}  // namespace lumero::controls
