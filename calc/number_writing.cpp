// Writing number texts with the decimal comma: the 18 significant digits of a
// value (by 128-bit integer arithmetic, or std::to_chars), rounded in decimal
// to the form asked for. The process locale plays no part.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace lumero {

namespace detail {

// The digits by way of std::to_chars: correct for every magnitude.
Digits digits18Exact(Extended magnitude) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17);
    // buf: d.ddddddddddddddddde[+-]x
    Digits out;
    const char* p = buf;
    out.d[out.count++] = *p++;
    ++p;  // the point
    while (*p != 'e') out.d[out.count++] = *p++;
    ++p;
    int exp = 0;
    std::from_chars(p[0] == '+' ? p + 1 : p, res.ptr, exp);
    out.point = exp + 1;
    return out;
}

using u128 = unsigned __int128;

constexpr std::array<std::uint64_t, 28> kPow5 = [] {
    std::array<std::uint64_t, 28> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();
constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

// The same digits in integer arithmetic, for the magnitudes the window shows
// (about 1e-10 to 1e18): with magnitude = m × 2^e, the 18-digit integer
// N = magnitude × 10^k = m × 5^k × 2^(e + k) is exact in 128 bits before its
// one rounding (to nearest, ties to even, as to_chars rounds).
bool digits18Fast(Extended magnitude, Digits& out) {
    // The 80-bit layout: a 64-bit significand with its integer bit, then 15
    // exponent bits (bias 16383) and the sign.
    std::uint64_t m = 0;
    std::uint16_t biased = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&biased, reinterpret_cast<const char*>(&magnitude) + 8, sizeof biased);
    biased &= 0x7fff;
    if (biased == 0 || biased == 0x7fff || (m >> 63) == 0) return false;  // subnormal, infinite, NaN
    const int e2 = static_cast<int>(biased) - 16382;                      // magnitude in [2^(e2-1), 2^e2)
    const int e = e2 - 64;                                                // magnitude = m × 2^e
    // floor(log10(magnitude)) is this estimate or one more (78913 / 2^18 ≈ log10 2).
    int d10 = ((e2 - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 17 - d10;
        if (k < 0 || k > 27) return false;
        const u128 product = static_cast<u128>(m) * kPow5[static_cast<size_t>(k)];
        const int shift = e + k;
        if (shift >= 0) return false;  // magnitudes this large take the exact path
        const int s = -shift;
        if (s >= 128) return false;
        u128 q = product >> s;
        const u128 rest = product - (q << s);
        const u128 half = static_cast<u128>(1) << (s - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        if (q >= kTen18) {
            if (q == kTen18 && (product >> s) < kTen18) {
                // 999...9.5 rounded up to the next power of ten.
                q = kTen17;
                ++d10;
            } else {
                ++d10;
                continue;
            }
        } else if (q < kTen17) {
            --d10;
            continue;
        }
        // Two independent 9-digit halves shorten the chain of divisions.
        const auto n = static_cast<std::uint64_t>(q);
        auto hi = static_cast<std::uint32_t>(n / 1000000000U);
        auto lo = static_cast<std::uint32_t>(n % 1000000000U);
        for (int i = 8; i >= 0; --i) {
            out.d[static_cast<size_t>(i)] = static_cast<char>('0' + hi % 10);
            out.d[static_cast<size_t>(i + 9)] = static_cast<char>('0' + lo % 10);
            hi /= 10;
            lo /= 10;
        }
        out.count = 18;
        out.point = d10 + 1;
        return true;
    }
    return false;
}

Digits digits18(Extended magnitude) {
    Digits x;
    if (digits18Fast(magnitude, x)) return x;
    return digits18Exact(magnitude);
}

}  // namespace detail

namespace {

using detail::Digits;
using detail::digits18;

// Keeps the first `keep` digits, rounding the magnitude up when the first
// dropped digit is 5 or more. keep may be 0 or negative (all digits dropped).
void roundHalfUp(Digits& x, int keep) {
    if (keep >= x.count) return;
    if (keep < 0) {
        x.count = 0;
        return;
    }
    bool up = x.d[keep] >= '5';
    x.count = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && x.d[i] == '9') x.d[i--] = '0';
    if (i >= 0) {
        ++x.d[i];
    } else {
        // 999.. rounds to 1000..: one more digit in front.
        std::memmove(x.d.data() + 1, x.d.data(), static_cast<size_t>(x.count));
        x.d[0] = '1';
        ++x.count;
        ++x.point;
    }
}

char* writeSpecial(char* out, Extended value) {
    const char* s = std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    size_t n = std::strlen(s);
    std::memcpy(out, s, n);
    return out + n;
}

char* writeGeneral(char* out, Extended value) {
    if (!std::isfinite(value)) return writeSpecial(out, value);
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    Digits x = digits18(std::fabs(value));
    roundHalfUp(x, 15);
    while (x.count > 0 && x.d[x.count - 1] == '0') --x.count;
    if (value < 0) *out++ = '-';
    const int exp10 = x.point - 1;  // value = d.ddd × 10^exp10
    if (exp10 < -5 || exp10 >= 15) {
        *out++ = x.d[0];
        if (x.count > 1) {
            *out++ = ',';
            for (int i = 1; i < x.count; ++i) *out++ = x.d[i];
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, exp10).ptr;
    }
    if (x.point <= 0) {
        *out++ = '0';
        *out++ = ',';
        for (int i = x.point; i < 0; ++i) *out++ = '0';
        for (int i = 0; i < x.count; ++i) *out++ = x.d[i];
        return out;
    }
    for (int i = 0; i < x.point; ++i) *out++ = i < x.count ? x.d[i] : '0';
    if (x.count > x.point) {
        *out++ = ',';
        for (int i = x.point; i < x.count; ++i) *out++ = x.d[i];
    }
    return out;
}

int patternDecimals(std::string_view pattern) {
    if (pattern == "0") return 0;
    if (pattern.size() >= 3 && pattern.size() <= 20 && pattern.substr(0, 2) == "0." &&
        pattern.find_first_not_of('0', 2) == std::string_view::npos)
        return static_cast<int>(pattern.size() - 2);
    throw std::invalid_argument("unsupported number pattern");
}

}  // namespace

char* formatFixedTo(char* out, int decimals, Extended value) {
    if (!std::isfinite(value)) return writeSpecial(out, value);
    // From 10^18 on, before rounding, the general form (number_text.h).
    if (std::fabs(value) >= 1e18L) return writeGeneral(out, value);
    if (value == 0) {
        *out++ = '0';
        if (decimals > 0) {
            *out++ = ',';
            std::memset(out, '0', static_cast<size_t>(decimals));
            out += decimals;
        }
        return out;
    }
    Digits x = digits18(std::fabs(value));
    roundHalfUp(x, x.point + decimals);
    bool zero = true;
    for (int i = 0; i < x.count; ++i) zero = zero && x.d[i] == '0';
    if (value < 0 && !zero) *out++ = '-';
    // Digit k of the number stands at 10^(point - 1 - k); missing digits are 0.
    auto digitAt = [&](int k) { return k >= 0 && k < x.count ? x.d[k] : '0'; };
    if (x.point <= 0) {
        *out++ = '0';
    } else {
        for (int k = 0; k < x.point; ++k) *out++ = digitAt(k);
    }
    if (decimals > 0) {
        *out++ = ',';
        for (int j = 0; j < decimals; ++j) *out++ = digitAt(x.point + j);
    }
    return out;
}

std::string FormatFloat(std::string_view pattern, Extended value) {
    char buf[128];
    char* end = formatFixedTo(buf, patternDecimals(pattern), value);
    return std::string(buf, end);
}

std::string FormatFloatDown(std::string_view pattern, Extended value) {
    const int decimals = patternDecimals(pattern);
    char buf[128];
    if (!std::isfinite(value) || std::fabs(value) >= 1e18L) return std::string(buf, formatFixedTo(buf, 0, value));
    // value = ±m × 2^e exactly, m the 64-bit significand. The units of the
    // last decimal, m × 10^decimals / 2^-e, are cut in 128-bit integers
    // (m < 2^64 and 10^decimals < 2^61 leave room); a remainder left over
    // takes a negative value one unit further down.
    std::uint64_t m = 0;
    std::uint16_t biased = 0;
    std::memcpy(&m, &value, sizeof m);
    std::memcpy(&biased, reinterpret_cast<const char*>(&value) + 8, sizeof biased);
    const bool negative = (biased & 0x8000) != 0;
    biased &= 0x7fff;
    const int e = (biased == 0 ? 1 : static_cast<int>(biased)) - 16383 - 63;  // subnormals: exponent of 1
    detail::u128 scaled = m;
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    detail::u128 units = 0;
    bool rest = false;
    if (e >= 0) {
        units = scaled << e;  // |value| < 10^18 < 2^60, so e is small here
    } else if (-e < 128) {
        units = scaled >> -e;
        rest = (units << -e) != scaled;
    } else {
        rest = scaled != 0;
    }
    if (negative && rest) ++units;
    // The units written out, the comma before the last `decimals` digits.
    char digits[48];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(units % 10));
        units /= 10;
    } while (units != 0);
    while (n <= decimals) digits[n++] = '0';
    char* out = buf;
    bool zero = true;
    for (int i = 0; i < n; ++i) zero = zero && digits[i] == '0';
    if (negative && !zero) *out++ = '-';
    for (int i = n - 1; i >= 0; --i) {
        *out++ = digits[i];
        if (i == decimals && decimals > 0) *out++ = ',';
    }
    return std::string(buf, out);
}

std::string PlainFloatToStr(Extended value, int significant) {
    if (!std::isfinite(value)) {
        char buf[8];
        return std::string(buf, writeSpecial(buf, value));
    }
    if (value == 0) return "0";
    Digits x = digits18(std::fabs(value));
    roundHalfUp(x, std::max(std::max(significant, 1), x.point));
    while (x.count > x.point && x.count > 0 && x.d[x.count - 1] == '0') --x.count;
    std::string out;
    if (value < 0) out += '-';
    // Digit k of the figure stands at 10^(point - 1 - k); the whole digits
    // beyond the 18 held are 0.
    if (x.point <= 0) {
        out += "0,";
        out.append(static_cast<size_t>(-x.point), '0');
        out.append(x.d.data(), static_cast<size_t>(x.count));
        return out;
    }
    for (int k = 0; k < x.point; ++k) out += k < x.count ? x.d[k] : '0';
    if (x.count > x.point) {
        out += ',';
        out.append(x.d.data() + x.point, static_cast<size_t>(x.count - x.point));
    }
    return out;
}

std::string FloatToStr(Extended value) {
    char buf[64];
    return std::string(buf, writeGeneral(buf, value));
}

}  // namespace lumero
