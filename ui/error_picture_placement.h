#pragma once
// Where "Vea pilt" opens: beside the main window on the screen's free area, so
// that the window stays in sight. Where no side of the window has room for the
// picture at its smallest, beside the part of the window that must stay in
// sight (the inputs, the deviation and its mark), over the rest of it; where
// no side of that part has room either, against the screen's edge where it
// covers the least of that part, no smaller than its smallest. On a side with
// room the picture takes its preferred size, or as much of it as the side
// holds, and stands centred on the window along that side.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace lumero {

struct PicturePlacing {
    QRect screen;     // the screen's free area (without panels and task bar)
    QRect window;     // the main window, as it stands on the screen
    QRect keep;       // the part of it that must stay in sight, on the screen
    QSize preferred;  // the picture's size, inside its frame
    QSize minimum;
    QMargins frame;  // the frame the desktop puts round the picture
};

// The gap left between the picture's frame and the window.
inline constexpr int kPictureGap = 8;

// The picture's geometry inside its frame.
QRect placePicture(const PicturePlacing& placing);

}  // namespace lumero
