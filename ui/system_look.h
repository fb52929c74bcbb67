#pragma once
// The look of what Qt draws for the program outside the window: hints, menus
// and the error box.

class QApplication;

namespace lumero {

// On Windows: hints in the system's tooltip colours and face, menus in the
// menu face, the error box and the dialog of the class named `dialogClass` (the
// meter data dialog) in the message face, as the system's own programs show
// them. Elsewhere nothing: Qt takes them from the desktop there.
void useSystemLookForPopups(QApplication& app, const char* dialogClass);

}  // namespace lumero
