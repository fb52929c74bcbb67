// The meter's units: each the kW (kWh) figure times an exact factor.

#include "calc/meter_data.h"

#include "calc/x87/control_word.h"

namespace lumero {

using x87::ExtendedArithmetic;

Extended kilowattsPer(PowerUnit unit) {
    const ExtendedArithmetic arithmetic;
    switch (unit) {
        case PowerUnit::kW:
            return 1;
        case PowerUnit::MW:
            return 1000;
        case PowerUnit::GJh:
            // 1 GJ/h = 10^9 J / 3600 s = 10^6/3600 kW, not a finite binary
            // fraction: rounded once.
            return ExtendedArithmetic::pin(1e6L / 3600.0L);
        case PowerUnit::Gcalh:
            // The International Table calorie, 4,1868 J: 1 Gcal/h = 4,1868 GJ/h
            // = 1163 kW exactly.
            return 1163;
    }
    return 1;
}

Extended kilowattHoursPer(EnergyUnit unit) {
    switch (unit) {
        case EnergyUnit::kWh:
            return kilowattsPer(PowerUnit::kW);
        case EnergyUnit::MWh:
            return kilowattsPer(PowerUnit::MW);
        case EnergyUnit::GJ:
            return kilowattsPer(PowerUnit::GJh);
        case EnergyUnit::Gcal:
            return kilowattsPer(PowerUnit::Gcalh);
    }
    return 1;
}

}  // namespace lumero
