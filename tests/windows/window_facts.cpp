// What Windows knows of each visible top-level window with a given title, one line
// each: its outer size, its style and extended style (GWL_STYLE, GWL_EXSTYLE),
// whether it has an owner (GW_OWNER) and the name of its window class. The style
// bits, not Qt's flags, decide the task bar button, Alt+Tab and how the desktop
// treats the window; Qt names the class it registers after what the class gives
// every window of it, the program's icon among them (a name ending in "Icon").
//
//     window_facts.exe TITLE
//     550 x 210 style 0x96000000 exstyle 0x00000000 owner 0 class Qt642QWindowIcon

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

const char* wantedTitle = "";

BOOL CALLBACK report(HWND window, LPARAM) {
    char title[256] = {};
    if (!IsWindowVisible(window) || !GetWindowTextA(window, title, sizeof title)) return TRUE;
    if (std::strcmp(title, wantedTitle) != 0) return TRUE;
    RECT r{};
    GetWindowRect(window, &r);
    char windowClass[256] = {};
    GetClassNameA(window, windowClass, sizeof windowClass);
    std::printf("%ld x %ld style 0x%08lx exstyle 0x%08lx owner %d class %s\n", r.right - r.left, r.bottom - r.top,
                static_cast<unsigned long>(GetWindowLongPtrA(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongPtrA(window, GWL_EXSTYLE)),
                GetWindow(window, GW_OWNER) != nullptr ? 1 : 0, windowClass);
    return TRUE;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_facts TITLE\n");
        return 2;
    }
    wantedTitle = argv[1];
    EnumWindows(report, 0);
    return 0;
}
