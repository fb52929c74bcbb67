// The maximum permissible error (MPE) of a complete thermal energy meter, as
// the Measuring Instruments Directive lays it down (Directive 2014/32/EU,
// Annex VI, MI-004; EN 1434-1 gives the same):
//
//   point 3    E = Ef + Et + Ec, in percent of the true value, for each of the
//              accuracy classes 1, 2 and 3 (point 2), with Ef, Et and Ec
//              according to points 7.1 to 7.3;
//   point 7.1  flow sensor:  class 1  Ef = 1 + 0,01 qp/q
//                            class 2  Ef = 2 + 0,02 qp/q
//                            class 3  Ef = 3 + 0,05 qp/q
//              in each class not more than 5 %;
//   point 7.2  temperature sensor pair:  Et = 0,5 + 3 Δθmin/Δθ
//   point 7.3  calculator:               Ec = 0,5 + Δθmin/Δθ
//
// q is the flow rate, qp the highest flow rate permitted permanently, Δθ the
// temperature difference between inlet and outlet and Δθmin its lower limit
// for the meter to work within the MPEs (the Annex's definitions, and point
// 1.1 for Δθmin). Below Δθmin the meter is outside its rated operating
// conditions and no MPE applies. Here q is the volume flow G and Δθ = Ts - Tr,
// both as read from the boxes.

#include "calc/permitted_error.h"

#include <array>
#include <cmath>

#include "calc/number_text.h"
#include "calc/x87/control_word.h"

namespace lumero {

namespace {

// The flow sensor's error in each class: base + perRatio · qp/q (point 7.1).
struct FlowSensorError {
    Extended base;
    Extended perRatio;
};
constexpr std::array<FlowSensorError, 3> kFlowSensor{{
    {1.0L, 0.01L},  // class 1
    {2.0L, 0.02L},  // class 2
    {3.0L, 0.05L},  // class 3
}};
constexpr Extended kFlowSensorCap = 5.0L;  // "not more than 5 %", every class

// The temperature sensor pair (point 7.2) and the calculator (point 7.3).
constexpr Extended kSensorPairBase = 0.5L;
constexpr Extended kSensorPairPerRatio = 3.0L;
constexpr Extended kCalculatorBase = 0.5L;

using x87::ExtendedArithmetic;

}  // namespace

PermittedError permittedError(const MeterData& meter, Extended q, Extended dTheta) {
    const ExtendedArithmetic arithmetic;
    PermittedError r;
    // Written so that a NaN falls outside as well.
    if (!(q > 0)) {
        r.none = NoVerdict::NoFlow;
        return r;
    }
    if (!(dTheta >= meter.dtMin)) {
        r.none = NoVerdict::BelowDtMin;
        return r;
    }
    const FlowSensorError& f = kFlowSensor.at(static_cast<size_t>(meter.accuracyClass) - 1);
    // An overflowing qp/q is infinite and meets the cap like any large one.
    const Extended flowRatio = ExtendedArithmetic::pin(meter.qp / q);
    r.Ef = ExtendedArithmetic::pin(std::fmin(f.base + f.perRatio * flowRatio, kFlowSensorCap));
    const Extended dtRatio = ExtendedArithmetic::pin(meter.dtMin / dTheta);
    r.Et = ExtendedArithmetic::pin(kSensorPairBase + kSensorPairPerRatio * dtRatio);
    r.Ec = ExtendedArithmetic::pin(kCalculatorBase + dtRatio);
    r.E = ExtendedArithmetic::pin(r.Ef + r.Et + r.Ec);
    return r;
}

Extended shownMagnitude(Extended value) {
    char buf[64];
    char* end = formatFixedTo(buf, 2, std::fabs(value));
    return StrToFloat(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace lumero
