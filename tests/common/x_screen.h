#pragma once
// The X server a compositor draws into (scripts/with-weston runs weston in a
// window covering a private Xvfb): its whole screen as an image, which is the
// compositor's screen as a user would see it.

#include <QImage>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace lumero::on_screen {

// The X server the compositor draws into: its whole screen as an image.
class XScreen {
public:
    XScreen() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~XScreen() { xcb_disconnect(connection_); }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    QImage grab() const {
        if (xcb_connection_has_error(connection_)) return {};
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        if (screen->root_depth != 24) return {};
        const auto cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                          screen->width_in_pixels, screen->height_in_pixels, ~0U);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection_, cookie, nullptr), &std::free);
        if (!reply) return {};
        // Depth 24 comes as 32 bits a pixel, blue first: Qt's RGB32 on this machine, once
        // the unused top byte is set as Qt has it.
        QImage image = QImage(xcb_get_image_data(reply.get()), screen->width_in_pixels, screen->height_in_pixels,
                              screen->width_in_pixels * 4, QImage::Format_RGB32)
                           .copy();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) line[x] |= 0xff000000U;
        }
        return image;
    }

private:
    xcb_connection_t* connection_;
};

}  // namespace lumero::on_screen
