#pragma once
// The exact conversion of a decimal number of any length to the nearest
// extended value, by big-integer arithmetic: the slow path of reading a number
// text, for texts that one correctly rounded x87 operation cannot convert.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/extended.h"

namespace lumero::detail {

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
                const std::uint64_t t = static_cast<std::uint64_t>(limbs_[i]) * o.limbs_[j] + r.limbs_[i + j] + carry;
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

// Enough significant digits to tell any text from every point halfway between
// two neighbouring extended values: such a point, an odd multiple of a power of
// two no smaller than 2^-16446, has at most 11 516 significant digits. Digits
// beyond these count only as zero or not.
inline constexpr std::size_t kKeptDigits = 11600;

// The nearest extended value to the exact decimal D × 10^q (+ a little when
// sticky: a non-zero digit beyond those in D), ties to even; false beyond the
// largest extended value. The estimate from the leading bits is within a few
// units; comparisons with the points halfway to the neighbours settle it.
bool nearestExtended(const BigInt& digits, std::int64_t q, bool sticky, Extended& value);

}  // namespace lumero::detail
