#include "ui/controls/bit_button.h"

#include <QKeyEvent>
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

namespace {

// Return on the main block, Enter on the keypad.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The same key event with Space in place of Enter, for the button's own
// handling of Space to act on.
QKeyEvent asSpace(const QKeyEvent* event) {
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
}

}  // namespace

void BitButton::SetColor(const QColor& color) { setPaletteColour(*this, {QPalette::Button}, color); }

void BitButton::SetFontColor(const QColor& color) { setPaletteColour(*this, {QPalette::ButtonText}, color); }

// Without this a push button outside a dialog passes Enter on to the form,
// where nothing answers it.
void BitButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(event)) return QPushButton::keyPressEvent(event);
    QKeyEvent space = asSpace(event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void BitButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnter(event)) return QPushButton::keyReleaseEvent(event);
    QKeyEvent space = asSpace(event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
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
