#pragma once
// The program's two pictures, drawn in code.

#include <QIcon>
#include <QPixmap>

namespace lumero {

// The window handle: a yellow four-way arrow on red, 21 x 21.
QPixmap handlePicture();

// The application icon, 32 x 32: an ellipse shaded from red at the top to blue
// at the bottom with a light yellow water drop in the middle.
QIcon applicationIcon();

}  // namespace lumero
