#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace lumero {

FontConfigurationReading::FontConfigurationReading() {
    // The configuration stays for the program's whole life. Read on a thread
    // of its own it would sit in a heap of that thread's own, most of which
    // stays empty; with one heap for every thread it lies beside the window's.
    mallopt(M_ARENA_MAX, 1);
    // A reading that fails is tried again, and reported, by the first text.
    reader_ = std::thread([] { FcInit(); });
}

}  // namespace lumero
