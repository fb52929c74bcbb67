#pragma once
// The verdict on a check: which figures of the calculation it rests on, in
// what order the reasons for giving none count, which limit the deviation is
// judged against and how the check's own uncertainty widens the judgement.
// The meter's permitted error itself is calc/permitted_error.h.

#include <array>
#include <cstddef>
#include <optional>

#include "calc/extended.h"
#include "calc/heat_balance.h"
#include "calc/no_verdict.h"
#include "calc/permitted_error.h"

namespace lumero {

// The figures of one complete calculation that a verdict rests on. A check
// over a period has the volume V (m³) in G's place and the energy the volume
// carried Ee (kWh) in Qe's; its deviation compares the meter's energy E (kWh,
// converted from the meter's unit as its register's figure is) with Ee.
struct CheckFigures {
    Extended G = 0;    // volume flow, m³/h; over a period the volume V, m³
    Extended T1 = 0;   // supply temperature, °C
    Extended T2 = 0;   // return temperature, °C
    Extended Qe = 0;   // power the flow carries, kW; over a period Ee, kWh
    Extended Err = 0;  // deviation shown, %
    bool steam = false;
    bool period = false;  // a check over a period
    Extended E = 0;       // the meter's energy over the period, kWh
    bool operator==(const CheckFigures&) const = default;
};

// The figures of the calculation's last complete run; in a check over a
// period the balance's meter figure Q is the meter's energy in kWh.
CheckFigures checkFigures(const HeatBalance& balance, bool period = false);

// The parts of the check's uncertainty U, each expanded (k = 2) in % of the
// figure compared: the flow reference's U(G), the reference thermometers'
// 100 · U(Δθ) / Δθ, and over a period the readings of the energy register and
// of the volume, each a difference of two readings to a step.
enum class UncertaintyPart { Flow, Temperatures, EnergyStep, VolumeStep };
inline constexpr std::size_t kUncertaintyParts = 4;
using UncertaintyParts = std::array<std::optional<Extended>, kUncertaintyParts>;

// What the deviation shown is, against the limit and the check's uncertainty.
enum class Outcome {
    Within,        // within the limit even if the check errs by its uncertainty
    Outside,       // beyond the limit even so
    Inconclusive,  // between: the check cannot tell
};

// The verdict on a check.
struct Verdict {
    PermittedError error;                // E and its parts, or why there is none
    Extended dTheta = 0;                 // Ts - Tr (cooling: Tr - Ts), as the verdict took it
    bool within = false;                 // the outcome is Within; only with an E
    Outcome outcome = Outcome::Outside;  // only with an E
    // The limit L the deviation is judged against: the base (the parts of E
    // the check covers, judgedLimit(); unrounded), in service twice the base
    // as written; L as written, two decimals.
    Extended base = 0;
    Extended limit = 0;
    // The check's expanded uncertainty U (%, k = 2) as written, two decimals;
    // none where the meter data give neither U(G) nor a U(Δθ) that counts.
    std::optional<Extended> uncertainty;
    // The bounds on the deviation shown: within up to L - U (0 where U is not
    // below L: nothing is within), outside above L + U; both L where there is
    // no U; as written, two decimals.
    Extended withinUpTo = 0;
    Extended outsideAbove = 0;
    // L / U of the written figures cut down to tenths, where U is above 0;
    // below 3 the check is too coarse for the limit, and where U is not below
    // L (a ratio up to 1) no deviation can be shown within. The part of U that
    // is the largest (the first of equals), where U is above 0: the one the
    // words blame for a coarse check.
    std::optional<Extended> ratio;
    bool coarseCheck = false;
    bool withinUnprovable = false;
    std::optional<UncertaintyPart> largestPart;
    // With a reason outside the rated conditions: the figure outside them (G
    // or q̄, Ts or Tr as read; Δθ is dTheta) and, for a temperature, which one.
    Extended outsideFigure = 0;
    Side outsideSide = Side::Supply;
    // A check over a period: the time the water flowed t (h) and the mean flow
    // q̄ = V / t (m³/h, meanFlowOf()) the rule takes in G's place, where t is
    // given. Where no qs is given, a q̄ above 2 qp is most likely a t mistyped:
    // highMeanFlow warns of it, with the verdict.
    bool period = false;
    Extended flowTime = 0;
    Extended meanFlow = 0;
    bool highMeanFlow = false;
    // Over a period with a verdict: the registers' steps alone may part the
    // readings by 100 · (δE/|E| + δV/V) % (taken to 15 significant digits);
    // above L/5 the period is too short for them. enoughEnergy is then the
    // meter's energy in its own unit at which, over a longer period at the same
    // flow and temperatures, they part them by L/5: its exact figure (to 15
    // significant digits) rounded up to 0,1 kWh, or 0,0001 MWh, GJ or Gcal, so
    // an exact tenth of a kWh stays that tenth. enoughTime (h) is how long that
    // period lasts at the same flow, t · E_enough / |E|, unrounded.
    bool shortPeriod = false;
    Extended enoughEnergy = 0;
    Extended enoughTime = 0;
    bool operator==(const Verdict&) const = default;
};

// The verdict: no verdict while a state is steam, where G (V) is 0, where Qe
// (Ee) is 0 (in this order: each makes the deviation shown no deviation of
// this check), over a period without the time the water flowed, without
// either register's step or with a meter's energy of 0 on a register with a
// step, where the rule gives no E, and outside the rated conditions the meter
// data give (in NoVerdict's order; their bounds count as inside); otherwise
// the outcome of the deviation shown against the limit and the uncertainty.
// The rule takes the flow G, over a period q̄ = V / t (meanFlowOf()). Δθ is
// Ts - Tr as read from the boxes (for a cooling meter Tr - Ts), taken to 15
// significant digits (as it is written), so that 53,1 - 50,1 is 3 and not the
// binary remainder of the two readings; q̄ likewise, so that 0,45 / 0,3 is
// qi 1,5 and on the bound.
Verdict judge(const MeterData& meter, const CheckFigures& check);

// The temperature difference that judge() takes: Ts - Tr to 15 significant
// digits.
Extended temperatureDifference(Extended t1, Extended t2);

// The mean flow that judge() takes over a period: V / t (m³/h) to 15
// significant digits, as the figures typed give it, so that a quotient whose
// decimal figure is a bound (0,273 / 18,2 = 0,015) is that bound and not the
// binary quotient just below or above it; the largest extended value where
// the quotient is beyond the format.
Extended meanFlowOf(Extended volume, Extended time);

// The limit L before it is written: the parts of E the check covers. A figure
// the check reads from the meter itself errs alike in the meter's result and
// in Qe, so the part that measures it is not checked: with the reference flow
// and reference thermometers E = Ef + Et + Ec; with the meter's temperatures
// Ef + Ec; with the meter's flow (or volume) Et + Ec; with both the meter's Ec.
// For a meter in service twice that as written with two decimals.
Extended judgedLimit(const MeterData& meter, const PermittedError& error);

// The differences of two register readings a check over a period rests on:
// the meter's energy E (kWh) and the volume V (m³). The registers' steps are
// the meter data's: the energy's in the meter's unit, converted to kWh as the
// register's figure is (one rounding of the product with the unit's factor).
struct PeriodReadings {
    Extended energy = 0;
    Extended volume = 0;
};

// The parts of the check's relative expanded uncertainty in %, before they
// are written (each k = 2): U(G), 100 · U(Δθ) / Δθ, 100 · 2δE / (√6 · |E|)
// and 100 · 2δV / (√6 · V). U(G) only with the reference flow, U(Δθ) only with
// reference thermometers, the registers' steps δE (in kWh) and δV only over a
// period and where above 0 (the difference of two readings of a register with
// step δ is uncertain by δ / √6: each reading by a uniform ±δ/2, δ/√12); none
// where it does not count. Each finite (the largest extended value where the
// figure has none).
UncertaintyParts uncertaintyParts(const MeterData& meter, Extended dTheta,
                                  const std::optional<PeriodReadings>& period = std::nullopt);

// The check's relative expanded uncertainty U in %, before it is written: the
// root of the sum of the squares of its parts,
//   √(U(G)² + (100 · U(Δθ) / Δθ)² + (100 · 2δE / (√6 · |E|))² + (100 · 2δV / (√6 · V))²)
// to first order; none where no part counts. Finite for every input (the
// largest extended value where the sum has none).
std::optional<Extended> checkUncertainty(const MeterData& meter, Extended dTheta,
                                         const std::optional<PeriodReadings>& period = std::nullopt);

// The deviation against the limit l and the uncertainty u as the window
// writes them, each rounded once to two decimals: within where the deviation
// shown is not above l - u, outside where it is above l + u, inconclusive
// between; never within where u is not below l, but for u = 0: then the
// deviation shown is within where its magnitude is not above the limit shown,
// so a verdict never contradicts the figures beside it.
Outcome outcomeShown(Extended deviation, Extended l, Extended u);

}  // namespace lumero
