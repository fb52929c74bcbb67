#pragma once
// Number texts as the window shows them: decimal comma, no thousands separators,
// independent of the process locale.

#include <array>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace lumero {

// Reads blanks, an optional sign, digits with at most one comma, an optional
// exponent (E or e, optional sign, digits) and blanks; a lone comma reads 0.
// Correctly rounded to the nearest extended value. Anything else, and values
// beyond the extended range, throw ConversionError quoting the text.
Extended StrToFloat(std::string_view text);

// Same grammar; returns false instead of throwing.
bool TryStrToFloat(std::string_view text, Extended& value) noexcept;

// Fixed patterns "0", "0.0" ... "0.00000": at least one integer digit and exactly
// the pattern's decimals. The value is first rounded to 18 significant digits,
// then to the decimals with halves rounded away from zero; a value that rounds
// to zero has no sign. A magnitude of 10^18 or more takes the general form
// (FloatToStr) instead; the bound applies to the value as it is, before any
// rounding, so a value just below it can round up to 19 integer digits
// (999999999999999999.5 with "0.00" is "1000000000000000000,00", 1e18 "1E18").
std::string FormatFloat(std::string_view pattern, Extended value);

// The same patterns, the value cut down (towards minus infinity) to the
// pattern's decimals, exactly: the figure written is never above the value and
// less than one unit of its last decimal below it (129,9689... with "0.00" is
// "129,96"; a value a hair below 130 is "129,99", never "130,00"). A value that
// cuts to zero has no sign; from 10^18 on, where the value is a whole number,
// the general form (FloatToStr) as with FormatFloat.
std::string FormatFloatDown(std::string_view pattern, Extended value);

// The general form: the value rounded to 15 significant digits, trailing zeros
// dropped. The scientific form (1,5E-6, 1E15) is taken where that rounded value
// is below 0.00001 or has 16 integer digits or more, so from 1E15 on:
// 999999999999999 prints in full, 999999999999999.5 rounds to 1E15.
std::string FloatToStr(Extended value);

// A plain decimal figure of any magnitude, never the scientific form: the
// value to `significant` significant digits (at least 1) but never fewer than
// its whole digits, rounded as FloatToStr rounds (to 18 digits, then halves
// away from zero), trailing zeros after the comma dropped. 3E-12 with 4 digits
// is "0,000000000003", 12345,6 is "12346", 0,33333... is "0,3333", 0 is "0".
std::string PlainFloatToStr(Extended value, int significant);

// Appends FormatFloat(decimals) to out; the allocation-free form used for the
// result captions. Returns the end of the written text. Needs 64 chars of room.
char* formatFixedTo(char* out, int decimals, Extended value);

namespace detail {

// The 18 significant digits of a finite, non-zero magnitude: value = 0.d1d2... × 10^point.
struct Digits {
    std::array<char, 20> d{};  // '0'..'9', up to 19 after a carry
    int count = 0;             // significant digits held
    int point = 0;             // digits before the decimal point
};

// The digits of a finite magnitude > 0, by 128-bit integer arithmetic where it
// is exact (returns false elsewhere) and by std::to_chars.
bool digits18Fast(Extended magnitude, Digits& out);
Digits digits18Exact(Extended magnitude);
Digits digits18(Extended magnitude);

}  // namespace detail

}  // namespace lumero
