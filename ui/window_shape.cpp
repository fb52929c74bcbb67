// The window's elliptic outline, its banded background and the drag by the handle.

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QRubberBand>
#include <QWindow>

#include <cstdint>
#include <optional>

#include "ui/controls/image.h"
#include "ui/device_pixels.h"
#include "ui/form1.h"

namespace lumero {

namespace {

using device_pixels::onX11;

// The ellipse inscribed in the box from (left, top) to (right, bottom), right and bottom
// excluded, as the set of pixels whose centres lie inside it. Built row by row from
// exact integer arithmetic: Qt's own elliptic region goes through a polygon and loses the
// box's first row and a pixel here and there along the edge.
QRegion ellipseRegion(int left, int top, int right, int bottom) {
    const std::int64_t w = right - left;
    const std::int64_t h = bottom - top;
    QRegion region;
    if (w <= 0 || h <= 0) return region;
    // Pixel (x, y) has its centre at (x + 1/2, y + 1/2); with doubled coordinates it is
    // inside when ((2x + 1 - left - right) / w)^2 + ((2y + 1 - top - bottom) / h)^2 < 1.
    for (int y = top; y < bottom; ++y) {
        const std::int64_t dy = 2 * std::int64_t{y} + 1 - top - bottom;
        const std::int64_t room = w * w * h * h - dy * dy * w * w;
        int x = left;
        while (x < right) {
            const std::int64_t dx = 2 * std::int64_t{x} + 1 - left - right;
            if (dx * dx * h * h < room) break;
            ++x;
        }
        // The row is symmetric about the box's centre line.
        const int last = left + right - 1 - x;
        if (x <= last) region += QRect(x, y, last - x + 1, 1);
    }
    return region;
}

// The moving frame: a dotted outline, two pixels wide, of the whole window rectangle,
// in a top-level window of its own that never takes the pointer. Only the outline is
// part of the window (a mask), so the screen below shows through it on any X server,
// with or without a compositor; a plain rubber band would be a filled box there.
class DragFrame : public QRubberBand {
public:
    DragFrame() : QRubberBand(QRubberBand::Rectangle) {
        setWindowFlags(windowFlags() | Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint |
                       Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
    // The rubber band sets its own mask from the style on these events; put the
    // outline back after it.
    void resizeEvent(QResizeEvent* event) override {
        QRubberBand::resizeEvent(event);
        outline();
    }
    void moveEvent(QMoveEvent* event) override {
        QRubberBand::moveEvent(event);
        outline();
    }
    void changeEvent(QEvent* event) override {
        QRubberBand::changeEvent(event);
        if (event->type() == QEvent::StyleChange) outline();
    }

private:
    static constexpr int kWidth = 2;
    void outline() { setMask(QRegion(rect()).subtracted(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth))); }
};

// Whether the window lives in a Wayland session: as a Wayland client, or on the X server
// of such a session (XWayland). A Wayland client can neither place its window nor draw
// outside it, and its mask shapes only the input; the X server of a Wayland session
// hands the window's pixels to the compositor, which may show the whole rectangle
// whatever its shape and keeps its windows where it put them. There the pixels outside
// the ellipse are made transparent as well, and the compositor moves the window.
bool inWaylandSession() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           (onX11() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

}  // namespace

void TForm1::Ovaal() {
    // The window shows only the ellipse in the box (1, 1) - (550, 210); outside it nothing
    // of the window is drawn and the pointer reaches whatever lies below. On X11 the mask
    // sets both the bounding and the input shape of the window. In a Wayland session the
    // window is translucent besides, and nothing is painted outside the ellipse (the
    // background fill included), so the compositor shows what lies below; the mask still
    // shapes the input. The native window is created here if it does not exist yet.
    if (inWaylandSession()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    }
    winId();
    setMask(ellipseRegion(1, 1, 550, 210));
    device_pixels::listenToButtons();  // listening before the first press on the handle
}

void TForm1::FormPaint(QObject*) {
    // 513 bands of height h from red at the top to blue at the bottom; with the window's
    // 210 pixels h is 1 and the bands from 210 on fall below the window.
    QPainter canvas(this);
    if (inWaylandSession()) canvas.setClipRegion(mask());
    const int h = height() / 210;
    for (int i = 0; i <= 512; ++i) {
        canvas.fillRect(QRect(0, i * h, width(), h), QColor(255 - i % 256, 0, i % 256));
    }
}

void TForm1::MOVMouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    if (Button != Qt::LeftButton) return;
    if (inWaylandSession()) {
        // The compositor moves the window with the pointer until the button goes up and
        // shows it there; no frame and no move at the release are needed, and the
        // release is the compositor's, so no drag is in progress here. An X server whose
        // window manager cannot take the move over gets the frame and the move below.
        QWindow* window = windowHandle();
        const bool handedOver = window && window->startSystemMove();
        if (handedOver || !onX11()) return;
    }
    // The frame goes with the window if the window goes first.
    if (!DragDC) {
        DragDC = new DragFrame;
        QRubberBand* frame = DragDC;
        connect(this, &QObject::destroyed, frame, [frame] { delete frame; });
    }
    DragX = DragX0 = X;
    DragY = DragY0 = Y;
    const std::optional<QPoint> pointer = device_pixels::buttonAt(true, MOV->ButtonTime());
    DragWindow0 = devicePixelRatioF() != 1 && pointer ? device_pixels::windowAt(this) : std::nullopt;
    if (DragWindow0) DragPointer0 = *pointer;
    DragRect = frameGeometry();
    DragDC->setGeometry(DragRect);
    DragDC->show();
    Dragging = true;
}

void TForm1::MOVMouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
    if (!Dragging) return;
    DragX = X;
    DragY = Y;
    // The window stays put during the drag, so the travel from the press is the
    // pointer's travel on the screen.
    DragRect = frameGeometry().translated(DragX - DragX0, DragY - DragY0);
    if (DragDC) DragDC->setGeometry(DragRect);
}

void TForm1::MOVMouseUp(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    if (Button != Qt::LeftButton || !Dragging) return;
    // The frame goes first, then the window moves. The new place comes from the release
    // position, horizontally first; nothing keeps the window on the screen.
    delete DragDC;
    DragDC = nullptr;
    const std::optional<QPoint> pointer =
        DragWindow0 ? device_pixels::buttonAt(false, MOV->ButtonTime()) : std::nullopt;
    if (pointer) {
        // Scaled: by the pointer's travel in device pixels from where the window was.
        const QPoint travel = *pointer - DragPointer0;
        device_pixels::moveWindow(this, *DragWindow0 + QPoint(travel.x(), 0));
        device_pixels::moveWindow(this, *DragWindow0 + travel);
        Dragging = false;
        return;
    }
    move(x() + X - DragX0, y());
    move(x(), y() + Y - DragY0);
    Dragging = false;
}

}  // namespace lumero
