#pragma once
// The x87 unit's settings for the calculation.

#include <cstdint>

#include "calc/x87/x87.h"

namespace lumero::x87 {

// Every value of the calculation is formed with 64-bit significands and
// rounded to nearest. A thread's x87 unit need not run so: a thread started
// with the bare Windows API rounds to 53 bits. An object of this class sets
// the precision and rounding fields of the control word for its lifetime
// where they differ, and restores the caller's word after; the exception
// masks stay as they are. Reading the word costs a few cycles; it is written
// only when it has to change.
class ExtendedArithmetic {
public:
    // Precision control 11 (64 bits), rounding control 00 (to nearest).
    static constexpr std::uint16_t kFieldsMask = 0x0f00;
    static constexpr std::uint16_t kFields = 0x0300;

    ExtendedArithmetic() noexcept {
        storeControlWord(saved_);
        const std::uint16_t wanted = static_cast<std::uint16_t>((saved_ & ~kFieldsMask) | kFields);
        if (wanted != saved_) [[unlikely]] {
            loadControlWord(wanted);
            changed_ = true;
        }
    }
    ~ExtendedArithmetic() {
        if (changed_) [[unlikely]] {
            loadControlWord(saved_);
        }
    }
    // Passes v through unchanged as a value formed after the control word was
    // set and before it is restored: the compiler keeps an operation whose
    // operand or result is pinned between the two. The empty block takes v in
    // st(0) and claims to change it ("+t"), so the operation that forms v must
    // come before it; it is volatile, so it stays between the two control-word
    // loads, which are volatile too.
    template <class T>
    static T pin(T v) {
        asm volatile("" : "+t"(v));
        return v;
    }

    ExtendedArithmetic(const ExtendedArithmetic&) = delete;
    ExtendedArithmetic& operator=(const ExtendedArithmetic&) = delete;

private:
    std::uint16_t saved_ = 0;
    bool changed_ = false;
};

}  // namespace lumero::x87
