#pragma once
// The font configuration, read ahead of the window's first text.

#include <thread>

namespace lumero {

// A program's first text reads the desktop's font configuration: its files and
// the font list of every font folder. That is the largest single part of
// showing a window with text, and it needs neither the display nor Qt. An
// object of this class reads it on a second thread from its construction on,
// while the application object loads its plugins and connects to the display;
// wait() returns once it has been read, and the first text finds it there;
// the window is made only after wait(), since a first text that came while
// the reading is under way would start a second one. Nothing of the
// configuration changes: it is the same reading, done earlier. With a second
// core free this takes the reading off the way to the window's first paint;
// with one core it costs the time of starting a thread. This is the Linux
// font configuration (fontconfig); on Windows the object does nothing.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading() { wait(); }

    void wait() {
        if (reader_.joinable()) reader_.join();
    }

    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

private:
    std::thread reader_;
};

}  // namespace lumero
