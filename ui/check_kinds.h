#pragma once
// The kinds of check the window runs, as data: each kind's input rows and
// result rows, each in one table indexed by the calculation's own Input and
// Result (the order of a table is the order of the enum, which the compiler
// checks), and the creation order of everything on the window's face. Data
// only: nothing of the controls made from it, no pointer into the window.
//
// An input row pairs the calculation's input with the window's names of its box
// and spinner (one stem for both), and holds everything else about it: the box's
// place, default text and colour, its spinner's place, the state variable it
// feeds, its range with the texts written outside it, its stepping and pattern,
// the quantity and unit with the names and places of their texts, and the box's
// accessible name. A result row holds its text's place, colour and size, the
// words of its caption, which steam mark stands beside it and whether the
// verdict does.

#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <span>

#include "calc/heat_balance.h"
#include "calc/step.h"
#include "ui/layout.h"

namespace lumero {

struct InputField {
    Input id;
    const char* boxName;
    const char* spinnerName;

    Extended HeatBalance::*value;
    QRect place;
    const char* text;  // default input
    int colour;        // the row's ground, 0x00BBGGRR
    QPoint spinnerAt;  // over the right end of the box
    Extended lower;
    const char* lowerText;
    Extended upper;
    const char* upperText;
    Stepping stepping;
    const char* pattern;  // the box's text after a step

    // The caption left of the box ("Ts =": the quantity and "=") and the unit
    // right of it, each a named text of the form.
    const char* quantity;
    const char* captionName;
    QRect captionPlace;
    const char* unitText;
    const char* unitName;
    QRect unitPlace;
    const char* accessibleName;  // the box's: quantity and unit
};

// The input Input::<id>, read from the box <stem>sis with the spinner <stem>M:
// the window's names of its controls.
#define LUMERO_INPUT(id_, stem) .id = Input::id_, .boxName = #stem "sis", .spinnerName = #stem "M"
// A named text of the row: its name in the layout.
#define LUMERO_CAPTION(text) .captionName = #text
#define LUMERO_UNIT(text) .unitName = #text

// In the order of Input, which is also the keyboard order and the order the
// window restores them in.
inline constexpr std::array<InputField, kInputCount> kPowerInputs = {{
    {LUMERO_INPUT(SupplyTemperature, T1), .value = &HeatBalance::T1, .place = {165, 24, 58, 21}, .text = "70",
     .colour = layout::kSupplyTemperatureRow, .spinnerAt = {205, 26}, .lower = 0.1L, .lowerText = "0,1",
     .upper = 200.0L, .upperText = "200", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Ts",
     LUMERO_CAPTION(StaticText4), .captionPlace = {128, 24, 35, 20}, .unitText = "°C", LUMERO_UNIT(StaticText6),
     .unitPlace = {226, 24, 20, 20}, .accessibleName = "Ts, °C"},
    {LUMERO_INPUT(SupplyPressure, P1), .value = &HeatBalance::P1, .place = {165, 48, 58, 21}, .text = "4",
     .colour = layout::kSupplyPressureRow, .spinnerAt = {205, 50}, .lower = 0.1L, .lowerText = "0,1", .upper = 20.0L,
     .upperText = "20", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Ps", LUMERO_CAPTION(StaticText5),
     .captionPlace = {128, 48, 35, 20}, .unitText = "bar", LUMERO_UNIT(StaticText7), .unitPlace = {226, 48, 28, 20},
     .accessibleName = "Ps, bar"},
    {LUMERO_INPUT(ReturnTemperature, T2), .value = &HeatBalance::T2, .place = {165, 144, 58, 21}, .text = "50",
     .colour = layout::kReturnTemperatureRow, .spinnerAt = {205, 146}, .lower = 0.1L, .lowerText = "0,1",
     .upper = 200.0L, .upperText = "200", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Tr",
     LUMERO_CAPTION(StaticText10), .captionPlace = {128, 144, 32, 20}, .unitText = "°C", LUMERO_UNIT(StaticText17),
     .unitPlace = {226, 144, 20, 20}, .accessibleName = "Tr, °C"},
    {LUMERO_INPUT(ReturnPressure, P2), .value = &HeatBalance::P2, .place = {165, 168, 58, 21}, .text = "2",
     .colour = layout::kReturnPressureRow, .spinnerAt = {205, 170}, .lower = 0.1L, .lowerText = "0,1", .upper = 20.0L,
     .upperText = "20", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Pr", LUMERO_CAPTION(StaticText11),
     .captionPlace = {128, 168, 32, 20}, .unitText = "bar", LUMERO_UNIT(StaticText18), .unitPlace = {226, 168, 28, 20},
     .accessibleName = "Pr, bar"},
    {LUMERO_INPUT(Flow, G), .value = &HeatBalance::G, .place = {77, 80, 67, 21}, .text = "1",
     .colour = layout::kFlowRow, .spinnerAt = {129, 82}, .lower = 0.0L, .lowerText = "0", .upper = 100.0L,
     .upperText = "100", .stepping = {0.001L, 1000.0L}, .pattern = "0.000", .quantity = "G",
     LUMERO_CAPTION(StaticText8), .captionPlace = {48, 80, 28, 20}, .unitText = "m³/h", LUMERO_UNIT(StaticText1),
     .unitPlace = {149, 80, 36, 20}, .accessibleName = "G, m³/h"},
    {LUMERO_INPUT(MeterFigure, Q), .value = &HeatBalance::Q, .place = {77, 112, 67, 21}, .text = "22",
     .colour = layout::kPowerRow, .spinnerAt = {129, 114}, .lower = -1000000.0L, .lowerText = "-1000000",
     .upper = 1000000.0L, .upperText = "1000000", .stepping = {0.01L, 100.0L}, .pattern = "0.00", .quantity = "Q",
     LUMERO_CAPTION(StaticText9), .captionPlace = {48, 112, 28, 20}, .unitText = "kW", LUMERO_UNIT(StaticText2),
     .unitPlace = {149, 112, 27, 20}, .accessibleName = "Q, kW"},
}};

#undef LUMERO_INPUT
#undef LUMERO_CAPTION
#undef LUMERO_UNIT

// The states a result rests on, and so the steam mark beside it: the supply
// state's, the return state's, or the balance's (both states).
enum class RestsOn { Supply, Return, Balance };

struct ResultText {
    Result id;
    const char* name;
    RestsOn restsOn;  // its steam mark is shown while a state it rests on is steam
    QRect place;
    const char* placeholder;  // the caption in the layout, until the first calculation
    int colour;               // the row's ground, 0x00BBGGRR
    int pixels;               // the bold face's height
    // What a screen reader says before the text, for a result that shows a bare
    // number; null where the text names itself ("Hs = ...").
    const char* spokenName;
    // The caption's words: before the figure, its decimals, after it.
    CaptionWords words;
    // Whether the verdict mark stands beside the result, shown while meter data
    // are given.
    bool verdict = false;
    // Where its room ends: the caption, and the verdict mark beside it, stay
    // left of this (the maker's boxes to the right); a caption longer than its
    // room, a figure at a range's end, is written smaller.
    int roomEnd = layout::kWidth;
};

// The result Result::<id>, shown by the text named <text_>, resting on these
// states.
#define LUMERO_RESULT(id_, text_, states) .id = Result::id_, .name = #text_, .restsOn = RestsOn::states

// In the order of Result.
inline constexpr std::array<ResultText, kResultCount> kPowerResults = {{
    {LUMERO_RESULT(SupplyEnthalpy, HsTXT, Supply), .place = {272, 24, 53, 20}, .placeholder = "HsTXT",
     .colour = layout::kSupplyTemperatureRow, .pixels = 13, .spokenName = nullptr, .words = {"Hs = ", 4, " kWh/t"}},
    {LUMERO_RESULT(SupplyVolume, VsTXT, Supply), .place = {272, 48, 52, 20}, .placeholder = "VsTXT",
     .colour = layout::kSupplyPressureRow, .pixels = 13, .spokenName = nullptr, .words = {"Vs = ", 5, " m³/t"}},
    {LUMERO_RESULT(ReturnEnthalpy, HrTXT, Return), .place = {272, 144, 50, 20}, .placeholder = "HrTXT",
     .colour = layout::kReturnTemperatureRow, .pixels = 13, .spokenName = nullptr, .words = {"Hr = ", 4, " kWh/t"}},
    {LUMERO_RESULT(ReturnVolume, VrTXT, Return), .place = {272, 168, 49, 20}, .placeholder = "VrTXT",
     .colour = layout::kReturnPressureRow, .pixels = 13, .spokenName = nullptr, .words = {"Vr = ", 5, " m³/t"}},
    {LUMERO_RESULT(CarriedHeat, QeTXT, Balance), .place = {192, 77, 135, 33}, .placeholder = "StaticText3",
     .colour = layout::kFlowRow, .pixels = 24, .spokenName = nullptr, .words = {"Qe = ", 3, " kW"},
     .roomEnd = 404},  // 4 px before " Nurvi " (408)
    {LUMERO_RESULT(Deviation, ErrTXT, Balance), .place = {249, 106, 135, 33}, .placeholder = "StaticText3",
     .colour = layout::kPowerRow, .pixels = 24, .spokenName = "Hälve", .words = {"", 2, " %"}, .verdict = true,
     .roomEnd = 436},  // 4 px before the "e" (440)
}};

#undef LUMERO_RESULT

// The steam marks: each stands beside the results resting on its states, at its
// place (a state's between its units and its two results, level with the gap
// between the rows; the balance's left of the deviation, below the start of Qe).
struct SteamMarkPlace {
    RestsOn restsOn;
    const char* name;
    QPoint at;
};
inline constexpr std::array<SteamMarkPlace, 3> kSteamMarks = {{
    {RestsOn::Supply, "SteamS", {250, 37}},
    {RestsOn::Return, "SteamR", {250, 157}},
    {RestsOn::Balance, "SteamQe", {227, 111}},
}};

// The line that stands under the deviation while a period is too short for
// its registers: a small bold face (its line fits between the deviation and
// the return temperature's row) in the names' ink on the window's own
// gradient, from Qe's left edge, moved left as far as right of the flow's
// unit and "Ret" where a long line would reach the maker's "e".
struct ShortPeriodPlace {
    const char* name;
    int left;      // where it starts
    int leftmost;  // where it may start at the furthest left
    int right;     // where it must end
    int pixels;
    int ink;
};
inline constexpr ShortPeriodPlace kShortPeriodLine{"ShortPeriod", 192, 150, 438, 10, layout::kYellow};
// The words that say what the window checks: one line of small bold text
// centred under the results at the window's foot, in the values' ink on the
// bands; this is the middle of its top edge.
inline constexpr QPoint kCheckWordsAt{layout::kWidth / 2, 190};
inline constexpr int kCheckWordsPixels = 11;

// The mark of the water's formulation: a small text right of the handle, above
// the supply's results, shown while IAPWS-IF97 is on.
struct FormulationMarkPlace {
    const char* name;
    QRect place;
    int colour;  // its ground, 0x00BBGGRR
    int pixels;  // the bold face's height
};
inline constexpr FormulationMarkPlace kFormulationMark{
    "FormulationMark", {290, 7, 58, 13}, layout::kSupplyTemperatureRow, 10};

// The window's face in creation order: a later item lies above an earlier one.
// The frame's own items (the handle, the toggle and its two pipe texts, the exit
// button, the links) are the form's; the rest is the check's: every box (in
// the order of the inputs), a row's caption or unit, every spinner, a result
// text, the hold counter the spinners share, every steam mark, the verdict
// mark with the too-short line under the deviation, the mark of the water's
// formulation and the words that say what the window checks.
enum class FramePart { Handle, FlowToggle, Exit, MailLink, HomeLink, SupplyPoint, ReturnPoint };
struct FaceItem {
    enum Part {
        Frame,
        Boxes,
        Caption,
        Unit,
        Spinners,
        Text,
        HoldCounter,
        SteamMarks,
        VerdictMark,
        FormulationMark,
        CheckWords
    } part;
    int which = 0;  // the FramePart, Input or Result
};
constexpr FaceItem frameItem(FramePart p) { return {FaceItem::Frame, static_cast<int>(p)}; }
constexpr FaceItem captionOf(Input id) { return {FaceItem::Caption, static_cast<int>(id)}; }
constexpr FaceItem unitOf(Input id) { return {FaceItem::Unit, static_cast<int>(id)}; }
constexpr FaceItem resultItem(Result id) { return {FaceItem::Text, static_cast<int>(id)}; }

inline constexpr FaceItem kPowerFace[] = {
    frameItem(FramePart::Handle),
    {FaceItem::Boxes},
    resultItem(Result::SupplyVolume),
    resultItem(Result::ReturnEnthalpy),
    captionOf(Input::SupplyTemperature),
    unitOf(Input::SupplyTemperature),
    unitOf(Input::SupplyPressure),
    frameItem(FramePart::FlowToggle),
    frameItem(FramePart::Exit),
    captionOf(Input::SupplyPressure),
    captionOf(Input::ReturnPressure),
    captionOf(Input::ReturnTemperature),
    captionOf(Input::Flow),
    captionOf(Input::MeterFigure),
    frameItem(FramePart::MailLink),
    frameItem(FramePart::HomeLink),
    unitOf(Input::ReturnTemperature),
    unitOf(Input::ReturnPressure),
    frameItem(FramePart::SupplyPoint),
    frameItem(FramePart::ReturnPoint),
    {FaceItem::Spinners},
    resultItem(Result::Deviation),
    unitOf(Input::Flow),
    unitOf(Input::MeterFigure),
    resultItem(Result::ReturnVolume),
    resultItem(Result::CarriedHeat),
    resultItem(Result::SupplyEnthalpy),
    {FaceItem::HoldCounter},
    {FaceItem::SteamMarks},
    {FaceItem::VerdictMark},
    {FaceItem::FormulationMark},
    {FaceItem::CheckWords},
};

// A kind of check: its name, its inputs, its results and its face, and the
// inputs that are its own (each kind keeps their texts while another is shown;
// the others the kinds share).
struct CheckKind {
    const char* name;
    // A check over a period: its flow box is a volume, its power box the meter's
    // energy in the meter's energy unit (else its power, in the power unit).
    bool period;
    const std::array<InputField, kInputCount>& inputs;
    const std::array<ResultText, kResultCount>& results;
    std::span<const FaceItem> face;
    std::span<const Input> own;

    constexpr const InputField& input(Input id) const { return inputs[static_cast<std::size_t>(id)]; }
    constexpr const ResultText& result(Result id) const { return results[static_cast<std::size_t>(id)]; }
};

// The inputs the kinds do not share: the flow (or volume) and the meter's power
// (or energy).
inline constexpr Input kMeterInputs[] = {Input::Flow, Input::MeterFigure};

// The power check: the meter's power against the power the flow carries.
inline constexpr CheckKind kPowerCheck{"Võimsuse kontroll", false,      kPowerInputs,
                                       kPowerResults,       kPowerFace, kMeterInputs};

// The check over a period: the meter's energy register against the energy the
// volume carried. Its boxes and texts are the power check's; the flow box reads
// the volume that flowed and the power box the meter's energy over the period,
// and Qe's text is the energy the volume carried (the same figures, V in G's
// place). Ts and Tr are the period's volume-weighted mean temperatures.
inline constexpr std::array<InputField, kInputCount> kPeriodInputs = [] {
    std::array<InputField, kInputCount> rows = kPowerInputs;
    InputField& volume = rows[static_cast<std::size_t>(Input::Flow)];
    volume.quantity = "V";
    volume.unitText = "m³";
    volume.upper = 1000000.0L;
    volume.upperText = "1000000";
    volume.accessibleName = "V, m³";
    InputField& energy = rows[static_cast<std::size_t>(Input::MeterFigure)];
    energy.quantity = "E";
    energy.unitText = "kWh";
    energy.lower = -1000000000.0L;
    energy.lowerText = "-1000000000";
    energy.upper = 1000000000.0L;
    energy.upperText = "1000000000";
    energy.accessibleName = "E, kWh";
    return rows;
}();
inline constexpr std::array<ResultText, kResultCount> kPeriodResults = [] {
    std::array<ResultText, kResultCount> rows = kPowerResults;
    rows[static_cast<std::size_t>(Result::CarriedHeat)].words = {"Ee = ", 3, " kWh"};
    return rows;
}();
inline constexpr CheckKind kPeriodCheck{"Perioodi kontroll", true,       kPeriodInputs,
                                        kPeriodResults,      kPowerFace, kMeterInputs};

namespace detail {
template <class Table>
consteval bool inEnumOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].id) != i) return false;
    return true;
}
}  // namespace detail

static_assert(detail::inEnumOrder(kPowerInputs), "row i of kPowerInputs must be Input i");
static_assert(detail::inEnumOrder(kPowerResults), "row i of kPowerResults must be Result i");
static_assert(detail::inEnumOrder(kPeriodInputs) && detail::inEnumOrder(kPeriodResults));

}  // namespace lumero
