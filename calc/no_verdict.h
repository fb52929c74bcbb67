#pragma once
// Why a check has no verdict, in the order the reasons count. The rule for the
// permitted error gives two of them itself (NoFlow, BelowDtMin); the verdict
// (calc/verdict.h) adds the others.

namespace lumero {

enum class NoVerdict {
    Steam,       // a state is steam: the results do not hold
    NoFlow,      // the flow is 0: no power flows, the deviation is an earlier one
    NoPower,     // Qe is 0: there is no deviation, the one shown is an earlier one
    NoFlowTime,  // a check over a period without the time the water flowed: no q̄
    // A check over a period reads two registers, each to its step: a step not
    // given leaves the difference of the readings of unknown uncertainty.
    NoEnergyStep,  // without the step of the meter's energy register
    NoVolumeStep,  // without the step of the volume reading
    ZeroEnergy,    // the meter's energy 0 with a step above 0: it has not moved one step
    BelowDtMin,  // Δθ below Δθmin: the meter is outside its rated conditions
    // Outside the rated conditions the nameplate gives (each where given):
    BelowQi,     // G (over a period q̄) below qi
    AboveQs,     // G (over a period q̄) above qs
    AboveDtMax,  // Δθ above Δθmax
    BelowTMin,   // Ts or Tr below θmin (the supply counts first)
    AboveTMax,   // Ts or Tr above θmax
};

}  // namespace lumero
