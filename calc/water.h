#pragma once
// Specific volume and specific enthalpy of liquid water by sub-region 1 of the
// 1967 IFC Formulation for Industrial Use (IFC-67).

#include "calc/extended.h"

namespace lumero {

// The formulation's constants, each the extended value nearest to the decimal
// value of the standard.
struct Ifc67Constants {
    Extended Tc, pc, vc;
    Extended A0, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, A18, A19, A20, A21, A22;
    Extended a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12;
};

// The standard's table.
const Ifc67Constants& ifc67Constants();

// Fixed numbers of the reduction and the unit scaling.
inline constexpr Extended kCelsiusToKelvin = 273.15L;
inline constexpr Extended kPascalPerBar = 100000.0L;
inline constexpr Extended kThresholdDelta10 = 0.000158L;
inline constexpr Extended kThresholdDelta9 = 0.0000596L;

// One water state: the constants once loaded, the reduced state and the outputs.
class Water {
public:
    // Stores the formulation's constants; before that every constant is 0.
    void loadConstants();
    const Ifc67Constants& constants() const { return k_; }

    // Reduced state from a temperature in °C and an absolute pressure in bar.
    void reduce(Extended tCelsius, Extended pBar);

    // Evaluates the formulation at (Theta, Beta) into V and H. Raises
    // ArithmeticError where an operation has no finite result (Theta <= 0).
    void evaluate();

    // The intermediate values of an evaluation at (Theta, Beta), for checking.
    struct Intermediate {
        Extended Y, Yd, Z, delta10, delta9, chi, zeta, D, eps;
    };
    Intermediate intermediate() const;

    Extended Theta = 0;  // reduced temperature
    Extended Beta = 0;   // reduced pressure
    Extended V = 0;      // specific volume, m³/t
    Extended H = 0;      // specific enthalpy, kJ/kg

private:
    Ifc67Constants k_{};
    bool loaded_ = false;
};

}  // namespace lumero
