#pragma once
// The natural logarithm of an extended value on the x87 unit, inline.

#include <cmath>

#include "calc/extended.h"

namespace lumero::x87 {

// ln x = ln 2 · log2 x by fyl2x; close to 1 (|x − 1| at most 0.29, as a double)
// by fyl2xp1 on x − 1, which is exact there and keeps the full relative
// accuracy of a small logarithm. These are the C library's own instructions and
// switch for logl, so the result is logl's to the bit, flags included (NaN and
// the invalid flag below 0, −inf and division by zero at 0); only the call and
// its error-number handling are saved.
// The operand comes in st(0) and the result leaves there ("=t", "0"). The
// block pushes ln 2 for a while; the clobbered st(1) leaves the operand alone
// on the stack, so the push has room.
inline Extended naturalLog(Extended x) {
    Extended r;
    const Extended xm1 = x - 1.0L;
    if (std::fabs(xm1) > 0.29) {
        asm("fldln2\n\t"  // st(0) = ln 2, st(1) = x
            "fxch\n\t"    // st(0) = x, st(1) = ln 2: fyl2x takes y from st(1)
            "fyl2x"       // st(1) · log2 st(0) into st(1), popped into st(0)
            : "=t"(r)
            : "0"(x)
            : "st(1)");
    } else {
        asm("fldln2\n\t"
            "fxch\n\t"
            "fyl2xp1"  // st(1) · log2(st(0) + 1), popped into st(0)
            : "=t"(r)
            : "0"(xm1)
            : "st(1)");
    }
    return r;
}

}  // namespace lumero::x87
