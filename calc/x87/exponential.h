#pragma once
// The exponential of an extended value on the x87 unit, inline.

#include <cmath>
#include <limits>

#include "calc/extended.h"
#include "calc/x87/double_pair.h"
#include "calc/x87/x87.h"

namespace lumero::x87 {

namespace detail {

// log2 e = kLog2eHigh + kLog2eLow to well beyond extended precision; the high
// part has 16 significant bits, so its product with an integer below 2^15 is exact.
inline constexpr double kLog2eHigh = 0xb8aap-15;
inline constexpr Extended kLog2eLow = 0xeca5705fc2eefa20p-81L;

// e^x for 2^-67 <= |x| <= 2^15 by 2^(x log2 e) = 2^i · 2^f: i is x log2 e
// rounded to an integer, and the fraction f = x log2 e − i is formed again with
// extra precision, (c0 xi − i) + c0 xf + c1 x, from x = xi + xf (xi an integer)
// and log2 e = c0 + c1; c0 xi − i is exact. f2xm1 gives 2^f − 1 for |f| <= 1/2
// and fscale multiplies by 2^i, rounding once where the result is subnormal.
inline Extended expCore(Extended x) {
    const Extended log2e = log2OfE();
    const Extended i = roundToInteger(log2e * x);
    const Extended xi = roundToInteger(x);
    Extended f = static_cast<Extended>(kLog2eHigh) * xi - i;
    f = f + static_cast<Extended>(kLog2eHigh) * (x - xi);
    f = f + constant<DoublePair(kLog2eLow)>() * x;  // two quick double loads
    Extended r;
    // f in st(0), i in st(1), which stays there; the result leaves in st(0).
    // The block pushes 1 for a while; the clobbered st(7) keeps a register free.
    asm("f2xm1\n\t"  // st(0) = 2^f − 1 (defined for |f| <= 1)
        "fld1\n\t"   // push 1
        "faddp\n\t"  // 2^f into st(1), popped into st(0)
        "fscale"     // st(0) · 2^st(1), st(1) an integer already
        : "=t"(r)
        : "0"(f), "u"(i)
        : "st(7)");
    // Only below ln of the least normal value, about -11355.14, is r subnormal.
    if (x < -11355.0f && r < std::numeric_limits<Extended>::min()) [[unlikely]] {
        volatile Extended underflow = r * r;  // the underflow flag of a tiny result
        (void)underflow;
    }
    return r;
}

// NaN, the infinities and |x| >= 2^15, where the result is 0 or infinite
// (with the underflow or overflow flag): x saturates at ±2^15.
[[gnu::noinline, gnu::cold]] inline Extended expOutside(Extended x) {
    if (std::isnan(x)) return x + x;
    if (std::isinf(x)) return x > 0 ? x : 0.0L;
    return expCore(x > 0 ? 32768.0L : -32768.0L);
}

}  // namespace detail

// e^x by the algorithm and the instructions of the GNU C library's expl on
// x86-64, so the result is expl's to the bit on every input, overflow and
// underflow flags included. Needs the x87 unit at 64-bit precision and
// rounding to nearest (ExtendedArithmetic), as every value of the calculation
// does; expl sets rounding to nearest for its own two roundings to an integer.
inline Extended exponential(Extended x) {
    if (!(std::fabs(x) < 32768.0f)) [[unlikely]]
        return detail::expOutside(x);
    if (std::fabs(x) < 0x1p-67f) [[unlikely]]
        return 1.0L + x;
    return detail::expCore(x);
}

}  // namespace lumero::x87
