#include "app/font_configuration.h"

#if defined(__linux__)
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#endif

namespace lumero {

FontConfigurationReading::FontConfigurationReading() {
#if defined(__linux__)
    // The configuration stays for the program's whole life. Read on a thread
    // of its own it would sit in a heap of that thread's own, most of which
    // stays empty; with one heap for every thread it lies beside the window's.
    mallopt(M_ARENA_MAX, 1);
    // A reading that fails is tried again, and reported, by the first text.
    reader_ = std::thread([] { FcInit(); });
#endif
    // Elsewhere the system's font list is the window system's own, read by
    // Qt's platform plugin: there is nothing to read ahead.
}

}  // namespace lumero
