#pragma once
// What the program block gives the application object before the main form is
// created: its title (the taskbar text and the error box's caption), its icon
// and the look of its hints, menus and error box (system_look.h).

class QApplication;

namespace lumero {

inline constexpr char kApplicationTitle[] = "Lumero";

void initApplication(QApplication& app);

}  // namespace lumero
