#pragma once
// The meter's permitted error: the largest error a complete heat meter of its
// accuracy class may make at the flow and temperature difference of this
// check, from its nameplate (class, permanent flow rate qp, lowest temperature
// difference Δθmin), and whether the check's deviation lies within it.

#include <optional>

#include "calc/extended.h"
#include "calc/meter_data.h"
#include "calc/no_verdict.h"

namespace lumero {

// The maximum permissible error of the complete meter and its three parts, in
// percent of the true value; or, where the rule gives none, why.
struct PermittedError {
    Extended Ef = 0;  // flow sensor
    Extended Et = 0;  // temperature sensor pair
    Extended Ec = 0;  // calculator
    Extended E = 0;   // the complete meter: Ef + Et + Ec
    std::optional<NoVerdict> none;
    bool operator==(const PermittedError&) const = default;
};

// The rule for the meter at the flow q (m³/h) and the temperature difference
// dTheta = Ts - Tr (K). No E where q is not above 0 (NoFlow) or dTheta lies
// below Δθmin (BelowDtMin, also where it is negative).
PermittedError permittedError(const MeterData& meter, Extended q, Extended dTheta);

// A figure's magnitude as the window writes it with two decimals, read back:
// the same decimal text gives the same value, and a larger text a larger value.
Extended shownMagnitude(Extended value);

}  // namespace lumero
