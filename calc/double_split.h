#pragma once
// Extended constants held as two doubles, for quick loading on the x87 unit.

#include "calc/extended.h"

namespace lumero {

// A constant known when the program is built, formed in the same extended
// arithmetic as at run time and held as the sum of two doubles, hi + lo, which
// is exactly the constant (lo holds the last eleven bits of the significand).
// The x87 unit loads a double in one quick step and forms the exact sum in one
// more, where an 80-bit load is microcoded and several times slower. The
// compiler would fold hi + lo back into one 80-bit constant, and would load a
// constant used twice as one 80-bit constant too, so both halves are read
// through a pointer whose target it cannot see. The value is the same to the
// bit either way.
struct DoubleSplit {
    double hi, lo;
};

consteval DoubleSplit split(Extended v) {
    const double hi = static_cast<double>(v);
    return {hi, static_cast<double>(v - hi)};
}

template <DoubleSplit S>
inline constexpr DoubleSplit kSplit = S;

template <DoubleSplit S>
inline Extended loadSplit() {
    const DoubleSplit* s = &kSplit<S>;
    asm("" : "+r"(s));
    if constexpr (S.lo == 0.0) {
        return static_cast<Extended>(s->hi);  // a double already
    } else {
        return static_cast<Extended>(s->hi) + static_cast<Extended>(s->lo);
    }
}

}  // namespace lumero
