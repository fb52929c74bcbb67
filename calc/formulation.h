#pragma once
// The two formulations of the water's properties the heat balance can rest on.

namespace lumero {

// IFC-67 (sub-region 1, calc/water.h), the start; IAPWS-IF97 (region 1,
// calc/if97.h), the formulation of the conventional true values that heat
// meters are tested against.
enum class Formulation { Ifc67, If97 };

// Its name as the window writes it.
constexpr const char* formulationName(Formulation f) { return f == Formulation::If97 ? "IAPWS-IF97" : "IFC-67"; }

}  // namespace lumero
