#pragma once
// The six input boxes and the six result texts, each in one table indexed by the
// calculation's own Input and Result: the order of the table is the order of the
// enum, which the compiler checks. Each row names its controls and handlers
// from one stem, so that a name, its member and its enum value cannot part.
// An input row also holds the box's place, default text and colour in the
// layout, its spinner, the state variable it feeds, its range with the texts
// written outside it, its stepping, and the caption and unit texts beside it.

#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>

#include "calc/heat_balance.h"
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
    int colour;        // rest colour, 0x00BBGGRR
    QPoint spinnerAt;  // over the right end of the box
    Extended lower;
    const char* lowerText;
    Extended upper;
    const char* upperText;
    Extended baseStep;  // for a hold counter of 0, 1 or 2
    Extended divisor;   // step = counter / divisor from 3 on
    const char* pattern;
    controls::StaticText* TForm1::*caption;  // "Ts =" and the like
    controls::StaticText* TForm1::*unit;
};

// The input Input::<stem>sis: box <stem>sis, spinner <stem>M and their handlers.
#define LUMERO_INPUT(stem)                                                                                   \
    .id = Input::stem##sis, .boxName = #stem "sis", .box = &TForm1::stem##sis, .spinnerName = #stem "M",     \
    .spinner = &TForm1::stem##M, .change = &TForm1::stem##sisChange, .keyPress = &TForm1::stem##sisKeyPress, \
    .mouseMove = &TForm1::stem##sisMouseMove, .changing = &TForm1::stem##MChanging, .mouseUp = &TForm1::stem##MMouseUp

// In the order of Input, which is also the layout order and the order the
// window restores them in.
inline constexpr std::array<InputField, kInputCount> kInputFields = {{
    {LUMERO_INPUT(T1), .value = &HeatBalance::T1, .place = {165, 24, 58, 21}, .text = "70",
     .colour = layout::kSupplyTemperatureRow, .spinnerAt = {205, 26}, .lower = 0.1L, .lowerText = "0,1",
     .upper = 200.0L, .upperText = "200", .baseStep = 0.1L, .divisor = 10.0L, .pattern = "0.0",
     .caption = &TForm1::StaticText4, .unit = &TForm1::StaticText6},
    {LUMERO_INPUT(P1), .value = &HeatBalance::P1, .place = {165, 48, 58, 21}, .text = "4",
     .colour = layout::kSupplyPressureRow, .spinnerAt = {205, 50}, .lower = 0.1L, .lowerText = "0,1", .upper = 20.0L,
     .upperText = "20", .baseStep = 0.1L, .divisor = 10.0L, .pattern = "0.0", .caption = &TForm1::StaticText5,
     .unit = &TForm1::StaticText7},
    {LUMERO_INPUT(T2), .value = &HeatBalance::T2, .place = {165, 144, 58, 21}, .text = "50",
     .colour = layout::kReturnTemperatureRow, .spinnerAt = {205, 146}, .lower = 0.1L, .lowerText = "0,1",
     .upper = 200.0L, .upperText = "200", .baseStep = 0.1L, .divisor = 10.0L, .pattern = "0.0",
     .caption = &TForm1::StaticText10, .unit = &TForm1::StaticText17},
    {LUMERO_INPUT(P2), .value = &HeatBalance::P2, .place = {165, 168, 58, 21}, .text = "2",
     .colour = layout::kReturnPressureRow, .spinnerAt = {205, 170}, .lower = 0.1L, .lowerText = "0,1", .upper = 20.0L,
     .upperText = "20", .baseStep = 0.1L, .divisor = 10.0L, .pattern = "0.0", .caption = &TForm1::StaticText11,
     .unit = &TForm1::StaticText18},
    {LUMERO_INPUT(G), .value = &HeatBalance::G, .place = {77, 80, 67, 21}, .text = "1", .colour = layout::kFlowRow,
     .spinnerAt = {129, 82}, .lower = 0.0L, .lowerText = "0", .upper = 100.0L, .upperText = "100", .baseStep = 0.001L,
     .divisor = 1000.0L, .pattern = "0.000", .caption = &TForm1::StaticText8, .unit = &TForm1::StaticText1},
    {LUMERO_INPUT(Q), .value = &HeatBalance::Q, .place = {77, 112, 67, 21}, .text = "22", .colour = layout::kPowerRow,
     .spinnerAt = {129, 114}, .lower = -1000000.0L, .lowerText = "-1000000", .upper = 1000000.0L,
     .upperText = "1000000", .baseStep = 0.01L, .divisor = 100.0L, .pattern = "0.00", .caption = &TForm1::StaticText9,
     .unit = &TForm1::StaticText2},
}};

#undef LUMERO_INPUT

struct ResultText {
    Result id;
    const char* name;
    controls::StaticText* TForm1::*text;
    controls::WarningMark* TForm1::*steamMark;  // shown while the result rests on steam
};

// The result Result::<name>, shown by the text <name>, with the steam mark beside it.
#define LUMERO_RESULT(text_, mark) \
    .id = Result::text_, .name = #text_, .text = &TForm1::text_, .steamMark = &TForm1::mark

// In the order of Result.
inline constexpr std::array<ResultText, kResultCount> kResultTexts = {{
    {LUMERO_RESULT(HsTXT, SteamS)},
    {LUMERO_RESULT(VsTXT, SteamS)},
    {LUMERO_RESULT(HrTXT, SteamR)},
    {LUMERO_RESULT(VrTXT, SteamR)},
    {LUMERO_RESULT(QeTXT, SteamQe)},
    {LUMERO_RESULT(ErrTXT, SteamQe)},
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
