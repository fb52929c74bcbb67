#include "ui/device_pixels.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdlib>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <xcb/xcb.h>
#endif

namespace lumero::device_pixels {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {

#if defined(Q_OS_WIN)
std::optional<QPoint> windowPlace(const QWidget* w) {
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

std::optional<QPoint> windowPlace(const QWidget* w) {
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
std::optional<QPoint> windowPlace(const QWidget*) { return std::nullopt; }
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

std::optional<QPoint> windowAt(const QWidget* window) { return windowPlace(window); }

void moveWindow(QWidget* window, QPoint at) { moveInDevicePixels(window, at); }

void listenToButtons() { devicePointer(); }

std::optional<QPoint> buttonAt(bool press, std::uint32_t time) { return devicePointer().atButton(press, time); }

}  // namespace lumero::device_pixels
