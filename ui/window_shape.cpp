// The window's elliptic outline, its banded background and the drag by the handle.

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QRubberBand>
#include <QWindow>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <xcb/xcb.h>
#endif

#include "ui/controls/image.h"
#include "ui/form1.h"

namespace lumero {

namespace {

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
bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool inWaylandSession() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           (onX11() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

// The window's place and moves in the display's own (device) pixels. Qt places a
// window in device-independent pixels: with a fractional scaling (150 %, 144 DPI)
// each position is rounded on the way to the display and back, so a drag through
// them is off by up to a pixel that adds up over drags, and a device pixel between
// two of them cannot be reached at all. The drag therefore places the window in
// device pixels where the platform lets it: SetWindowPos on Windows, the window's
// configuration on an X server. Elsewhere (a Wayland client, which does not place
// its windows, or Qt's offscreen platform) there is no such place.
#if defined(Q_OS_WIN)
std::optional<QPoint> devicePosition(const QWidget* w) {
    RECT r;
    if (!GetWindowRect(reinterpret_cast<HWND>(w->winId()), &r)) return std::nullopt;
    return QPoint(r.left, r.top);
}

void moveInDevicePixels(QWidget* w, QPoint at) {
    SetWindowPos(reinterpret_cast<HWND>(w->winId()), nullptr, at.x(), at.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
#elif defined(Q_OS_LINUX)
xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && onX11() ? x11->connection() : nullptr;
}

std::optional<QPoint> devicePosition(const QWidget* w) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return std::nullopt;
    const auto window = static_cast<xcb_window_t>(w->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (geometry == nullptr) return std::nullopt;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (at == nullptr) return std::nullopt;
    const QPoint p(at->dst_x, at->dst_y);
    std::free(at);
    return p;
}

void moveInDevicePixels(QWidget* w, QPoint at) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return;
    const std::uint32_t xy[] = {static_cast<std::uint32_t>(at.x()), static_cast<std::uint32_t>(at.y())};
    xcb_configure_window(c, static_cast<xcb_window_t>(w->winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
    xcb_flush(c);
}
#else
std::optional<QPoint> devicePosition(const QWidget*) { return std::nullopt; }
void moveInDevicePixels(QWidget*, QPoint) {}
#endif

// Where the pointer was, in device pixels, at the last presses and releases of
// the left button, as the display reported them. Qt's mouse events carry
// device-independent positions rounded to whole ones, up to a device pixel and a
// half away; the display's own event has the pixel. Asking the display for the
// pointer once the event is handled would not do: by then a quick drag has moved on.
class DevicePointer : public QAbstractNativeEventFilter {
public:
    // The place of the press (or release) at the display's time `time`, if it
    // was among the last few. On Windows Qt's events carry a time of Qt's own,
    // not the message's; there Qt hands each message on before the next is
    // read, so the last press (or release) seen is the one.
    std::optional<QPoint> atButton(bool press, std::uint32_t time) const {
        for (std::size_t i = 1; i <= seen_.size(); ++i) {
            const Seen& s = seen_[(next_ + seen_.size() - i) % seen_.size()];  // the newest first
            if (s.at && s.press == press && (s.time == time || !kTimed)) return s.at;
        }
        return std::nullopt;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if defined(Q_OS_WIN)
        if (type != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        switch (msg->message) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:  // a press soon after the last one, near it
            case WM_LBUTTONUP:      // the place in screen coordinates, device pixels
                see(msg->message != WM_LBUTTONUP, msg->time, QPoint(msg->pt.x, msg->pt.y));
                break;
            default:
                break;
        }
#elif defined(Q_OS_LINUX)
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE) {
            const auto* button = static_cast<const xcb_button_press_event_t*>(message);
            if (button->detail == 1)
                see(kind == XCB_BUTTON_PRESS, button->time, QPoint(button->root_x, button->root_y));
        } else if (kind == XCB_GE_GENERIC) {
            // Qt takes the pointer through the X Input extension (XI 2), whose
            // device events begin alike: the ButtonPress (4) and ButtonRelease (5)
            // events carry the position on the root window as 16.16 fixed point.
            struct DeviceEvent {
                std::uint8_t response_type, extension;
                std::uint16_t sequence;
                std::uint32_t length;
                std::uint16_t event_type, deviceid;
                std::uint32_t time, detail, root, event, child, full_sequence;
                std::int32_t root_x, root_y;
            };
            const auto* xi = static_cast<const DeviceEvent*>(message);
            if (xi->extension == inputOpcode() && (xi->event_type == 4 || xi->event_type == 5) && xi->detail == 1)
                see(xi->event_type == 4, xi->time, QPoint(xi->root_x >> 16, xi->root_y >> 16));
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    // Qt hands the events on to the window later, so several may be seen
    // before the first reaches the handle: they are told apart by their time.
    struct Seen {
        bool press = false;
        std::uint32_t time = 0;
        std::optional<QPoint> at;
    };
    void see(bool press, std::uint32_t time, QPoint at) {
        seen_[next_] = {press, time, at};
        next_ = (next_ + 1) % seen_.size();
    }
    std::array<Seen, 16> seen_{};
#if defined(Q_OS_WIN)
    static constexpr bool kTimed = false;
#else
    static constexpr bool kTimed = true;
#endif
    std::size_t next_ = 0;

#if defined(Q_OS_LINUX)
    int inputOpcode() {
        if (opcode_ < 0) {
            opcode_ = 0;
            if (xcb_connection_t* c = x11Connection()) {
                static const char kName[] = "XInputExtension";
                xcb_query_extension_reply_t* r =
                    xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr);
                if (r != nullptr && r->present) opcode_ = r->major_opcode;
                std::free(r);
            }
        }
        return opcode_;
    }
    int opcode_ = -1;
#endif
};

// The one recorder, listening from the first window on.
DevicePointer& devicePointer() {
    static DevicePointer* recorder = [] {
        auto* r = new DevicePointer;
        QCoreApplication::instance()->installNativeEventFilter(r);
        return r;
    }();
    return *recorder;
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
    devicePointer();  // listening before the first press on the handle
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

void TForm1::FormMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TForm1::FormMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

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
    const std::optional<QPoint> pointer = devicePointer().atButton(true, MOV->ButtonTime());
    DragWindow0 = devicePixelRatioF() != 1 && pointer ? devicePosition(this) : std::nullopt;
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
        DragWindow0 ? devicePointer().atButton(false, MOV->ButtonTime()) : std::nullopt;
    if (pointer) {
        // Scaled: by the pointer's travel in device pixels from where the window was.
        const QPoint travel = *pointer - DragPointer0;
        moveInDevicePixels(this, *DragWindow0 + QPoint(travel.x(), 0));
        moveInDevicePixels(this, *DragWindow0 + travel);
        Dragging = false;
        return;
    }
    move(x() + X - DragX0, y());
    move(x(), y() + Y - DragY0);
    Dragging = false;
}

}  // namespace lumero
