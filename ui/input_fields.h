#pragma once
// The six input boxes in one table: each box's place, default text and colour in
// the layout, its spinner, the state variable it feeds, its range with the texts
// written outside it, and its stepping.

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>

#include "calc/heat_balance.h"
#include "ui/form1.h"

namespace lumero {

// A colour given as the 0x00BBGGRR number the layout uses.
inline QColor layoutColour(int value) { return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff); }

struct InputField {
    controls::EditBox* TForm1::*box;
    controls::UpDown* TForm1::*spinner;
    Extended HeatBalance::*value;
    QRect place;
    const char* text;            // default input
    int colour;                  // rest colour, 0x00BBGGRR
    const char* accessibleName;  // the caption beside the box
    QPoint spinnerAt;            // over the right end of the box
    Extended lower;
    const char* lowerText;
    Extended upper;
    const char* upperText;
    Extended baseStep;  // for a hold counter of 0, 1 or 2
    Extended divisor;   // step = counter / divisor from 3 on
    const char* pattern;
};

// In layout order, which is also the order the window restores them in.
inline const std::array<InputField, 6> kInputFields = {{
    {&TForm1::T1sis, &TForm1::T1M, &HeatBalance::T1, {165, 24, 58, 21}, "70", 2097368, "Ts", {205, 26},
     0.1L, "0,1", 200.0L, "200", 0.1L, 10.0L, "0.0"},
    {&TForm1::P1sis, &TForm1::P1M, &HeatBalance::P1, {165, 48, 58, 21}, "4", 3670216, "Ps", {205, 50},
     0.1L, "0,1", 20.0L, "20", 0.1L, 10.0L, "0.0"},
    {&TForm1::T2sis, &TForm1::T2M, &HeatBalance::T2, {165, 144, 58, 21}, "50", 9961576, "Tr", {205, 146},
     0.1L, "0,1", 200.0L, "200", 0.1L, 10.0L, "0.0"},
    {&TForm1::P2sis, &TForm1::P2M, &HeatBalance::P2, {165, 168, 58, 21}, "2", 11534416, "Pr", {205, 170},
     0.1L, "0,1", 20.0L, "20", 0.1L, 10.0L, "0.0"},
    {&TForm1::Gsis, &TForm1::GM, &HeatBalance::G, {77, 80, 67, 21}, "1", 5767328, "G", {129, 82},
     0.0L, "0", 100.0L, "100", 0.001L, 1000.0L, "0.000"},
    {&TForm1::Qsis, &TForm1::QM, &HeatBalance::Q, {77, 112, 67, 21}, "22", 7864456, "Q", {129, 114},
     -1000000.0L, "-1000000", 1000000.0L, "1000000", 0.01L, 100.0L, "0.00"},
}};

}  // namespace lumero
