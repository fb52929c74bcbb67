#include "ui/controls/static_text.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

#include "ui/controls/error_report.h"
#include "ui/controls/palette.h"

namespace lumero::controls {

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setTextFormat(Qt::PlainText);
}

void StaticText::SetCaption(const QString& caption) {
    const QString old = text();
    setText(caption);  // also tells assistive technology that the name changed
    AutoSize();
    if (caption != old && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, caption);
        QAccessible::updateAccessibility(&event);
    }
}

void StaticText::Click() {
    if (OnClick) guarded([this] { OnClick(this); });
}

void StaticText::AutoSize() {
    // The wider of the advance and the ink: a heavy face's last glyph may
    // reach past its advance.
    const QFontMetrics fm(font());
    const QRect ink = fm.boundingRect(text());
    resize(std::max(fm.horizontalAdvance(text()), ink.x() + ink.width()), fm.height());
}

QColor StaticText::Color() const { return palette().color(QPalette::Window); }

void StaticText::SetColor(const QColor& color) { setPaletteColour(*this, {QPalette::Window}, color); }

void StaticText::SetFontColor(const QColor& color) { setPaletteColour(*this, {QPalette::WindowText}, color); }

void StaticText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) AutoSize();
}

void StaticText::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

// A click is a left press and its release over the control.
void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (click) Click();
}

}  // namespace lumero::controls
