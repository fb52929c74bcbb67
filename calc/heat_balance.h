#pragma once
// The heat balance check: reads the six input texts, evaluates the water at
// supply and at return, and writes the six result captions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/formulation.h"
#include "calc/water.h"

namespace lumero {

// What the check reads, in the order it reads them: the supply state, the
// return state, the flow (over a period the volume that flowed) and the
// meter's figure (its power, over a period its energy).
enum class Input {
    SupplyTemperature,
    SupplyPressure,
    ReturnTemperature,
    ReturnPressure,
    Flow,
    MeterFigure,
    Count  // not an input: how many there are
};

// What the check writes: each state's enthalpy and specific volume, the heat
// the flow carries (Qe, over a period the energy Ee) and the meter's deviation
// from it.
enum class Result {
    SupplyEnthalpy,
    SupplyVolume,
    ReturnEnthalpy,
    ReturnVolume,
    CarriedHeat,
    Deviation,
    Count  // not a result: how many there are
};
inline constexpr std::size_t kInputCount = static_cast<std::size_t>(Input::Count);
inline constexpr std::size_t kResultCount = static_cast<std::size_t>(Result::Count);

// The pipe the flow sensor sits in: the specific volume there turns the volume
// flow into a mass flow.
enum class FlowPoint { Supply, Return };

// One of the two water states.
enum class Side { Supply, Return };

// Where a state lies against the boiling line. The formulation describes liquid
// water only; a state whose temperature lies above the boiling temperature at
// its pressure is steam, and its results are the liquid's formulas carried past
// where they hold. A state exactly at the boiling temperature is liquid.
struct Phase {
    bool steam = false;
    Extended boiling = 0;   // the boiling temperature at the state's pressure, °C
    Extended pressure = 0;  // the state's absolute pressure, bar
    bool operator==(const Phase&) const = default;
};

// The words of a result's caption: what stands before the figure, the figure's
// decimals and what follows it ("Qe = ", 3, " kW"). UTF-8.
struct CaptionWords {
    std::string_view prefix;
    int decimals = 0;
    std::string_view suffix;
};

// How the meter reads the figure the check compares with Qe: the kW (over a
// period the kWh) in one of the meter's unit, and whether it is a cooling
// meter, whose energy is the heat the water takes up between supply and return
// (the return warmer) rather than the heat it gives off.
struct MeterReading {
    Extended perUnit = 1;
    bool cooling = false;
};

// What the calculation needs of the window: the input texts, the flow point,
// the words of each result's caption and the captions written (UTF-8), the
// phases the results rest on, and how the meter reads its figure (a heat
// meter in kW unless the window says otherwise).
class CalcView {
public:
    virtual std::string inputText(Input input) const = 0;
    virtual CaptionWords captionWords(Result result) const = 0;
    virtual void setResultText(Result result, std::string_view caption) = 0;
    virtual FlowPoint flowPoint() const = 0;
    // The phase of a state, written right after its two captions.
    virtual void setStatePhase(Side side, const Phase& phase) = 0;
    // The phases of both states that Qe and the deviation rest on, written right
    // after their two captions.
    virtual void setBalancePhases(const Phase& supply, const Phase& ret) = 0;
    virtual MeterReading meterReading() const { return {}; }

protected:
    ~CalcView() = default;
};

// One kWh/t in kJ/kg (3600 kJ per 1000 kg): an enthalpy in kJ/kg divided by it
// is the same enthalpy in kWh/t.
inline constexpr Extended kKjPerKgInKwhPerTonne = 3.6L;

// The calculation state; all 0 until the first calculation.
class HeatBalance {
public:
    void loadConstants() { water.loadConstants(); }

    // The whole calculation, in order; a text that does not read ends it with
    // ConversionError, leaving written what was written before.
    void calculate(CalcView& view);
    void readSupply(const CalcView& view);      // reads T1, P1; reduces the supply state
    void readReturn(const CalcView& view);      // reads T2, P2; reduces the return state
    void evaluateWater() { water.evaluate(); }  // the state last reduced

    // The inputs as read; Q is the meter's figure in kW (over a period kWh),
    // Qread the same figure as the meter shows it, in its own unit.
    Extended T1 = 0, P1 = 0, T2 = 0, P2 = 0, G = 0, Q = 0, Qread = 0;
    Extended Hs = 0, Vs = 0, Hr = 0, Vr = 0, Qe = 0, Err = 0;
    // The phases of the supply and return states, written with their captions.
    Phase PhaseS, PhaseR;
    Water water;
    // The formulation the states are evaluated by; IFC-67 unless changed.
    Formulation formulation = Formulation::Ifc67;
};

// The water's heat coefficient between the two states of the last complete
// calculation: the heat a cubic metre measured at the flow point carries per
// kelvin of Ts - Tr, k = (hs - hr) / (v · (Ts - Tr)) with v the specific
// volume at the flow point, in kWh/(m³·K) (kWh/t over m³/t and K), so that
// Qe = G · k · (Ts - Tr). It does not depend on G or Q. None where Ts = Tr
// (and so before the first calculation). For a cooling meter the same value is
// (hr - hs) / (v · (Tr - Ts)).
std::optional<Extended> heatCoefficient(const HeatBalance& balance, FlowPoint flow);

// A figure of the meter in one unit written in another: value · fromPerUnit /
// toPerUnit, where each is the kW (kWh) in one of its unit; the value itself
// where the two units are the same.
Extended inOtherUnit(Extended value, Extended fromPerUnit, Extended toPerUnit);

}  // namespace lumero
