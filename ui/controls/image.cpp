#include "ui/controls/image.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "ui/controls/error_report.h"

namespace lumero::controls {

Image::Image(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void Image::SetPicture(std::function<QPixmap(qreal)> picture) {
    draw_ = std::move(picture);
    picture_ = QPixmap();
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (!draw_) return;
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) picture_ = draw_(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

// Qt gives the pressed widget an implicit grab: the moves and the release until
// the last button goes up come here even outside the control.
void Image::mousePressEvent(QMouseEvent* event) {
    event->accept();
    buttonTime_ = static_cast<std::uint32_t>(event->timestamp());
    if (!OnMouseDown) return;
    const QPoint pos = event->position().toPoint();
    guarded([&] { OnMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!OnMouseMove) return;
    const QPoint pos = event->position().toPoint();
    guarded([&] { OnMouseMove(this, event->modifiers(), pos.x(), pos.y()); });
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    buttonTime_ = static_cast<std::uint32_t>(event->timestamp());
    if (!OnMouseUp) return;
    const QPoint pos = event->position().toPoint();
    guarded([&] { OnMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

}  // namespace lumero::controls
