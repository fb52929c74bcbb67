#pragma once
// The window's reading of its input texts: a text that does not read is
// reported with the whole message, also when it holds a NUL character, where
// the message's what() ends.

#include <QString>

#include <string>
#include <utility>

#include "calc/errors.h"
#include "ui/controls/error_report.h"

namespace lumero {

// Runs a step that reads input texts and hands on its result.
template <class Step>
decltype(auto) reading(Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const ConversionError& e) {
        const std::string& m = e.message();
        throw controls::Failure(QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size())));
    }
}

}  // namespace lumero
