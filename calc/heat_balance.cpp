// The heat balance: supply and return states, the power the measured flow
// carries between them, and the meter's deviation from it.

#include "calc/heat_balance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/boiling.h"
#include "calc/errors.h"
#include "calc/if97.h"
#include "calc/number_text.h"
#include "calc/x87/control_word.h"

namespace lumero {

namespace {

// Writes the value in the words its row gives as one caption: prefix, the value
// with the row's decimals, suffix.
void writeCaption(CalcView& view, Result result, Extended value) {
    const CaptionWords words = view.captionWords(result);
    char buf[192];
    const size_t prefixLen = std::min(words.prefix.size(), size_t{64});
    std::memcpy(buf, words.prefix.data(), prefixLen);
    char* p = formatFixedTo(buf + prefixLen, words.decimals, value);
    const size_t suffixLen = std::min(words.suffix.size(), size_t{64});
    std::memcpy(p, words.suffix.data(), suffixLen);
    p += suffixLen;
    view.setResultText(result, std::string_view(buf, static_cast<size_t>(p - buf)));
}

// The captions of one state: its enthalpy in kWh/t and its specific volume.
struct StateCaptions {
    Side side;
    Result enthalpy;
    Result volume;
};
constexpr StateCaptions kSupply{Side::Supply, Result::SupplyEnthalpy, Result::SupplyVolume};
constexpr StateCaptions kReturn{Side::Return, Result::ReturnEnthalpy, Result::ReturnVolume};

// The phase of the state (t °C, p bar). Where the pressure has no boiling
// temperature (outside the boiling line) the comparison is false: liquid.
Phase phaseOf(Extended t, Extended p) {
    const Extended boiling = boilingTemperature(p);
    return Phase{.steam = t > boiling, .boiling = boiling, .pressure = p};
}

// Evaluates the state (t, p) just reduced by the formulation chosen, keeps its
// enthalpy (kJ/kg to kWh/t), its volume and its phase, and writes both captions
// and the phase.
void evaluateState(HeatBalance& calc, CalcView& view, Extended t, Extended p, Extended& h, Extended& v, Phase& phase,
                   const StateCaptions& c) {
    if (calc.formulation == Formulation::If97) {
        const if97::State s = if97::state(t, p);
        h = s.H / kKjPerKgInKwhPerTonne;
        v = s.V;
    } else {
        calc.evaluateWater();
        h = calc.water.H / kKjPerKgInKwhPerTonne;
        v = calc.water.V;
    }
    phase = phaseOf(t, p);
    writeCaption(view, c.enthalpy, h);
    writeCaption(view, c.volume, v);
    view.setStatePhase(c.side, phase);
}

Extended read(const CalcView& view, Input input) { return StrToFloat(view.inputText(input)); }

// A quotient or product of finite inputs that has no finite value.
void checkFinite(Extended value, Extended divisor) {
    if (std::isfinite(value)) return;
    if (std::isnan(value)) throw ArithmeticError::invalidOperation();
    if (divisor == 0) throw ArithmeticError::divisionByZero();
    throw ArithmeticError::overflow();
}

}  // namespace

void HeatBalance::readSupply(const CalcView& view) {
    T1 = read(view, Input::SupplyTemperature);
    P1 = read(view, Input::SupplyPressure);
    water.reduce(T1, P1);
}

void HeatBalance::readReturn(const CalcView& view) {
    T2 = read(view, Input::ReturnTemperature);
    P2 = read(view, Input::ReturnPressure);
    water.reduce(T2, P2);
}

void HeatBalance::calculate(CalcView& view) {
    const x87::ExtendedArithmetic arithmetic;
    readSupply(view);
    evaluateState(*this, view, T1, P1, Hs, Vs, PhaseS, kSupply);
    readReturn(view);
    evaluateState(*this, view, T2, P2, Hr, Vr, PhaseR, kReturn);

    G = read(view, Input::Flow);
    Qread = read(view, Input::MeterFigure);
    // The meter's figure in kW: the figure as read times the exact factor of
    // its unit, one rounding of the extended product, so that the same power
    // typed in two units is the same kW figure up to that one rounding and the
    // deviation compares like with like. A deviation whose second decimal lies
    // on a rounding tie of that last bit may then be written one hundredth
    // apart; the figures a box can hold lie nowhere near one. For kW nothing is
    // multiplied: the figure is the one read, to the bit.
    const MeterReading meter = view.meterReading();
    const bool kilowatts = meter.perUnit == 1;
    Q = kilowatts ? Qread : x87::ExtendedArithmetic::pin(Qread * meter.perUnit);

    // kWh/t × m³/h ÷ m³/t = kW; the flow is converted at the flow sensor's pipe.
    // A heat meter counts the heat the water gives off, hs - hr; a cooling
    // meter the heat it takes up, hr - hs, positive with the return warmer.
    const Extended vf = view.flowPoint() == FlowPoint::Supply ? Vs : Vr;
    const Extended dh = meter.cooling ? Hr - Hs : Hs - Hr;
    const Extended qe = dh * G / vf;
    checkFinite(qe, vf);
    Qe = qe;
    if (Qe != 0) {
        const Extended err = (Q - Qe) * 100.0L / Qe;
        checkFinite(err, Qe);
        Err = err;
    }
    // Qe in the meter's unit, as its figure is read.
    writeCaption(view, Result::CarriedHeat, kilowatts ? Qe : x87::ExtendedArithmetic::pin(Qe / meter.perUnit));
    writeCaption(view, Result::Deviation, Err);
    view.setBalancePhases(PhaseS, PhaseR);
}

std::optional<Extended> heatCoefficient(const HeatBalance& balance, FlowPoint flow) {
    const x87::ExtendedArithmetic arithmetic;
    const Extended dTheta = x87::ExtendedArithmetic::pin(balance.T1 - balance.T2);
    if (dTheta == 0) return std::nullopt;
    const Extended v = flow == FlowPoint::Supply ? balance.Vs : balance.Vr;
    const Extended k = x87::ExtendedArithmetic::pin((balance.Hs - balance.Hr) / (v * dTheta));
    if (!std::isfinite(k)) return std::nullopt;
    return k;
}

Extended inOtherUnit(Extended value, Extended fromPerUnit, Extended toPerUnit) {
    if (fromPerUnit == toPerUnit) return value;
    const x87::ExtendedArithmetic arithmetic;
    return x87::ExtendedArithmetic::pin(x87::ExtendedArithmetic::pin(value * fromPerUnit) / toPerUnit);
}

}  // namespace lumero
