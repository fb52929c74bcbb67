#pragma once
// The start-up check (70/50 °C, G 1 m³/h, -4,42 %) and a class 2 meter of qp
// 1,5 m³/h and Δθmin 3 K (E = 2,03 + 0,95 + 0,65 = 3,63 %), and copies of
// either with one change, for the tests of the verdict and of its words.

#include <functional>

#include "calc/permitted_error.h"
#include "calc/verdict.h"

namespace start_check {

inline const lumero::CheckFigures kStart{
    .G = 1, .T1 = 70, .T2 = 50, .Qe = 23.0165479015L, .Err = -4.4165958590L, .steam = false};
inline const lumero::MeterData kMeter{lumero::AccuracyClass::Two, 1.5L, 3};

inline lumero::MeterData meterWith(const std::function<void(lumero::MeterData&)>& change) {
    lumero::MeterData m = kMeter;
    change(m);
    return m;
}

inline lumero::CheckFigures checkWith(const std::function<void(lumero::CheckFigures&)>& change) {
    lumero::CheckFigures f = kStart;
    change(f);
    return f;
}

}  // namespace start_check
