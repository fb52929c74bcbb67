// The verdict's policy: the figures it rests on and the order of the reasons
// for giving none.

#include "calc/verdict.h"

#include "calc/number_text.h"
#include "calc/x87/control_word.h"

namespace lumero {

using x87::ExtendedArithmetic;

CheckFigures checkFigures(const HeatBalance& balance) {
    return CheckFigures{.G = balance.G,
                        .T1 = balance.T1,
                        .T2 = balance.T2,
                        .Qe = balance.Qe,
                        .Err = balance.Err,
                        .steam = balance.PhaseS.steam || balance.PhaseR.steam};
}

Extended temperatureDifference(Extended t1, Extended t2) {
    const ExtendedArithmetic arithmetic;
    return StrToFloat(FloatToStr(ExtendedArithmetic::pin(t1 - t2)));
}

Verdict judge(const MeterData& meter, const CheckFigures& check) {
    Verdict v;
    v.dTheta = temperatureDifference(check.T1, check.T2);
    if (check.steam) {
        v.error.none = NoVerdict::Steam;
    } else if (check.G == 0) {
        v.error.none = NoVerdict::NoFlow;
    } else if (check.Qe == 0) {
        v.error.none = NoVerdict::NoPower;
    } else {
        v.error = permittedError(meter, check.G, v.dTheta);
        v.within = !v.error.none && withinShown(check.Err, v.error.E);
    }
    return v;
}

}  // namespace lumero
