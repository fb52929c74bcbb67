#pragma once
// The boiling line of water: the saturation temperature at a pressure.

#include "calc/extended.h"

namespace lumero {

// The pressures the saturation-temperature equation covers: from the saturation
// pressure at 0 °C to the critical pressure, in MPa.
inline constexpr Extended kBoilingLineLowestMPa = 0.000611213L;
inline constexpr Extended kBoilingLineHighestMPa = 22.064L;

// The saturation temperature Ts in K at the pressure p in MPa, by the
// saturation-temperature equation of IAPWS-IF97 (region 4, the backward
// equation Ts(p), eq. 31 of the 2007 revision). A quiet NaN outside the
// pressures above, where water has no boiling point.
Extended saturationTemperature(Extended pMPa);

// The boiling temperature in °C at an absolute pressure in bar; a quiet NaN
// where there is none.
Extended boilingTemperature(Extended pBar);

}  // namespace lumero
