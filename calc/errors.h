#pragma once
// The errors the calculation core raises. Their messages are shown to the user
// as they stand (the error report adds the full stop).

#include <cfenv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace lumero {

// A text that does not read as a number. The text may hold a NUL character,
// where what() ends; message() is the whole message.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text) : ConversionError(compose(text)) {}

    const std::string& message() const { return message_; }

private:
    explicit ConversionError(std::string m) : std::runtime_error(m), message_(std::move(m)) {}

    static std::string compose(std::string_view text) {
        std::string m;
        m.reserve(text.size() + 40);
        m.push_back('\'');
        m.append(text);
        m.append("' is not a valid floating point value");
        return m;
    }

    std::string message_;
};

// An operation of the arithmetic that has no finite result.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static ArithmeticError invalidOperation() { return ArithmeticError("Invalid floating point operation"); }
    static ArithmeticError divisionByZero() { return ArithmeticError("Floating point division by zero"); }
    static ArithmeticError overflow() { return ArithmeticError("Floating point overflow"); }
    // The error an evaluation without a finite result raises, named from the
    // status flags it left: a division by zero, an overflow without an invalid
    // operation, or else an invalid operation.
    static ArithmeticError fromFlags(int flags) {
        if (flags & FE_DIVBYZERO) return divisionByZero();
        if ((flags & FE_OVERFLOW) && !(flags & FE_INVALID)) return overflow();
        return invalidOperation();
    }
};

}  // namespace lumero
