#pragma once
// The meter's figure in the unit the meter shows it in: the row of the power
// box (Q in the power check, E in the period check) and the words of Qe's (Ee's)
// caption for each unit of the meter data, made from the kind's kW (kWh) rows.
// The box reads its figure in the unit: its unit text and accessible name say
// it, its range is the kW (kWh) range converted, its step lies near 0,01 kW,
// and Qe is written in the same unit with six decimals, the resolution of the
// kW caption's three. The arithmetic of a conversion is calc's.

#include <QString>

#include <optional>

#include "calc/permitted_error.h"
#include "ui/check_kinds.h"

namespace lumero {

// The unit of the meter's figure in a kind of check: the kW (kWh) in one of it,
// the power box's row and Qe's text.
struct MeterUnit {
    Extended perUnit = 1;
    const InputField* figure = nullptr;
    const ResultText* balance = nullptr;
    bool operator==(const MeterUnit&) const = default;
};

// The unit the meter data give for the kind (its power unit in the power check,
// its energy unit over a period); without meter data the kind's own kW (kWh).
MeterUnit meterUnit(const CheckKind& kind, const std::optional<MeterData>& meter);

// A box's text in one unit written in another, in the new row's pattern and
// clamped into its range (the bound's text outside it); a text that does not
// read, or the same unit, as it is.
QString figureInUnit(const QString& text, const MeterUnit& from, const MeterUnit& to);

}  // namespace lumero
