#pragma once
// The look of what Qt draws for the program outside the window: hints, menus
// and the error box.

#include <initializer_list>

class QApplication;

namespace lumero {

// On Windows: hints in the system's tooltip colours and face, menus in the
// menu face, the error box and the windows of the classes named in
// `messageFaceClasses` (the meter data dialog, the error picture) in the
// message face, as the system's own programs show them. Elsewhere nothing: Qt
// takes them from the desktop there.
void useSystemLookForPopups(QApplication& app, std::initializer_list<const char*> messageFaceClasses);

}  // namespace lumero
