// Number texts with the decimal comma. Reading checks the grammar itself and
// converts exactly: short texts by one correctly rounded x87 operation, all
// others by big-integer arithmetic. Writing takes the 18 significant digits of
// std::to_chars and rounds them in decimal. Neither looks at the process locale.

#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "calc/x87/control_word.h"
#include "calc/errors.h"

namespace lumero {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A non-negative integer of any size in 32-bit limbs, least significant first.
class BigInt {
public:
    explicit BigInt(unsigned __int128 v = 0) {
        while (v != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }

    // this = this × m + a
    void mulAdd(std::uint32_t m, std::uint32_t a) {
        std::uint64_t carry = a;
        for (auto& limb : limbs_) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb) * m + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void mulPow5(std::int64_t k) {
        constexpr std::uint32_t k5pow13 = 1220703125;  // 5^13
        for (; k >= 13; k -= 13) mulAdd(k5pow13, 0);
        std::uint32_t rest = 1;
        for (; k > 0; --k) rest *= 5;
        if (rest != 1) mulAdd(rest, 0);
    }

    void shiftLeft(std::int64_t bits) {
        if (limbs_.empty() || bits == 0) return;
        const auto whole = static_cast<size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0U);
    }

    BigInt times(const BigInt& o) const {
        BigInt r;
        r.limbs_.assign(limbs_.size() + o.limbs_.size(), 0U);
        for (size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (size_t j = 0; j < o.limbs_.size(); ++j) {
                const std::uint64_t t =
                    static_cast<std::uint64_t>(limbs_[i]) * o.limbs_[j] + r.limbs_[i + j] + carry;
                r.limbs_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            r.limbs_[i + o.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        r.trim();
        return r;
    }

    std::int64_t bitLength() const {
        if (limbs_.empty()) return 0;
        return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back()));
    }

    // The 64 bits from the leading one on (bits beyond the number read 0).
    std::uint64_t top64() const {
        std::uint64_t t = 0;
        const std::int64_t len = bitLength();
        for (std::int64_t b = len - 1, n = 0; n < 64; --b, ++n) t = (t << 1) | (b >= 0 ? bit(b) : 0U);
        return t;
    }

    friend int compare(const BigInt& a, const BigInt& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    unsigned bit(std::int64_t b) const { return (limbs_[static_cast<size_t>(b / 32)] >> (b % 32)) & 1U; }
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// A non-negative extended value as M × 2^K: normal with 2^63 <= M < 2^64 and
// K >= kMinK, or subnormal (and zero) with M < 2^63 and K = kMinK.
struct Binary {
    std::uint64_t m;
    std::int64_t k;
};
constexpr std::int64_t kMinK = -16445;  // the least subnormal is 2^-16445
constexpr std::int64_t kMaxK = 16320;   // the largest value is (2^64 - 1) × 2^16320
constexpr std::uint64_t kTop = 1ULL << 63;

Binary nextUp(Binary b) { return b.m == ~0ULL ? Binary{kTop, b.k + 1} : Binary{b.m + 1, b.k}; }
Binary nextDown(Binary b) { return b.m == kTop && b.k > kMinK ? Binary{~0ULL, b.k - 1} : Binary{b.m - 1, b.k}; }

Extended toExtended(Binary b) {
    const std::uint16_t biased = b.m >= kTop ? static_cast<std::uint16_t>(b.k - kMinK + 1) : 0;
    Extended v = 0;
    std::memcpy(&v, &b.m, sizeof b.m);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &biased, sizeof biased);
    return v;
}

// Enough significant digits to tell any text from every point halfway between
// two neighbouring extended values: such a point, an odd multiple of a power of
// two no smaller than 2^-16446, has at most 11 516 significant digits. Digits
// beyond these count only as zero or not.
constexpr size_t kKeptDigits = 11600;

// The nearest extended value to the exact decimal D × 10^q (+ a little when
// sticky: a non-zero digit beyond those in D), ties to even; false beyond the
// largest extended value. The estimate from the leading bits is within a few
// units; comparisons with the points halfway to the neighbours settle it.
bool nearestExtended(const BigInt& digits, std::int64_t q, bool sticky, Extended& value) {
    // value = num / den × 2^q
    BigInt num = digits;
    BigInt den(1);
    if (q >= 0) {
        num.mulPow5(q);
    } else {
        den.mulPow5(-q);
    }
    const unsigned __int128 ratio = (static_cast<unsigned __int128>(num.top64()) << 64) / den.top64();
    // value ≈ ratio × 2^(bits(num) - bits(den) - 64 + q), ratio in (2^63, 2^65)
    std::int64_t k = num.bitLength() - den.bitLength() - 64 + q;
    Binary b{};
    if ((ratio >> 64) != 0) {
        b = {static_cast<std::uint64_t>(ratio >> 1), k + 1};
    } else {
        b = {static_cast<std::uint64_t>(ratio), k};
    }
    if (b.k > kMaxK) b = {~0ULL, kMaxK};
    if (b.k < kMinK) b = {kMinK - b.k >= 64 ? 0 : b.m >> (kMinK - b.k), kMinK};

    // The sign of value - h for h = (lo + hi) / 2, lo and hi neighbours.
    auto compareHalfway = [&](Binary lo, Binary hi) {
        const unsigned __int128 hm = static_cast<unsigned __int128>(lo.m) +
                                     (static_cast<unsigned __int128>(hi.m) << (hi.k - lo.k));
        const std::int64_t hk = lo.k - 1;  // h = hm × 2^hk
        BigInt left = num;  // num × 2^q  vs  hm × den × 2^hk
        BigInt right = den.times(BigInt(hm));
        if (q >= hk) {
            left.shiftLeft(q - hk);
        } else {
            right.shiftLeft(hk - q);
        }
        const int c = compare(left, right);
        return c == 0 && sticky ? 1 : c;
    };
    for (;;) {
        const Binary up = nextUp(b);
        int c = compareHalfway(b, up);
        if (c > 0 || (c == 0 && (b.m & 1) != 0)) {
            if (b.k == kMaxK && b.m == ~0ULL) return false;
            b = up;
            continue;
        }
        if (b.m != 0) {
            const Binary down = nextDown(b);
            c = compareHalfway(down, b);
            if (c < 0 || (c == 0 && (b.m & 1) != 0)) {
                b = down;
                continue;
            }
        }
        break;
    }
    value = toExtended(b);
    return true;
}

// Powers of ten that are exact in extended precision (5^27 < 2^64).
constexpr std::array<Extended, 28> kPow10 = [] {
    std::array<Extended, 28> p{};
    p[0] = 1.0L;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0L;
    return p;
}();

// Texts of at most 19 significant digits with a small exponent: M × 10^e or
// M / 10^-e of two exact operands is one correctly rounded operation.
bool fastConvert(const char* intDigits, size_t intLen, const char* fracDigits, size_t fracLen,
                 std::int64_t exponent, Extended& value) {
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
    const int e2 = static_cast<int>(biased) - 16382;  // magnitude in [2^(e2-1), 2^e2)
    const int e = e2 - 64;                              // magnitude = m × 2^e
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

char* formatFixedTo(char* out, int decimals, Extended value) {
    if (!std::isfinite(value)) return writeSpecial(out, value);
    // Magnitudes with more than 18 integer digits take the general form.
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

std::string FloatToStr(Extended value) {
    char buf[64];
    return std::string(buf, writeGeneral(buf, value));
}

}  // namespace lumero
