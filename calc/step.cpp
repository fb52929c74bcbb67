#include "calc/step.h"

#include "calc/x87/control_word.h"

namespace lumero {

using x87::ExtendedArithmetic;

Extended stepSize(const Stepping& stepping, int holdTicks) {
    if (holdTicks <= 2) return stepping.base;
    const ExtendedArithmetic arithmetic;
    return ExtendedArithmetic::pin(static_cast<Extended>(holdTicks) / stepping.divisor);
}

Extended stepped(Extended value, int direction, Extended step) {
    if (direction == 0) return value;
    const ExtendedArithmetic arithmetic;
    return ExtendedArithmetic::pin(direction < 0 ? ExtendedArithmetic::pin(value) - step
                                                 : ExtendedArithmetic::pin(value) + step);
}

}  // namespace lumero
