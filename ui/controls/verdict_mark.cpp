#include "ui/controls/verdict_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace lumero::controls {

VerdictMark::VerdictMark(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kSize, kSize);
    hide();
}

QRgb VerdictMark::fill(Sign sign) {
    switch (sign) {
        case Sign::Within:
            return kWithinFill;
        case Sign::Outside:
            return kOutsideFill;
        case Sign::Neutral:
            break;
    }
    return kNeutralFill;
}

void VerdictMark::SetVerdict(Sign sign, const QString& hint) {
    const bool repaint = sign != sign_;
    sign_ = sign;
    if (repaint) update();
    if (hint == hint_) return;
    hint_ = hint;
    setToolTip(hint);
    setAccessibleName(hint);  // also tells assistive technology that the name changed
    setVisible(!hint.isEmpty());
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
    }
}

}  // namespace lumero::controls
