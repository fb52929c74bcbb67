// Reading number texts with the decimal comma. The grammar is checked here,
// without the process locale; the conversion is exact: short texts by one
// correctly rounded x87 operation, all others by big-integer arithmetic
// (exact_conversion.h).

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/errors.h"
#include "calc/exact_conversion.h"
#include "calc/number_text.h"
#include "calc/x87/control_word.h"

namespace lumero {

namespace {

using detail::BigInt;
using detail::kKeptDigits;
using detail::nearestExtended;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten that are exact in extended precision (5^27 < 2^64).
constexpr std::array<Extended, 28> kPow10 = [] {
    std::array<Extended, 28> p{};
    p[0] = 1.0L;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0L;
    return p;
}();

// Texts of at most 19 significant digits with a small exponent: M × 10^e or
// M / 10^-e of two exact operands is one correctly rounded operation.
bool fastConvert(const char* intDigits, size_t intLen, const char* fracDigits, size_t fracLen, std::int64_t exponent,
                 Extended& value) {
    std::uint64_t mantissa = 0;
    int significant = 0;
    auto take = [&](const char* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (significant > 0 || p[i] != '0') ++significant;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(p[i] - '0');
        }
    };
    if (intLen + fracLen > 40) return false;
    take(intDigits, intLen);
    if (significant > 19) return false;
    take(fracDigits, fracLen);
    if (significant > 19) return false;
    const std::int64_t e10 = exponent - static_cast<std::int64_t>(fracLen);
    if (mantissa == 0) {
        value = 0.0L;
        return true;
    }
    if (e10 <= -28 || e10 >= 28) return false;
    const x87::ExtendedArithmetic arithmetic;
    const Extended m = x87::ExtendedArithmetic::pin(static_cast<Extended>(mantissa));
    value = x87::ExtendedArithmetic::pin(e10 >= 0 ? m * kPow10[static_cast<size_t>(e10)]
                                                  : m / kPow10[static_cast<size_t>(-e10)]);
    return true;
}

}  // namespace

bool TryStrToFloat(std::string_view s, Extended& value) noexcept {
    size_t i = 0;
    size_t end = s.size();
    while (i < end && s[i] == ' ') ++i;
    while (end > i && s[end - 1] == ' ') --end;

    bool negative = false;
    if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    const size_t intBegin = i;
    while (i < end && isDigit(s[i])) ++i;
    const size_t intEnd = i;
    size_t fracBegin = i;
    size_t fracEnd = i;
    bool separator = false;
    if (i < end && s[i] == ',') {
        separator = true;
        fracBegin = ++i;
        while (i < end && isDigit(s[i])) ++i;
        fracEnd = i;
    }
    if (intBegin == intEnd && fracBegin == fracEnd && !separator) return false;

    // The exponent, saturated far beyond any extended value's and any text's length.
    std::int64_t exponent = 0;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < end && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        const size_t expBegin = i;
        while (i < end && isDigit(s[i])) {
            if (exponent < 100'000'000'000'000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == expBegin) return false;
        if (expNegative) exponent = -exponent;
    }
    if (i != end) return false;

    if (fastConvert(s.data() + intBegin, intEnd - intBegin, s.data() + fracBegin, fracEnd - fracBegin, exponent,
                    value)) {
        if (negative) value = -value;
        return true;
    }

    // The significant digits run from the first non-zero one through the
    // integer and the fraction digits: value = 0.d1d2d3... × 10^point.
    const std::string_view intDigits = s.substr(intBegin, intEnd - intBegin);
    const std::string_view fracDigits = s.substr(fracBegin, fracEnd - fracBegin);
    std::string_view first = intDigits;
    std::string_view second = fracDigits;
    auto point = static_cast<std::int64_t>(intDigits.size()) + exponent;
    size_t lead = first.find_first_not_of('0');
    if (lead == std::string_view::npos) {
        point -= static_cast<std::int64_t>(first.size());
        first = second;
        second = {};
        lead = first.find_first_not_of('0');
        if (lead == std::string_view::npos) {
            value = negative ? -0.0L : 0.0L;
            return true;
        }
    }
    point -= static_cast<std::int64_t>(lead);
    first.remove_prefix(lead);

    // Below 10^-4951 a text is nearer to 0 than to the least subnormal
    // (3.6e-4951); from 10^4933 on it is beyond the largest extended value.
    if (point <= -4951) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    if (point > 4933) return false;

    // The kept digits as an integer, nine at a time; whether any digit after them is not 0.
    BigInt digits;
    size_t kept = 0;
    bool sticky = false;
    for (std::string_view part : {first, second}) {
        size_t j = 0;
        while (j < part.size() && kept < kKeptDigits) {
            std::uint32_t chunk = 0;
            std::uint32_t scale = 1;
            for (int n = 0; n < 9 && j < part.size() && kept < kKeptDigits; ++n, ++j, ++kept) {
                chunk = chunk * 10 + static_cast<std::uint32_t>(part[j] - '0');
                scale *= 10;
            }
            digits.mulAdd(scale, chunk);
        }
        sticky = sticky || part.find_first_not_of('0', j) != std::string_view::npos;
    }
    Extended v = 0;
    if (!nearestExtended(digits, point - static_cast<std::int64_t>(kept), sticky, v)) return false;
    value = negative ? -v : v;
    return true;
}

Extended StrToFloat(std::string_view text) {
    Extended value = 0;
    if (!TryStrToFloat(text, value)) throw ConversionError(text);
    return value;
}

}  // namespace lumero
