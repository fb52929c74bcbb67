#include "ui/meter_units.h"

#include <array>
#include <cstddef>

#include "calc/heat_balance.h"
#include "calc/number_text.h"

namespace lumero {

namespace {

// What a unit changes in the kW (kWh) row. The bounds are the kW (kWh) bounds
// converted: where the quotient does not end (1000000/1163 Gcal/h) it is cut
// towards zero to the step's decimals, so the written bound is a plain figure
// in the unit that lies inside the kW range. The step is near 0,01 kW, and the
// step's hold divisor is its reciprocal, as in kW; the start text is the kind's start figure (22 kW, 22 kWh) in the
// unit's pattern.
struct UnitWords {
    const char* unit;
    const char* accessibleName;
    int unitWidth;  // the unit text's width
    Extended bound;
    const char* lowerText;
    const char* upperText;
    Stepping stepping;
    const char* pattern;
    const char* start;
    const char* suffix;  // Qe's (Ee's)
};

// In the order of PowerUnit, from MW on.
constexpr UnitWords kPowerUnits[] = {
    {"MW", "Q, MW", 27, 1000.0L, "-1000", "1000", {0.00001L, 100000.0L}, "0.00000", "0,02200", " MW"},
    {"GJ/h", "Q, GJ/h", 36, 3600.0L, "-3600", "3600", {0.0001L, 10000.0L}, "0.0000", "0,0792", " GJ/h"},
    {"Gcal/h",
     "Q, Gcal/h",
     46,
     859.84522L,
     "-859,84522",
     "859,84522",
     {0.00001L, 100000.0L},
     "0.00000",
     "0,01892",
     " Gcal/h"},
};
// In the order of EnergyUnit, from MWh on.
constexpr UnitWords kEnergyUnits[] = {
    {"MWh", "E, MWh", 34, 1000000.0L, "-1000000", "1000000", {0.00001L, 100000.0L}, "0.00000", "0,02200", " MWh"},
    {"GJ", "E, GJ", 27, 3600000.0L, "-3600000", "3600000", {0.0001L, 10000.0L}, "0.0000", "0,0792", " GJ"},
    {"Gcal",
     "E, Gcal",
     36,
     859845.22785L,
     "-859845,22785",
     "859845,22785",
     {0.00001L, 100000.0L},
     "0.00000",
     "0,01892",
     " Gcal"},
};
constexpr std::size_t kUnits = std::size(kPowerUnits);
static_assert(std::size(kEnergyUnits) == kUnits);

// Qe (Ee) in a unit other than kW (kWh): six decimals, as many as keep the kW
// caption's resolution of 0,001 kW at 1000 kW to the unit.
constexpr int kUnitDecimals = 6;

constexpr InputField inUnit(const InputField& kilowatts, const UnitWords& w) {
    InputField row = kilowatts;
    row.value = &HeatBalance::Qread;
    row.unitText = w.unit;
    row.accessibleName = w.accessibleName;
    row.unitPlace.setWidth(w.unitWidth);
    row.lower = -w.bound;
    row.lowerText = w.lowerText;
    row.upper = w.bound;
    row.upperText = w.upperText;
    row.stepping = w.stepping;
    row.pattern = w.pattern;
    row.text = w.start;
    return row;
}

constexpr ResultText inUnit(const ResultText& kilowatts, const UnitWords& w) {
    ResultText row = kilowatts;
    row.words = {row.words.prefix, kUnitDecimals, w.suffix};
    return row;
}

template <const CheckKind& kind, const UnitWords (&words)[kUnits]>
struct UnitRows {
    static constexpr std::array<InputField, kUnits> figures = [] {
        std::array<InputField, kUnits> rows{};
        for (std::size_t i = 0; i < kUnits; ++i) rows[i] = inUnit(kind.input(Input::MeterFigure), words[i]);
        return rows;
    }();
    static constexpr std::array<ResultText, kUnits> balances = [] {
        std::array<ResultText, kUnits> rows{};
        for (std::size_t i = 0; i < kUnits; ++i) rows[i] = inUnit(kind.result(Result::CarriedHeat), words[i]);
        return rows;
    }();
};

using PowerRows = UnitRows<kPowerCheck, kPowerUnits>;
using EnergyRows = UnitRows<kPeriodCheck, kEnergyUnits>;

}  // namespace

MeterUnit meterUnit(const CheckKind& kind, const std::optional<MeterData>& meter) {
    const MeterUnit own{1, &kind.input(Input::MeterFigure), &kind.result(Result::CarriedHeat)};
    if (!meter) return own;
    if (kind.period) {
        if (meter->energyUnit == EnergyUnit::kWh) return own;
        const auto i = static_cast<std::size_t>(meter->energyUnit) - 1;
        return {kilowattHoursPer(meter->energyUnit), &EnergyRows::figures[i], &EnergyRows::balances[i]};
    }
    if (meter->powerUnit == PowerUnit::kW) return own;
    const auto i = static_cast<std::size_t>(meter->powerUnit) - 1;
    return {kilowattsPer(meter->powerUnit), &PowerRows::figures[i], &PowerRows::balances[i]};
}

QString figureInUnit(const QString& text, const MeterUnit& from, const MeterUnit& to) {
    Extended value = 0;
    if (from.figure == to.figure || !TryStrToFloat(text.toStdString(), value)) return text;
    const InputField& row = *to.figure;
    value = inOtherUnit(value, from.perUnit, to.perUnit);
    if (value < row.lower) return QString::fromUtf8(row.lowerText);
    if (value > row.upper) return QString::fromUtf8(row.upperText);
    return QString::fromStdString(FormatFloat(row.pattern, value));
}

}  // namespace lumero
