#pragma once
// Specific volume and specific enthalpy of liquid water by region 1 of the
// IAPWS Industrial Formulation 1997 (IAPWS-IF97), the formulation behind the
// conventional true values of heat-meter testing, beside IFC-67 (calc/water.h).

#include <array>

#include "calc/extended.h"

namespace lumero::if97 {

// One term of the dimensionless Gibbs free energy of region 1,
//   gamma(pi, tau) = sum n (7.1 - pi)^I (tau - 1.222)^J.
struct Region1Term {
    int I;
    int J;
    Extended n;
};

// The release's 34 terms in its order (its Table 2), each coefficient the
// extended value nearest to the decimal value printed there.
extern const std::array<Region1Term, 34> kRegion1Terms;

// The reducing quantities of region 1 and the specific gas constant of water.
inline constexpr Extended kReducingPressure = 16.53L;      // p*, MPa
inline constexpr Extended kReducingTemperature = 1386.0L;  // T*, K
inline constexpr Extended kGasConstant = 0.461526L;        // R, kJ/(kg·K)

// At the temperature T in K and the pressure p in MPa: the specific volume in
// m³/t (dm³/kg, as IFC-67's V) and the specific enthalpy in kJ/kg. The values
// are the region's formulas wherever they are finite, also past the boiling
// line and outside the region's bounds; no error is raised here.
Extended specificVolume(Extended T, Extended p);
Extended specificEnthalpy(Extended T, Extended p);

// One water state for the heat balance, from a temperature in °C and an
// absolute pressure in bar: V in m³/t, H in kJ/kg. Raises ArithmeticError
// where either has no finite value (at or below 0 K).
struct State {
    Extended V, H;
};
State state(Extended tCelsius, Extended pBar);

}  // namespace lumero::if97
