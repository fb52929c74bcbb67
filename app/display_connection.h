#pragma once
// The application object's connection to the display, watched while it is made.
//
// Without a display Qt's platform plugin cannot start and Qt ends the program
// with its own advice to reinstall it. On Linux and the BSDs, where the
// desktop is an X11 or Wayland session, the program says instead what is
// missing and how to run it without a desktop for a test, in one line, and
// ends with status 1. Qt's messages from the making of the application object
// are held back meanwhile and passed on once it has its display, so a normal
// start prints what it printed before and costs only the installing of a
// message handler.

namespace lumero {

class DisplayConnectionWatch {
public:
    // `program` is how the program was started (argv[0]), for the advice.
    explicit DisplayConnectionWatch(const char* program);
    ~DisplayConnectionWatch() { connected(); }

    // The application object stands: passes the held messages on.
    void connected();

    DisplayConnectionWatch(const DisplayConnectionWatch&) = delete;
    DisplayConnectionWatch& operator=(const DisplayConnectionWatch&) = delete;
};

}  // namespace lumero
