#pragma once
// The verdict on a check: which figures of the calculation it rests on, in
// what order the reasons for giving none count, and what is compared with
// what. The meter's permitted error itself is calc/permitted_error.h.

#include <optional>

#include "calc/extended.h"
#include "calc/heat_balance.h"
#include "calc/permitted_error.h"

namespace lumero {

// Why a check has no verdict.
enum class NoVerdict {
    Steam,       // a state is steam: the results do not hold
    NoFlow,      // the flow is 0: no power flows, the deviation is an earlier one
    NoPower,     // Qe is 0: there is no deviation, the one shown is an earlier one
    BelowDtMin,  // Δθ below Δθmin: the meter is outside its rated conditions
};

// The figures of one complete calculation that a verdict rests on.
struct CheckFigures {
    Extended G = 0;    // volume flow, m³/h
    Extended T1 = 0;   // supply temperature, °C
    Extended T2 = 0;   // return temperature, °C
    Extended Qe = 0;   // power the flow carries, kW
    Extended Err = 0;  // deviation shown, %
    bool steam = false;
    bool operator==(const CheckFigures&) const = default;
};

// The figures of the calculation's last complete run.
CheckFigures checkFigures(const HeatBalance& balance);

// The verdict on a check.
struct Verdict {
    PermittedError error;  // E and its parts, or why there is none
    Extended dTheta = 0;   // Ts - Tr, as the verdict took it
    bool within = false;   // the deviation shown is within E shown; only with an E
    bool operator==(const Verdict&) const = default;
};

// The verdict: no verdict while a state is steam, where G is 0, where Qe is 0
// (in this order: each makes the deviation shown no deviation of this check),
// and where the rule gives no E; otherwise within or outside. Δθ is Ts - Tr
// as read from the boxes, taken to 15 significant digits (as it is written),
// so that 53,1 - 50,1 is 3 and not the binary remainder of the two readings.
Verdict judge(const MeterData& meter, const CheckFigures& check);

// The temperature difference that judge() takes: Ts - Tr to 15 significant
// digits.
Extended temperatureDifference(Extended t1, Extended t2);

}  // namespace lumero
