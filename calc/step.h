#pragma once
// A spinner's step: how far one request moves an input, and where it moves it.

#include "calc/extended.h"

namespace lumero {

// How an input steps: by its base step while the arrow has been held for up to
// two ticks of the hold counter, then by counter / divisor, growing the longer
// the arrow is held.
struct Stepping {
    Extended base;
    Extended divisor;
};

// The step of one request at the given count of the hold counter.
Extended stepSize(const Stepping& stepping, int holdTicks);

// The value one step up (direction +1) or down (-1) from value; the value
// itself for direction 0.
Extended stepped(Extended value, int direction, Extended step);

}  // namespace lumero
