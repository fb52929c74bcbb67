#pragma once
// How the program's top-level windows are made. On Windows Qt looks at the
// graphics cards (a Direct3D object, which under wine brings up OpenGL: some
// 0.4 s and 90 MB) the first time it places a window whose type is exactly
// Qt::Window, and a dialog with a system menu gets the same native window
// without that look. So there a top-level window is such a dialog while Qt
// makes its native window, and a plain window again before it is shown
// (docs/engineering.md, "The graphics-card check"). Elsewhere it is a plain
// window from the start.

#include <QWidget>

namespace lumero {

#if defined(Q_OS_WIN)
inline constexpr Qt::WindowFlags kWindowCreatedAs = Qt::Dialog | Qt::WindowSystemMenuHint;
#else
inline constexpr Qt::WindowFlags kWindowCreatedAs = Qt::Window;
#endif

// At the end of the constructor of a window made as kWindowCreatedAs (with
// `hints`): its native window made, and the window plain again with its hints.
inline void makeNativeWindow(QWidget& window, Qt::WindowFlags hints) {
#if defined(Q_OS_WIN)
    (void)window.winId();  // a window's id is its native window, made when first asked for
    window.setWindowFlags(Qt::Window | hints);
#else
    (void)window;
    (void)hints;
#endif
}

}  // namespace lumero
