#pragma once
// The program's two pictures, drawn in code.

#include <QIcon>
#include <QPixmap>

#include <functional>

namespace lumero {

// The window handle: a yellow four-way arrow on red, 21 x 21, drawn anew for
// the device pixel ratio of the screen it is shown on (a pixmap of that ratio,
// 21 x 21 in the window's pixels), so that it is as crisp as the text around it.
std::function<QPixmap(qreal devicePixelRatio)> handlePicture();

// The application icon, 32 x 32: an ellipse shaded from red at the top to blue
// at the bottom with a light yellow water drop in the middle.
QIcon applicationIcon();

}  // namespace lumero
