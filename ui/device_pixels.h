#pragma once
// The window's place, its moves and the pointer's presses in the display's own
// (device) pixels, where the platform has them: the Windows messages and the X
// server's events and configuration. Qt places a window in device-independent
// pixels: with a fractional scaling (150 %, 144 DPI) each position is rounded
// on the way to the display and back, so a drag through them is off by up to a
// pixel that adds up over drags, and a device pixel between two of them cannot
// be reached at all. A Wayland client, which does not place its windows, and
// Qt's offscreen platform have no such place.

#include <QPoint>

#include <cstdint>
#include <optional>

class QWidget;

namespace lumero::device_pixels {

// Whether the window is a client of an X server.
bool onX11();

// The window's place on the screen, where the platform has one.
std::optional<QPoint> windowAt(const QWidget* window);
// Moves the window there; nothing where the platform has no place.
void moveWindow(QWidget* window, QPoint at);

// Starts listening to the left button's presses and releases: before the first
// press that buttonAt() is asked about.
void listenToButtons();
// Where the pointer was at the last press (or release) of the left button at
// the display's time `time`, if it was among the last few seen.
std::optional<QPoint> buttonAt(bool press, std::uint32_t time);

}  // namespace lumero::device_pixels
