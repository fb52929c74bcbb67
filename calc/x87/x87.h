#pragma once
// The x87 unit's instructions that the calculation uses directly, and the
// rules that every inline asm block of this folder follows. Nothing outside
// calc/x87/ writes asm: the rest of the program reaches the unit through the
// named functions and types here.
//
// The register stack. The unit's eight registers form a stack, st(0) its top.
// GCC allocates them as a stack too, and the operand constraints say where a
// value must stand when the block begins and where the results stand after:
//   "t"  binds st(0), the top;
//   "u"  binds st(1), the register just below the top;
//   "0"  (on an input) puts the input where output 0 is, so with "=t" the
//        block takes its operand in st(0) and leaves its result there, with
//        the stack as deep as before;
//   "m"  is a memory operand, for the loads and stores that go through memory.
// An input that is not matched to an output is taken to be still on the stack
// after the block (GCC pops it itself when it dies), so a block leaves the
// stack exactly as deep as it found it, counting its outputs in place of the
// inputs they are matched to.
//
// Room for a push. A block that loads a value of its own (fld1, fldln2, fldl)
// makes the stack one deeper for a while, and the eighth register must be free
// for that, or the push overflows the stack and leaves an indefinite NaN. GCC
// knows nothing of what happens inside the block; it learns it from the
// clobber list. A clobbered st(n) may not hold a live value across the block,
// and since the stack is contiguous, no value may stand at st(n) or below it
// when the block begins: clobbering st(7) leaves at least one register free,
// clobbering st(1) leaves the block's operand in st(0) alone on the stack.
// Each block names the clobber it needs and says why.
//
// Barriers. An asm block without outputs that the compiler needs, or one that
// it may merge with an identical block, must be volatile; a block whose
// outputs are used and that may be merged or moved freely is not. Each barrier
// below says which it is and what it prevents.

#include <cstdint>

#include "calc/extended.h"

namespace lumero::x87 {

// The control word: exception masks, precision control (bits 8-9) and
// rounding control (bits 10-11). Stored to and loaded from the caller's own
// variable, which the instructions take as their memory operand. Loading the
// word takes effect for every following instruction; the "memory" clobbers
// and volatile keep the compiler from moving other loads, stores or blocks
// across either.
inline void storeControlWord(std::uint16_t& cw) {
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");  // no wait: pending exceptions stay pending
}
inline void loadControlWord(const std::uint16_t& cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }
inline std::uint16_t controlWord() {
    std::uint16_t cw = 0;
    storeControlWord(cw);
    return cw;
}

// v rounded to an integer in the current rounding mode (to nearest under
// ExtendedArithmetic), in place on the top of the stack.
inline Extended roundToInteger(Extended v) {
    Extended r;
    asm("frndint" : "=t"(r) : "0"(v));
    return r;
}

// log2 e to the full 64 bits, as the unit holds it in its constant table. The
// push needs no clobber: the output is the pushed register itself.
inline Extended log2OfE() {
    Extended r;
    asm("fldl2e" : "=t"(r));
    return r;
}

}  // namespace lumero::x87
