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

// ipow(x, N) for a power known when the program is built: the same squares and
// products in the same order, with no loop left to run.
template <unsigned M>
inline Extended ipowMagnitude(Extended x, Extended y) {
    if constexpr (M == 0) {
        return y;
    } else if constexpr (M % 2 == 0) {
        return ipowMagnitude<M / 2>(x * x, y);
    } else {
        return ipowMagnitude<M - 1>(x, y * x);
    }
}

template <int N>
inline Extended ipow(Extended x) {
    constexpr unsigned m = N < 0 ? 0U - static_cast<unsigned>(N) : static_cast<unsigned>(N);
    const Extended y = ipowMagnitude<m>(x, 1.0L);
    if constexpr (N < 0) {
        return 1.0L / y;
    } else {
        return y;
    }
}

// The powers of theta that the formulation needs, each the same product of the
// same squares that ipow(theta, n) forms (so identical to the bit), with the
// squares shared among them. Each power is held as a Kept: an Extended, or a
// type that keeps the value aside in memory and gives it back exactly.
template <class Kept>
struct ThetaPowers {
    explicit ThetaPowers(Extended t) {
        const Extended s2 = t * t;
        const Extended s4 = s2 * s2;
        const Extended s8 = s4 * s4;
        const Extended s16 = s8 * s8;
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
    Kept p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p17, p18, p19, p20, p21;
};

}  // namespace lumero
