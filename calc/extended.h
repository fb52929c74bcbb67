#pragma once
// The one floating-point type of the calculation: x87 extended precision.

#include <limits>

namespace lumero {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculation needs the 80-bit extended format with a 64-bit significand");

}  // namespace lumero
