#pragma once
// Extended values held as two doubles, for quick storing and loading on the
// x87 unit: the constants of the calculation and the values it keeps aside.

#include <type_traits>

#include "calc/extended.h"

namespace lumero::x87 {

// An extended value v held as the sum of two doubles, hi its nearest double
// and lo = v − hi, which is exact (lo holds the last eleven bits of the
// significand). The x87 unit stores and loads a double in one quick step and
// forms the exact sum hi + lo in one more, where an 80-bit store or load is
// microcoded and several times slower. The pair gives v back exactly while v
// and lo are normal doubles or zero and v is no negative zero; a constant of
// the calculation always is, a value kept at run time is where its bounds say
// so (see water.cpp).
//
// Each read goes through a pointer whose target the compiler cannot see:
// otherwise it would fold a constant's hi + lo back into one 80-bit constant,
// or merge two reads of one kept pair into one value that it would set aside
// again in its 80-bit form. The value is the same to the bit either way. The
// two kinds of read differ in one point: a kept pair's read is a volatile
// barrier, so that every read is a load of its own; a constant's read is a
// plain one (constant() below), which the compiler may move ahead and
// schedule among the arithmetic as it likes, and the evaluation is quickest so.
struct DoublePair {
    double hi, lo;

    DoublePair() = default;
    // Formed when the program is built, in the same extended arithmetic as at
    // run time, or at run time by the unit itself.
    constexpr DoublePair(Extended v) {  // NOLINT: stands for an Extended
        if (std::is_constant_evaluated()) {
            hi = static_cast<double>(v);
            lo = static_cast<double>(v - hi);
        } else {
            keep(v);
        }
    }
    DoublePair& operator=(Extended v) {
        keep(v);
        return *this;
    }
    operator Extended() const {  // NOLINT: stands for an Extended
        const DoublePair* p = this;
        asm volatile("" : "+r"(p));  // p, untraceable, and this read not merged with another
        return p->sum();
    }
    // hi + lo, exactly: the sum of two doubles whose bits do not overlap.
    Extended sum() const { return static_cast<Extended>(hi) + static_cast<Extended>(lo); }

private:
    // v stays on the stack (an input in st(0), not popped); the block pushes
    // hi for a while, and the clobbered st(7) keeps a register free for it.
    void keep(Extended v) {
        asm("fstl %0\n\t"              // hi = v rounded to a double; v stays in st(0)
            "fldl %0\n\t"              // push hi: st(0) = hi, st(1) = v
            "fsubr %%st(1), %%st\n\t"  // st(0) = v − hi, exact
            "fstpl %1"                 // lo = v − hi, popped: v is on top again
            : "=m"(hi), "=m"(lo)
            : "t"(v)
            : "st(7)");
    }
};

// A constant known when the program is built, held as its pair in read-only
// memory, and the value it stands for, loaded as two doubles (one where lo is
// zero, the constant a double already).
template <DoublePair P>
inline constexpr DoublePair kConstantPair = P;

template <DoublePair P>
inline Extended constant() {
    const DoublePair* s = &kConstantPair<P>;
    asm("" : "+r"(s));  // s, untraceable to the constant it points at
    if constexpr (P.lo == 0.0) {
        return static_cast<Extended>(s->hi);
    } else {
        return s->sum();
    }
}

}  // namespace lumero::x87
