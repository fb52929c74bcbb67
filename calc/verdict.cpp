// The verdict's policy: the figures it rests on, the order of the reasons for
// giving none, the limit and the check's own uncertainty.
//
// Within the rated operating conditions the meter's nameplate states (flow qi
// … qs, Δθmin … Δθmax, temperatures θmin … θmax) the permitted error holds;
// outside them it does not, and no verdict is given. A meter in service may be
// judged against twice its permitted error where national rules allow that.
// When the check reads the meter's own temperatures, their errors stand in
// both the meter's power and Qe: only the flow sensor and the calculator are
// checked, against Ef + Ec; with the meter's own flow the temperature pair and
// the calculator, against Et + Ec; with both only the calculator, against Ec.
//
// A check over a period compares the meter's energy register with the energy
// the volume V carried. Over the period the volume-weighted mean of qp/q is
// qp · t / V, so the flow sensor's Ef at the mean flow q̄ = V / t (t the time
// the water flowed) is the period's; Ts and Tr are the period's
// volume-weighted means.
//
// The check's own measurement errs too: the flow reference by U(G) and
// reference thermometers by U(Δθ) (expanded, k = 2), and over a period the
// readings of the registers by their steps, giving to first order a relative
// uncertainty U of Qe in percent (checkUncertainty()). A period check always
// reads two registers: a step not given leaves U unknown, and no verdict is
// given. A deviation is then within only when it is within L - U, outside only
// when it is beyond L + U (guard bands of conformity assessment), and
// otherwise the check cannot tell.

#include "calc/verdict.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "calc/number_text.h"
#include "calc/x87/control_word.h"

namespace lumero {

namespace {

using x87::ExtendedArithmetic;

// A reference's uncertainty should be well below the limit: a third of it or
// less.
constexpr long long kLeastRatio = 3;

// The parts of E the check covers: a part whose figure the check reads from
// the meter itself is not checked.
Extended limitBase(const MeterData& meter, const PermittedError& error) {
    const bool flow = meter.flow == FlowSource::Reference;
    const bool temperatures = meter.temperatures == TemperatureSource::Reference;
    if (flow && temperatures) return error.E;
    if (flow) return ExtendedArithmetic::pin(error.Ef + error.Ec);
    if (temperatures) return ExtendedArithmetic::pin(error.Et + error.Ec);
    return error.Ec;
}

// A two-decimal figure (at most 20 here) in hundredths.
long long hundredths(Extended shown) { return std::llround(shown * 100); }

// A figure to 15 significant digits, as a text of it gives it back: where the
// exact figure is a short decimal, that decimal, and not the binary result of
// the arithmetic just beside it. A figure beyond the format stays as it is.
Extended toFifteenDigits(Extended value) {
    Extended read = value;
    return std::isfinite(value) && TryStrToFloat(FloatToStr(value), read) ? read : value;
}

// The largest extended value in place of a figure beyond the format.
Extended finite(Extended value) { return std::isfinite(value) ? value : std::numeric_limits<Extended>::max(); }

// The energy register's step in kWh: the step as typed in the meter's unit
// times the unit's factor, one rounding as the register's own figure.
std::optional<Extended> energyStepInKilowattHours(const MeterData& meter) {
    if (!meter.stepE) return std::nullopt;
    if (meter.energyUnit == EnergyUnit::kWh) return meter.stepE;
    const ExtendedArithmetic arithmetic;
    return ExtendedArithmetic::pin(*meter.stepE * kilowattHoursPer(meter.energyUnit));
}

// An energy in the meter's unit rounded up to the resolution it is named
// with: a tenth of a kWh, and 0,0001 of the larger units (0,1 kWh, about
// 0,028 kWh and 0,12 kWh). The figure is first taken to 15 significant
// digits, so an exact tenth stays that tenth.
Extended roundedUpEnergy(Extended value, EnergyUnit unit) {
    const bool kilowattHours = unit == EnergyUnit::kWh;
    const std::string_view pattern = kilowattHours ? "0.0" : "0.0000";
    const Extended resolution = kilowattHours ? 0.1L : 0.0001L;
    const Extended exact = toFifteenDigits(value);
    if (!std::isfinite(exact)) return finite(exact);
    const ExtendedArithmetic arithmetic;
    const Extended nearest = StrToFloat(FormatFloat(pattern, exact));
    return nearest < exact ? StrToFloat(FormatFloat(pattern, ExtendedArithmetic::pin(nearest + resolution)))
                           : nearest;
}

// The first rated condition the check lies outside, if any; the figure
// outside it goes into the verdict.
std::optional<NoVerdict> outsideRatedConditions(const MeterData& meter, const CheckFigures& check, Extended q,
                                                Verdict& v) {
    if (meter.qi && q < *meter.qi) {
        v.outsideFigure = q;
        return NoVerdict::BelowQi;
    }
    if (meter.qs && q > *meter.qs) {
        v.outsideFigure = q;
        return NoVerdict::AboveQs;
    }
    if (meter.dtMax && v.dTheta > *meter.dtMax) return NoVerdict::AboveDtMax;
    for (const auto& [side, t] : {std::pair{Side::Supply, check.T1}, std::pair{Side::Return, check.T2}}) {
        v.outsideSide = side;
        v.outsideFigure = t;
        if (meter.tMin && t < *meter.tMin) return NoVerdict::BelowTMin;
        if (meter.tMax && t > *meter.tMax) return NoVerdict::AboveTMax;
    }
    v.outsideSide = Side::Supply;
    v.outsideFigure = 0;
    return std::nullopt;
}

}  // namespace

CheckFigures checkFigures(const HeatBalance& balance, bool period) {
    return CheckFigures{.G = balance.G,
                        .T1 = balance.T1,
                        .T2 = balance.T2,
                        .Qe = balance.Qe,
                        .Err = balance.Err,
                        .steam = balance.PhaseS.steam || balance.PhaseR.steam,
                        .period = period,
                        .E = period ? balance.Q : 0};
}

Extended temperatureDifference(Extended t1, Extended t2) {
    const ExtendedArithmetic arithmetic;
    return StrToFloat(FloatToStr(ExtendedArithmetic::pin(t1 - t2)));
}

Extended meanFlowOf(Extended volume, Extended time) {
    const ExtendedArithmetic arithmetic;
    return finite(toFifteenDigits(ExtendedArithmetic::pin(volume / time)));
}

Extended judgedLimit(const MeterData& meter, const PermittedError& error) {
    const ExtendedArithmetic arithmetic;
    const Extended base = limitBase(meter, error);
    // In service the limit is twice the base as written, so that the words'
    // "2 × 7,52 %" and the limit beside it add up: 15,04 %, not the 15,03 %
    // of twice an exact 7,516.
    return meter.limit == Limit::TwiceE ? ExtendedArithmetic::pin(2 * shownMagnitude(base)) : base;
}

UncertaintyParts uncertaintyParts(const MeterData& meter, Extended dTheta,
                                  const std::optional<PeriodReadings>& period) {
    const ExtendedArithmetic arithmetic;
    UncertaintyParts parts;
    const auto part = [&](UncertaintyPart which) -> std::optional<Extended>& {
        return parts[static_cast<std::size_t>(which)];
    };
    // A part too large for the format (or of a Δθ of 0) is the largest value.
    if (meter.uG && meter.flow == FlowSource::Reference) part(UncertaintyPart::Flow) = *meter.uG;
    if (meter.uDt && meter.temperatures == TemperatureSource::Reference)
        part(UncertaintyPart::Temperatures) = finite(ExtendedArithmetic::pin(100 * (*meter.uDt / dTheta)));
    if (period) {
        // 2δ / √6 of a reading's difference, in % of it.
        const Extended sqrt6 = std::sqrt(6.0L);
        const auto step = [&](const std::optional<Extended>& delta, Extended reading) -> std::optional<Extended> {
            if (!delta || !(*delta > 0)) return std::nullopt;
            return finite(
                ExtendedArithmetic::pin(100 * ExtendedArithmetic::pin(2 * *delta / (sqrt6 * std::fabs(reading)))));
        };
        part(UncertaintyPart::EnergyStep) = step(energyStepInKilowattHours(meter), period->energy);
        part(UncertaintyPart::VolumeStep) = step(meter.stepV, period->volume);
    }
    return parts;
}

std::optional<Extended> checkUncertainty(const MeterData& meter, Extended dTheta,
                                         const std::optional<PeriodReadings>& period) {
    const ExtendedArithmetic arithmetic;
    std::optional<Extended> sum;
    for (const std::optional<Extended>& part : uncertaintyParts(meter, dTheta, period))
        if (part) sum = ExtendedArithmetic::pin(sum.value_or(0) + ExtendedArithmetic::pin(*part * *part));
    if (!sum) return std::nullopt;
    // An uncertainty too large for the format is the largest.
    return finite(ExtendedArithmetic::pin(std::sqrt(*sum)));
}

namespace {

// The bounds on the deviation shown for a limit L and an uncertainty U as
// written (two decimals each): within up to L - U, none where U is not below
// L (but for a U of 0: within up to L); outside above L + U. The sum and the difference have two decimals too;
// they are written and read back to be the figures a text of them gives.
struct ShownBounds {
    std::optional<Extended> withinUpTo;
    Extended outsideAbove = 0;
};

ShownBounds shownBounds(Extended L, Extended U) {
    const ExtendedArithmetic arithmetic;
    ShownBounds b;
    if (U < L || U == 0) b.withinUpTo = shownMagnitude(ExtendedArithmetic::pin(L - U));
    b.outsideAbove = shownMagnitude(ExtendedArithmetic::pin(L + U));
    return b;
}

// The registers' steps against the written limit L over a period. Their
// worst case, the readings' differences each off by a whole step, parts the
// meter's energy from Ee by up to 100 · (δE/|E| + δV/V) %; it should stay
// within L/5 (both taken to 15 significant digits, so that a worst case the
// figures typed put on L/5 is on it). A longer period at the same flow and
// temperatures multiplies E, V and t by one factor s and divides the worst
// case by it, so it is L/5 at s = 5 · worst / L, where the meter's energy is
//   s · |E| = 500 · (δE + |E| · δV / V) / L   (kWh)
// and the time the water flows s · t.
void registersAgainstLimit(const MeterData& meter, const PeriodReadings& r, Verdict& v) {
    const ExtendedArithmetic arithmetic;
    const Extended dE = std::fmax(energyStepInKilowattHours(meter).value_or(0), 0);
    const Extended dV = std::fmax(meter.stepV.value_or(0), 0);
    const Extended energy = std::fabs(r.energy);
    const Extended worst = toFifteenDigits(
        ExtendedArithmetic::pin(100 * ExtendedArithmetic::pin(ExtendedArithmetic::pin(dE / energy) + dV / r.volume)));
    if (!(worst > toFifteenDigits(ExtendedArithmetic::pin(v.limit / 5)))) return;
    v.shortPeriod = true;
    const Extended enough = finite(ExtendedArithmetic::pin(
        500 * ExtendedArithmetic::pin(dE + ExtendedArithmetic::pin(energy * dV / r.volume)) / v.limit));
    const Extended perUnit = kilowattHoursPer(meter.energyUnit);
    v.enoughEnergy = roundedUpEnergy(perUnit == 1 ? enough : ExtendedArithmetic::pin(enough / perUnit),
                                     meter.energyUnit);
    v.enoughTime = finite(ExtendedArithmetic::pin(v.flowTime * ExtendedArithmetic::pin(enough / energy)));
}

// The first of the largest parts of U.
std::optional<UncertaintyPart> largestPart(const UncertaintyParts& parts) {
    std::optional<UncertaintyPart> largest;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] && (!largest || *parts[i] > *parts[static_cast<std::size_t>(*largest)]))
            largest = static_cast<UncertaintyPart>(i);
    return largest;
}

// Over a period, why the readings give no verdict: a register's step not
// given, or a meter's energy of 0 on a register with a step.
std::optional<NoVerdict> readingsUnknown(const MeterData& meter, const CheckFigures& check) {
    if (!meter.stepE) return NoVerdict::NoEnergyStep;
    if (!meter.stepV) return NoVerdict::NoVolumeStep;
    if (check.E == 0 && *meter.stepE > 0) return NoVerdict::ZeroEnergy;
    return std::nullopt;
}

}  // namespace

Outcome outcomeShown(Extended deviation, Extended l, Extended u) {
    const ExtendedArithmetic arithmetic;
    const ShownBounds b = shownBounds(shownMagnitude(l), shownMagnitude(u));
    const Extended shown = shownMagnitude(deviation);
    if (b.withinUpTo && shown <= *b.withinUpTo) return Outcome::Within;
    if (shown > b.outsideAbove) return Outcome::Outside;
    return Outcome::Inconclusive;
}

Verdict judge(const MeterData& meter, const CheckFigures& check) {
    Verdict v;
    // A cooling meter measures the heat the water takes up: the return is the
    // warmer.
    v.dTheta = meter.kind == MeterKind::Cooling ? temperatureDifference(check.T2, check.T1)
                                                : temperatureDifference(check.T1, check.T2);
    v.period = check.period;
    if (check.steam) {
        v.error.none = NoVerdict::Steam;
    } else if (check.G == 0) {
        v.error.none = NoVerdict::NoFlow;
    } else if (check.Qe == 0) {
        v.error.none = NoVerdict::NoPower;
    } else if (check.period && !(meter.flowTime && *meter.flowTime > 0)) {
        v.error.none = NoVerdict::NoFlowTime;
    } else if (const auto unknown = check.period ? readingsUnknown(meter, check) : std::nullopt) {
        v.error.none = unknown;
    } else {
        Extended q = check.G;
        if (check.period) {
            v.flowTime = *meter.flowTime;
            v.meanFlow = q = meanFlowOf(check.G, v.flowTime);
        }
        v.error = permittedError(meter, q, v.dTheta);
        if (!v.error.none) {
            if (const auto outside = outsideRatedConditions(meter, check, q, v))
                v.error = PermittedError{.none = outside};
        }
    }
    if (v.error.none) return v;

    const ExtendedArithmetic arithmetic;
    v.base = limitBase(meter, v.error);
    const Extended limit = judgedLimit(meter, v.error);
    const std::optional<PeriodReadings> readings =
        check.period ? std::optional(PeriodReadings{.energy = check.E, .volume = check.G}) : std::nullopt;
    const UncertaintyParts parts = uncertaintyParts(meter, v.dTheta, readings);
    const std::optional<Extended> uncertainty = checkUncertainty(meter, v.dTheta, readings);
    v.limit = shownMagnitude(limit);
    if (uncertainty) v.uncertainty = shownMagnitude(*uncertainty);
    const Extended U = v.uncertainty.value_or(0);
    const ShownBounds bounds = shownBounds(v.limit, U);
    v.withinUnprovable = !bounds.withinUpTo;
    v.withinUpTo = bounds.withinUpTo.value_or(0);
    v.outsideAbove = bounds.outsideAbove;
    v.outcome = outcomeShown(check.Err, v.limit, U);
    v.within = v.outcome == Outcome::Within;
    if (U > 0) {
        // L / U cut down to tenths: written with one decimal it is below 3
        // exactly where L is below 3 U.
        if (v.withinUnprovable) {
            v.ratio = ExtendedArithmetic::pin(std::floor(ExtendedArithmetic::pin(10 * v.limit / U)) / 10);
        } else {
            v.ratio = static_cast<Extended>(hundredths(v.limit) * 10 / hundredths(U)) / 10;
        }
        v.coarseCheck = v.withinUnprovable || hundredths(v.limit) < kLeastRatio * hundredths(U);
        v.largestPart = largestPart(parts);
    }
    if (readings) {
        registersAgainstLimit(meter, *readings, v);
        v.highMeanFlow = !meter.qs && v.meanFlow > ExtendedArithmetic::pin(2 * meter.qp);
    }
    return v;
}

}  // namespace lumero
