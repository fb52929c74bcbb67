#include "ui/controls/verdict_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/controls/error_report.h"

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
        case Sign::Door:
            return 0x00000000;
        case Sign::Neutral:
            break;
    }
    return kNeutralFill;
}

void VerdictMark::paintBadge(QPainter& p, const QRectF& square, Sign sign, bool focused) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(square.topLeft());
    const qreal s = square.width();
    const qreal unit = s / kSize;  // the strokes scale with the badge
    const QColor ink = QColor::fromRgb(kInk);
    const QColor rim = QColor::fromRgb(focused ? kFocusInk : kInk);
    const qreal rimWidth = (focused ? 2.5 : 1.5) * unit;
    if (sign == Sign::Door) {
        // A ring only: the ground shows through.
        p.setPen(QPen(rim, rimWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rimWidth / 2, rimWidth / 2, s - rimWidth, s - rimWidth));
    } else {
        // The rim's disc, then the fill inside it.
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawEllipse(QRectF(0, 0, s, s));
        p.setBrush(QColor::fromRgb(fill(sign)));
        p.drawEllipse(QRectF(rimWidth, rimWidth, s - 2 * rimWidth, s - 2 * rimWidth));
    }
    // The sign, in strokes of 2.2 pixels with round ends.
    p.setPen(QPen(ink, 2.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (sign) {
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
            p.setBrush(ink);
            p.drawEllipse(QPointF(0.5 * s, 0.77 * s), 1.4 * unit, 1.4 * unit);
            break;
        }
        case Sign::Door:
            // Three dots, as an entry that opens a dialog ends in "…".
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            for (const qreal x : {0.3, 0.5, 0.7}) p.drawEllipse(QPointF(x * s, 0.5 * s), 1.3 * unit, 1.3 * unit);
            break;
    }
    p.restore();
}

void VerdictMark::SetVerdict(Sign sign, const QString& hint) {
    const bool repaint = sign != sign_;
    sign_ = sign;
    if (repaint) update();
    SetHint(hint);
}

void VerdictMark::SetOnActivate(std::function<void()> onActivate) {
    onActivate_ = std::move(onActivate);
    setFocusPolicy(activatable() ? Qt::StrongFocus : Qt::NoFocus);
    if (activatable())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void VerdictMark::Activate() {
    if (onActivate_) guarded(onActivate_);
}

void VerdictMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBadge(p, QRectF(0, 0, kSize, kSize), sign_, hasFocus());
}

void VerdictMark::mousePressEvent(QMouseEvent* event) {
    if (!activatable()) {
        HintMark::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

// A click is a left press and its release over the mark.
void VerdictMark::mouseReleaseEvent(QMouseEvent* event) {
    if (!activatable()) {
        HintMark::mouseReleaseEvent(event);
        return;
    }
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (click) Activate();
}

void VerdictMark::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (activatable() && press && modifiers == Qt::NoModifier) {
        event->accept();
        Activate();
        return;
    }
    HintMark::keyPressEvent(event);
}

void VerdictMark::focusInEvent(QFocusEvent* event) {
    HintMark::focusInEvent(event);
    update();
}

void VerdictMark::focusOutEvent(QFocusEvent* event) {
    HintMark::focusOutEvent(event);
    update();
}

}  // namespace lumero::controls
