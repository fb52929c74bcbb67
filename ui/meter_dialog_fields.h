#pragma once
// The meter dialog's fields as one table: each row a number field or a choice,
// with its object name, its label (its underlined letter marked by "&"), its
// hint, its part of the dialog, the member of the meter data it fills, the
// rule for its sign, an example and the range no meter or reference lies
// outside. The dialog makes, shows and reads its fields in a loop over it; the
// table names the dialog's members, so it is the dialog's own (its class is
// the template's argument).

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <array>
#include <limits>
#include <optional>
#include <type_traits>

#include "calc/permitted_error.h"

namespace lumero::meter_dialog_fields {

// What a figure may be besides a number: anything, above 0, or not below 0.
enum class Sign { Any, Positive, NonNegative };

// The range of a figure that no meter or reference lies outside: low … high,
// high itself allowed or not; the refusal names the figure with %1.
struct Bounds {
    Extended low = -std::numeric_limits<Extended>::infinity();
    Extended high = std::numeric_limits<Extended>::infinity();
    bool highAllowed = true;
    const char* refusal = nullptr;

    bool contain(Extended value) const { return value >= low && (highAllowed ? value <= high : value < high); }
};

// The dialog's parts: the meter (its nameplate, what it measures and the units
// it shows), the check's own measurement, and a check over a period.
enum class Part { Plate, Check, Period };

// The groups of the parts after the meter's: their member and title.
template <class Dialog>
struct Group {
    QGroupBox* Dialog::*box;
    const char* name;
    const char* title;
};
template <class Dialog>
inline const Group<Dialog> kGroups[] = {{&Dialog::Kontroll, "Kontroll", "Kontrolli mõõtmine"},
                                        {&Dialog::Periood, "Periood", "Perioodi kontroll"}};

// One row of the dialog: a number field or a choice, with its label (its
// underlined letter marked by "&"; without the mark it is the field's
// accessible name, and up to its comma the figure's name in messages) and
// hint. Each label's underlined letter is one without a descender, which the
// underline would cross (an underlined "q" reads as "g"); none is taken twice,
// nor by the buttons.
template <class Dialog>
struct Row {
    const char* name;
    const char* label;
    const char* hint;
    Part part = Part::Plate;
    // A number field: the member it fills (the nameplate's, which the verdict
    // requires, are above 0 where given and 0 while empty, Δθmin given with
    // qp; the others are none while empty), its sign and an example.
    QLineEdit* Dialog::*field = nullptr;
    Extended MeterData::*required = nullptr;
    std::optional<Extended> MeterData::*figure = nullptr;
    Sign sign = Sign::Any;
    const char* example = nullptr;
    std::optional<Bounds> bounds = std::nullopt;
    // A figure in the meter's energy unit: its label in each unit of the
    // energy unit's choice, in the choice's order, which it follows while the
    // dialog is open (the label above is the first's).
    std::array<const char*, 4> energyUnitLabels{};
    // A choice: its entries, the first the start, and the member it sets by
    // the entry's index.
    QComboBox* Dialog::*choice = nullptr;
    std::array<const char*, 4> entries{};
    int (*chosen)(const MeterData&) = nullptr;
    void (*choose)(MeterData&, int) = nullptr;
};

// A choice's index as the enumerator of that order.
template <auto member>
int chosenIndex(const MeterData& data) {
    return static_cast<int>(data.*member);
}
template <auto member>
void chooseIndex(MeterData& data, int index) {
    data.*member = static_cast<std::remove_reference_t<decltype(data.*member)>>(index);
}

template <class Dialog>
inline const Row<Dialog> kRows[] = {
    {.name = "Klass",
     .label = "&Täpsusklass",
     .hint = "Arvesti täpsusklass: 1, 2 või 3",
     .choice = &Dialog::Klass,
     .entries = {"1", "2", "3"},
     .chosen = [](const MeterData& d) { return static_cast<int>(d.accuracyClass) - 1; },
     .choose = [](MeterData& d, int i) { d.accuracyClass = static_cast<AccuracyClass>(i + 1); }},
    {.name = "Qp",
     .label = "qp, m³/&h",
     .hint = "Arvesti püsivooluhulk qp, m³/h (tühi: otsust ei anna, ühikud ja liik kehtivad)",
     .field = &Dialog::Qp,
     .required = &MeterData::qp,
     .sign = Sign::Positive,
     .example = "1,5"},
    {.name = "DtMin",
     .label = "Δθ&min, K",
     .hint = "Arvesti väikseim temperatuurivahe Δθmin, K",
     .field = &Dialog::DtMin,
     .required = &MeterData::dtMin,
     .sign = Sign::Positive,
     .example = "3"},
    {.name = "Qi",
     .label = "q&i, m³/h",
     .hint = "Arvesti väikseim vooluhulk qi, m³/h (tühi: ei kontrolli)",
     .field = &Dialog::Qi,
     .figure = &MeterData::qi,
     .sign = Sign::Positive,
     .example = "0,015"},
    {.name = "Qs",
     .label = "q&s, m³/h",
     .hint = "Arvesti suurim vooluhulk qs, m³/h (tühi: ei kontrolli)",
     .field = &Dialog::Qs,
     .figure = &MeterData::qs,
     .sign = Sign::Positive,
     .example = "3"},
    {.name = "DtMax",
     .label = "Δθma&x, K",
     .hint = "Arvesti suurim temperatuurivahe Δθmax, K (tühi: ei kontrolli)",
     .field = &Dialog::DtMax,
     .figure = &MeterData::dtMax,
     .sign = Sign::Positive,
     .example = "100",
     .bounds = Bounds{.high = 200.0L, .refusal = "%1 ei saa olla üle 200 K"}},
    {.name = "TMin",
     .label = "θmi&n, °C",
     .hint = "Arvesti madalaim temperatuur θmin, °C (tühi: ei kontrolli)",
     .field = &Dialog::TMin,
     .figure = &MeterData::tMin,
     .example = "5",
     .bounds = Bounds{.low = 0.0L, .high = 200.0L, .refusal = "%1 peab olema 0 … 200 °C"}},
    {.name = "TMax",
     .label = "θm&ax, °C",
     .hint = "Arvesti kõrgeim temperatuur θmax, °C (tühi: ei kontrolli)",
     .field = &Dialog::TMax,
     .figure = &MeterData::tMax,
     .example = "130",
     .bounds = Bounds{.low = 0.0L, .high = 200.0L, .refusal = "%1 peab olema 0 … 200 °C"}},
    {.name = "Piir",
     .label = "&Piir",
     .hint = "E: uue või taatletud arvesti suurim lubatud viga; 2 E: kasutusel arvesti piir, kus riigi reeglid "
             "lubavad kahekordset viga",
     .choice = &Dialog::Piir,
     .entries = {"E", "2 E"},
     .chosen = chosenIndex<&MeterData::limit>,
     .choose = chooseIndex<&MeterData::limit>},
    {.name = "Liik",
     .label = "Mõõda&b",
     .hint = "Mida arvesti mõõdab: soojus (soojus, mille vesi ära annab) või jahutus (soojus, mille vesi vastu "
             "võtab, tagasivool soojem kui pealevool)",
     .choice = &Dialog::Liik,
     .entries = {"soojus", "jahutus"},
     .chosen = chosenIndex<&MeterData::kind>,
     .choose = chooseIndex<&MeterData::kind>},
    {.name = "QUnit",
     .label = "&Q ühik",
     .hint = "Ühik, milles arvesti näitab võimsust: kW; 1 MW = 1000 kW; 1 GJ/h = 1000000/3600 kW; 1 Gcal/h = "
             "1163 kW (rahvusvahelise tabeli kalor, 1 cal = 4,1868 J)",
     .choice = &Dialog::QUnit,
     .entries = {"kW", "MW", "GJ/h", "Gcal/h"},
     .chosen = chosenIndex<&MeterData::powerUnit>,
     .choose = chooseIndex<&MeterData::powerUnit>},
    {.name = "EUnit",
     .label = "E &ühik",
     .hint = "Ühik, milles arvesti näitab energiat: kWh; 1 MWh = 1000 kWh; 1 GJ = 1000000/3600 kWh; 1 Gcal = "
             "1163 kWh (rahvusvahelise tabeli kalor, 1 cal = 4,1868 J)",
     .choice = &Dialog::EUnit,
     .entries = {"kWh", "MWh", "GJ", "Gcal"},
     .chosen = chosenIndex<&MeterData::energyUnit>,
     .choose = chooseIndex<&MeterData::energyUnit>},
    {.name = "Vooluhulk",
     .label = "&Vooluhulk",
     .hint = "Kust on kontrolli vooluhulk (perioodi kontrollis maht): etalonilt või arvesti enda näidult",
     .part = Part::Check,
     .choice = &Dialog::Vooluhulk,
     .entries = {"etalon", "arvesti näit"},
     .chosen = chosenIndex<&MeterData::flow>,
     .choose = chooseIndex<&MeterData::flow>},
    {.name = "UG",
     .label = "U(&G), %",
     .hint = "Vooluhulga etaloni laiendmääramatus U(G), %, k = 2 (tühi: ei arvesta)",
     .part = Part::Check,
     .field = &Dialog::UG,
     .figure = &MeterData::uG,
     .sign = Sign::NonNegative,
     .example = "2",
     .bounds = Bounds{.high = 100.0L, .highAllowed = false, .refusal = "%1 peab olema alla 100 %"}},
    {.name = "Temperatuurid",
     .label = "Temperatuuri&d",
     .hint = "Kust on kontrolli temperatuurid: etalontermomeetritelt või arvesti enda näidult",
     .part = Part::Check,
     .choice = &Dialog::Temperatuurid,
     .entries = {"etalontermomeetrid", "arvesti näit"},
     .chosen = chosenIndex<&MeterData::temperatures>,
     .choose = chooseIndex<&MeterData::temperatures>},
    {.name = "UDt",
     .label = "&U(Δθ), K",
     .hint = "Etalontermomeetrite temperatuurivahe laiendmääramatus U(Δθ), K, k = 2 (tühi: ei arvesta; ainult "
             "etalontermomeetritega)",
     .part = Part::Check,
     .field = &Dialog::UDt,
     .figure = &MeterData::uDt,
     .sign = Sign::NonNegative,
     .example = "0,1",
     .bounds = Bounds{.high = 10.0L, .highAllowed = false, .refusal = "%1 peab olema alla 10 K"}},
    {.name = "Kestus",
     .label = "&Kestus, h",
     .hint = "Aeg t, h, mil vesi perioodi jooksul voolas (tühi: ei ole); kasutatakse perioodi kontrollis, mitte "
             "võimsuse kontrollis",
     .part = Part::Period,
     .field = &Dialog::Kestus,
     .figure = &MeterData::flowTime,
     .sign = Sign::Positive,
     .example = "24"},
    {.name = "SammE",
     .label = "Energia samm, k&Wh",
     .hint = "Arvesti energianäidu samm arvesti energia ühikus, nagu näit seda näitab (tühi: teadmata, perioodi "
             "kontroll otsust ei anna; 0: täpne näit); kasutatakse perioodi kontrollis, mitte võimsuse kontrollis",
     .part = Part::Period,
     .field = &Dialog::SammE,
     .figure = &MeterData::stepE,
     .sign = Sign::NonNegative,
     .example = "1",
     .energyUnitLabels = {"Energia samm, k&Wh", "Energia samm, M&Wh", "Energia samm, G&J", "Energia samm, G&cal"}},
    {.name = "SammV",
     .label = "&Ruumala samm, m³",
     .hint = "Mahunäidu samm, m³ (tühi: teadmata, perioodi kontroll otsust ei anna; 0: täpne näit); kasutatakse "
             "perioodi kontrollis, mitte võimsuse kontrollis",
     .part = Part::Period,
     .field = &Dialog::SammV,
     .figure = &MeterData::stepV,
     .sign = Sign::NonNegative,
     .example = "0,01"},
};

}  // namespace lumero::meter_dialog_fields
