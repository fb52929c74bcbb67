#pragma once
// The six input rows and the six result texts, each in one table indexed by the
// calculation's own Input and Result: the order of a table is the order of the
// enum, which the compiler checks. An input row names its box, spinner and
// handlers from one stem, so that a name, its member and its enum value cannot
// part, and holds everything else about the input: the box's place, default
// text and colour, its spinner's place, the state variable it feeds, its range
// with the texts written outside it, its stepping and pattern, the quantity and
// unit with the places of their texts, and the box's accessible name. A result
// row holds its text's place, colour and size and the steam mark beside it.

#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>

#include "calc/heat_balance.h"
#include "calc/step.h"
#include "ui/form1.h"
#include "ui/layout.h"

namespace lumero {

struct InputField {
    Input id;
    const char* boxName;
    controls::EditBox* TForm1::*box;
    const char* spinnerName;
    controls::UpDown* TForm1::*spinner;
    void (TForm1::*change)(QObject*);
    void (TForm1::*keyPress)(QObject*, QChar&);
    void (TForm1::*mouseMove)(QObject*, Qt::KeyboardModifiers, int, int);
    void (TForm1::*changing)(QObject*, bool&);
    void (TForm1::*mouseUp)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);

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
    controls::StaticText* TForm1::*caption;
    QRect captionPlace;
    const char* unitText;
    const char* unitName;
    controls::StaticText* TForm1::*unit;
    QRect unitPlace;
    const char* accessibleName;  // the box's: quantity and unit
};

// The input Input::<stem>sis: box <stem>sis, spinner <stem>M and their handlers.
#define LUMERO_INPUT(stem)                                                                                   \
    .id = Input::stem##sis, .boxName = #stem "sis", .box = &TForm1::stem##sis, .spinnerName = #stem "M",     \
    .spinner = &TForm1::stem##M, .change = &TForm1::stem##sisChange, .keyPress = &TForm1::stem##sisKeyPress, \
    .mouseMove = &TForm1::stem##sisMouseMove, .changing = &TForm1::stem##MChanging, .mouseUp = &TForm1::stem##MMouseUp
// A named text of the form: its name and its member.
#define LUMERO_CAPTION(text) .captionName = #text, .caption = &TForm1::text
#define LUMERO_UNIT(text) .unitName = #text, .unit = &TForm1::text

// In the order of Input, which is also the keyboard order and the order the
// window restores them in.
inline constexpr std::array<InputField, kInputCount> kInputFields = {{
    {LUMERO_INPUT(T1), .value = &HeatBalance::T1, .place = {165, 24, 58, 21}, .text = "70",
     .colour = layout::kSupplyTemperatureRow, .spinnerAt = {205, 26}, .lower = 0.1L, .lowerText = "0,1",
     .upper = 200.0L, .upperText = "200", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Ts",
     LUMERO_CAPTION(StaticText4), .captionPlace = {128, 24, 35, 20}, .unitText = "°C", LUMERO_UNIT(StaticText6),
     .unitPlace = {226, 24, 20, 20}, .accessibleName = "Ts, °C"},
    {LUMERO_INPUT(P1), .value = &HeatBalance::P1, .place = {165, 48, 58, 21}, .text = "4",
     .colour = layout::kSupplyPressureRow, .spinnerAt = {205, 50}, .lower = 0.1L, .lowerText = "0,1", .upper = 20.0L,
     .upperText = "20", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Ps", LUMERO_CAPTION(StaticText5),
     .captionPlace = {128, 48, 35, 20}, .unitText = "bar", LUMERO_UNIT(StaticText7), .unitPlace = {226, 48, 28, 20},
     .accessibleName = "Ps, bar"},
    {LUMERO_INPUT(T2), .value = &HeatBalance::T2, .place = {165, 144, 58, 21}, .text = "50",
     .colour = layout::kReturnTemperatureRow, .spinnerAt = {205, 146}, .lower = 0.1L, .lowerText = "0,1",
     .upper = 200.0L, .upperText = "200", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Tr",
     LUMERO_CAPTION(StaticText10), .captionPlace = {128, 144, 32, 20}, .unitText = "°C", LUMERO_UNIT(StaticText17),
     .unitPlace = {226, 144, 20, 20}, .accessibleName = "Tr, °C"},
    {LUMERO_INPUT(P2), .value = &HeatBalance::P2, .place = {165, 168, 58, 21}, .text = "2",
     .colour = layout::kReturnPressureRow, .spinnerAt = {205, 170}, .lower = 0.1L, .lowerText = "0,1", .upper = 20.0L,
     .upperText = "20", .stepping = {0.1L, 10.0L}, .pattern = "0.0", .quantity = "Pr", LUMERO_CAPTION(StaticText11),
     .captionPlace = {128, 168, 32, 20}, .unitText = "bar", LUMERO_UNIT(StaticText18), .unitPlace = {226, 168, 28, 20},
     .accessibleName = "Pr, bar"},
    {LUMERO_INPUT(G), .value = &HeatBalance::G, .place = {77, 80, 67, 21}, .text = "1", .colour = layout::kFlowRow,
     .spinnerAt = {129, 82}, .lower = 0.0L, .lowerText = "0", .upper = 100.0L, .upperText = "100",
     .stepping = {0.001L, 1000.0L}, .pattern = "0.000", .quantity = "G", LUMERO_CAPTION(StaticText8),
     .captionPlace = {48, 80, 28, 20}, .unitText = "m³/h", LUMERO_UNIT(StaticText1), .unitPlace = {149, 80, 36, 20},
     .accessibleName = "G, m³/h"},
    {LUMERO_INPUT(Q), .value = &HeatBalance::Q, .place = {77, 112, 67, 21}, .text = "22", .colour = layout::kPowerRow,
     .spinnerAt = {129, 114}, .lower = -1000000.0L, .lowerText = "-1000000", .upper = 1000000.0L,
     .upperText = "1000000", .stepping = {0.01L, 100.0L}, .pattern = "0.00", .quantity = "Q",
     LUMERO_CAPTION(StaticText9), .captionPlace = {48, 112, 28, 20}, .unitText = "kW", LUMERO_UNIT(StaticText2),
     .unitPlace = {149, 112, 27, 20}, .accessibleName = "Q, kW"},
}};

#undef LUMERO_INPUT
#undef LUMERO_CAPTION
#undef LUMERO_UNIT

struct ResultText {
    Result id;
    const char* name;
    controls::StaticText* TForm1::*text;
    controls::WarningMark* TForm1::*steamMark;  // shown while the result rests on steam
    QRect place;
    const char* placeholder;  // the caption in the layout, until the first calculation
    int colour;               // the row's ground, 0x00BBGGRR
    int pixels;               // the bold face's height
    // What a screen reader says before the text, for a result that shows a bare
    // number; null where the text names itself ("Hs = ...").
    const char* spokenName;
    // The verdict mark beside the result, shown while meter data are given;
    // null for the results the verdict does not rest on.
    controls::VerdictMark* TForm1::*verdictMark = nullptr;
};

// The result Result::<name>, shown by the text <name>, with the steam mark beside it.
#define LUMERO_RESULT(text_, mark) \
    .id = Result::text_, .name = #text_, .text = &TForm1::text_, .steamMark = &TForm1::mark

// In the order of Result.
inline constexpr std::array<ResultText, kResultCount> kResultTexts = {{
    {LUMERO_RESULT(HsTXT, SteamS), .place = {272, 24, 53, 20}, .placeholder = "HsTXT",
     .colour = layout::kSupplyTemperatureRow, .pixels = 13, .spokenName = nullptr},
    {LUMERO_RESULT(VsTXT, SteamS), .place = {272, 48, 52, 20}, .placeholder = "VsTXT",
     .colour = layout::kSupplyPressureRow, .pixels = 13, .spokenName = nullptr},
    {LUMERO_RESULT(HrTXT, SteamR), .place = {272, 144, 50, 20}, .placeholder = "HrTXT",
     .colour = layout::kReturnTemperatureRow, .pixels = 13, .spokenName = nullptr},
    {LUMERO_RESULT(VrTXT, SteamR), .place = {272, 168, 49, 20}, .placeholder = "VrTXT",
     .colour = layout::kReturnPressureRow, .pixels = 13, .spokenName = nullptr},
    {LUMERO_RESULT(QeTXT, SteamQe), .place = {192, 77, 135, 33}, .placeholder = "StaticText3",
     .colour = layout::kFlowRow, .pixels = 24, .spokenName = nullptr},
    {LUMERO_RESULT(ErrTXT, SteamQe), .place = {249, 106, 135, 33}, .placeholder = "StaticText3",
     .colour = layout::kPowerRow, .pixels = 24, .spokenName = "Hälve", .verdictMark = &TForm1::VerdictErr},
}};

#undef LUMERO_RESULT

namespace detail {
template <class Table>
consteval bool inEnumOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].id) != i) return false;
    return true;
}
}  // namespace detail

static_assert(detail::inEnumOrder(kInputFields), "row i of kInputFields must be Input i");
static_assert(detail::inEnumOrder(kResultTexts), "row i of kResultTexts must be Result i");

inline const InputField& inputField(Input id) { return kInputFields[static_cast<std::size_t>(id)]; }
inline const ResultText& resultText(Result id) { return kResultTexts[static_cast<std::size_t>(id)]; }

}  // namespace lumero
