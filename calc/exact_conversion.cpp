// The nearest extended value to a decimal D × 10^q: an estimate from the
// leading bits of the exact ratio, settled by comparisons with the points
// halfway to its neighbours.

#include "calc/exact_conversion.h"

#include <cstring>

namespace lumero::detail {

namespace {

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

}  // namespace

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
        const unsigned __int128 hm =
            static_cast<unsigned __int128>(lo.m) + (static_cast<unsigned __int128>(hi.m) << (hi.k - lo.k));
        const std::int64_t hk = lo.k - 1;  // h = hm × 2^hk
        BigInt left = num;                 // num × 2^q  vs  hm × den × 2^hk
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

}  // namespace lumero::detail
