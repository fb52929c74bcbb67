#pragma once
// The meter's data: what its nameplate says (accuracy class, permanent flow
// rate, lowest temperature difference, rated operating conditions), the units
// it shows and what it measures, and how the check was measured (the sources
// of its temperatures and flow, the references' uncertainties, and over a
// period the time the water flowed and the registers' steps). Entered by the
// user; lives as long as the window.

#include <optional>

#include "calc/extended.h"

namespace lumero {

// The meter's accuracy class.
enum class AccuracyClass { One = 1, Two = 2, Three = 3 };

// The limit the deviation is judged against: the MPE itself (a new or
// re-verified meter), or twice it (a meter in service, where national rules
// allow that).
enum class Limit { E, TwiceE };

// Where the check's temperatures come from: reference thermometers, or the
// display of the meter under test (whose temperature errors then stand in both
// the meter's power and Qe, so only the flow sensor and the calculator are
// checked).
enum class TemperatureSource { Reference, MeterDisplay };

// Where the check's flow (or, over a period, its volume) comes from: the
// reference flow meter, or the meter under test's own reading (whose flow error
// then stands in both the meter's figure and Qe, so the flow sensor is not
// checked).
enum class FlowSource { Reference, MeterReading };

// The unit the meter shows its power in, and its energy register in. Each is
// the kW (kWh) figure times an exact factor: 1 MW = 1000 kW, 1 GJ/h =
// 10^6/3600 kW, 1 Gcal/h = 1163 kW (the International Table calorie, 4,1868 J).
enum class PowerUnit { kW, MW, GJh, Gcalh };
enum class EnergyUnit { kWh, MWh, GJ, Gcal };

// The kW in one of the unit (1, 1000, 10^6/3600, 1163), and the kWh in one of
// the unit: each the nearest extended value, whatever the x87 unit's precision.
Extended kilowattsPer(PowerUnit unit);
Extended kilowattHoursPer(EnergyUnit unit);

// What the meter measures: the heat the water gives off between supply and
// return, or, for a cooling meter, the heat it takes up (the return warmer).
enum class MeterKind { Heat, Cooling };

// What the meter's nameplate says, and how the check was measured. Entered by
// the user; lives as long as the window. Each optional figure that is not
// given is not checked.
struct MeterData {
    // The nameplate's three figures; the optional ones not given.
    constexpr MeterData(AccuracyClass cls = AccuracyClass::Two, Extended permanentFlow = 0, Extended lowestDt = 0)
        : accuracyClass(cls), qp(permanentFlow), dtMin(lowestDt) {}

    AccuracyClass accuracyClass = AccuracyClass::Two;
    Extended qp = 0;     // permanent flow rate, m³/h, above 0
    Extended dtMin = 0;  // lowest temperature difference Δθmin, K, above 0
    // The rated operating conditions: flow qi … qs (m³/h), temperature
    // difference up to Δθmax (K), temperatures θmin … θmax (°C).
    std::optional<Extended> qi, qs, dtMax, tMin, tMax;
    Limit limit = Limit::E;
    // The check's own measurement: the temperatures' source, the flow
    // reference's expanded uncertainty U(G) in % and the reference
    // thermometers' expanded uncertainty of Δθ in K (each k = 2).
    TemperatureSource temperatures = TemperatureSource::Reference;
    std::optional<Extended> uG, uDt;
    FlowSource flow = FlowSource::Reference;
    // A check over a period: the time the water flowed, h, and the steps of the
    // meter's energy register (in its energy unit, as the register shows it)
    // and of the volume reading (m³). A step not given is not known (no
    // verdict over a period); a step of 0 is an exact reading.
    std::optional<Extended> flowTime, stepE, stepV;
    // The units the meter shows, and what it measures.
    PowerUnit powerUnit = PowerUnit::kW;
    EnergyUnit energyUnit = EnergyUnit::kWh;
    MeterKind kind = MeterKind::Heat;
    bool operator==(const MeterData&) const = default;

    // Whether the nameplate's figures are given, on which every verdict rests
    // (qp and Δθmin above 0); without them the data still give the units and
    // what the meter measures.
    bool hasNameplate() const { return qp > 0 && dtMin > 0; }
};

}  // namespace lumero
