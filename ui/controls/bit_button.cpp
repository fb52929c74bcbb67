#include "ui/controls/bit_button.h"

#include <QPainter>

#include "ui/controls/error_report.h"
#include "ui/controls/palette.h"

namespace lumero::controls {

BitButton::BitButton(QWidget* parent) : QPushButton(parent) {
    drawFromPalette(*this);
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) guarded([this] { OnClick(this); });
    });
}

void BitButton::SetColor(const QColor& color) {
    setPaletteColour(*this, {QPalette::Button}, color);
}

void BitButton::SetFontColor(const QColor& color) {
    setPaletteColour(*this, {QPalette::ButtonText}, color);
}

// The style's own focus mark is a faint line that a small button in the
// window's colours hides; a two-pixel frame in the caption's colour, which
// stands out against the face, does not.
void BitButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace lumero::controls
