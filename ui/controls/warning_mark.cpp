#include "ui/controls/warning_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace lumero::controls {

WarningMark::WarningMark(QWidget* parent) : HintMark(kSize, parent) {}

void WarningMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A triangle standing on its base across the whole box, its corners rounded
    // by a thin outline of the same colour.
    const qreal w = width();
    const qreal h = height();
    QPainterPath triangle;
    triangle.moveTo(w / 2, 1);
    triangle.lineTo(w - 1, h - 1.5);
    triangle.lineTo(1, h - 1.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor::fromRgb(kFill), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor::fromRgb(kFill));
    p.drawPath(triangle);
    // The exclamation mark: a stem and a dot, on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cx = width() / 2 - 1;
    p.fillRect(QRect(cx, height() / 3, 2, height() / 3), QColor::fromRgb(kInk));
    p.fillRect(QRect(cx, height() - 5, 2, 2), QColor::fromRgb(kInk));
}

}  // namespace lumero::controls
