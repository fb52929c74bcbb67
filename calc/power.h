#pragma once
// Integer powers by square-and-multiply in extended precision.

#include "calc/extended.h"

namespace lumero {

// x^n: the squares x, x², x⁴, ... multiplied into the result from the lowest set
// bit of |n| upwards; the reciprocal of that product for n < 0.
inline Extended ipow(Extended x, int n) {
    unsigned m = n < 0 ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    Extended y = 1.0L;
    while (m != 0) {
        while ((m & 1U) == 0) {
            m >>= 1;
            x = x * x;
        }
        --m;
        y = y * x;
    }
    return n < 0 ? 1.0L / y : y;
}

// The powers of theta that the formulation needs, each the same product of the
// same squares that ipow(theta, n) forms (so identical to the bit), with the
// squares shared among them.
struct ThetaPowers {
    explicit ThetaPowers(Extended t) {
        const Extended s2 = t * t;
        const Extended s4 = s2 * s2;
        const Extended s8 = s4 * s4;
        const Extended s16 = s8 * s8;
        p1 = t;
        p2 = s2;
        p3 = t * s2;
        p4 = s4;
        p5 = t * s4;
        p6 = s2 * s4;
        p7 = p3 * s4;
        p8 = s8;
        p9 = t * s8;
        p10 = s2 * s8;
        p11 = p3 * s8;
        p17 = t * s16;
        p18 = s2 * s16;
        p19 = p3 * s16;
        p20 = s4 * s16;
        p21 = p5 * s16;
    }
    Extended p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p17, p18, p19, p20, p21;
};

}  // namespace lumero
