#include "ui/controls/up_down.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

#include "ui/controls/error_report.h"
#include "ui/controls/palette.h"

namespace lumero::controls {

namespace {
// The arrow repeats like the desktop's spinners: the first repeat 400 ms after
// the press, then one every 100 ms (ten a second) while the arrow is held.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    drawFromPalette(*this);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    resize(16, 17);
    hide();
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(kRepeatMs);
        autoRepeat();
    });
}

bool UpDown::changeAllowed() {
    bool allow = true;
    bool finished = false;
    if (!OnChanging) return true;
    guarded([&] {
        OnChanging(this, allow);
        finished = true;
    });
    return finished && allow;
}

void UpDown::SetPosition(int value) {
    const auto target = static_cast<std::int16_t>(std::clamp(value, Min, Max));
    if (target == position_) return;
    if (!changeAllowed()) return;
    position_ = target;
}

void UpDown::step(int delta) {
    if (!changeAllowed()) return;
    position_ = static_cast<std::int16_t>(std::clamp(position_ + delta, Min, Max));
    update();
}

void UpDown::autoRepeat() {
    if (isRepeating()) step(held_);
}

int UpDown::arrowAt(QPoint pos) const {
    if (!rect().contains(pos)) return 0;
    return pos.y() < height() / 2 ? +1 : -1;
}

void UpDown::loseCapture() {
    repeat_.stop();
    held_ = 0;
    onArrow_ = false;
    pressed_ = false;
    update();
}

void UpDown::ClickArrow(int direction) {
    const QPointF at(width() / 2, direction > 0 ? height() / 4 : height() * 3 / 4);
    const QPointF global = mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
}

void UpDown::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    pressed_ = true;
    // Qt's implicit grab brings the release here; the capture record lets an
    // error report make this spinner let go.
    PointerCapture::take(this, [this] { loseCapture(); });
    if (event->button() == Qt::LeftButton) {
        held_ = pos.y() < height() / 2 ? +1 : -1;
        onArrow_ = true;
        update();
        step(held_);
    }
    if (OnMouseDown) guarded([&] { OnMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
    if (held_ != 0) {
        repeat_.setInterval(kFirstRepeatMs);
        repeat_.start();
    }
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!pressed_) return;  // the capture was cancelled: this release is not ours
    if (event->buttons() == Qt::NoButton) {
        PointerCapture::release(this);
        pressed_ = false;
    }
    if (event->button() == Qt::LeftButton) {
        repeat_.stop();
        held_ = 0;
        onArrow_ = false;
        update();
    }
    const QPoint pos = event->position().toPoint();
    if (OnMouseUp) guarded([&] { OnMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

// The pressed arrow keeps the pointer (Qt's implicit grab), so the moves of a
// hold arrive here wherever the pointer goes. Off the arrow the clock stops and
// the arrow rises; back on it the arrow sinks and the clock goes on where it
// was: still waiting for the first repeat, or repeating.
void UpDown::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (held_ == 0) return;
    const bool on = arrowAt(event->position().toPoint()) == held_;
    if (on == onArrow_) return;
    onArrow_ = on;
    if (on)
        repeat_.start();
    else
        repeat_.stop();
    update();
}

void UpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect upper(0, 0, width(), half);
    const QRect lower(0, half, width(), height() - half);
    const QPalette& pal = palette();
    for (const auto& [r, dir] : {std::pair{upper, +1}, std::pair{lower, -1}}) {
        const bool sunken = held_ == dir && onArrow_;
        qDrawWinButton(&painter, r, pal, sunken, &pal.brush(QPalette::Button));
        QStyleOption opt;
        opt.initFrom(this);
        opt.rect = r.adjusted(3, 2, -3, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
        style()->drawPrimitive(dir > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &opt, &painter,
                               this);
    }
}

}  // namespace lumero::controls
