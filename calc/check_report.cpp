#include "calc/check_report.h"

#include <algorithm>

#include "calc/number_text.h"
#include "calc/x87/control_word.h"

namespace lumero {

namespace {

using x87::ExtendedArithmetic;

// A figure as the window writes it: 15 significant digits, read back.
Extended written(Extended value) { return StrToFloat(FloatToStr(value)); }

// share · figure, written.
Extended writtenShare(Extended share, Extended figure) {
    const ExtendedArithmetic arithmetic;
    return written(ExtendedArithmetic::pin(share * figure));
}

bool between(Extended value, Extended low, Extended high) { return low <= value && value <= high; }

}  // namespace

TestPoint testPoint(const MeterData& meter, Extended q, Extended dTheta) {
    const Extended flow = written(q), dt = written(dTheta);
    if (between(dt, meter.dtMin, writtenShare(1.2L, meter.dtMin)) &&
        between(flow, writtenShare(0.9L, meter.qp), meter.qp))
        return TestPoint::P1;
    if (meter.kind != MeterKind::Cooling && between(dt, 10.0L, 20.0L) &&
        between(flow, writtenShare(0.1L, meter.qp), writtenShare(0.11L, meter.qp)))
        return TestPoint::P2;
    if (meter.qi && meter.dtMax) {
        const ExtendedArithmetic arithmetic;
        const Extended lowest = written(ExtendedArithmetic::pin(*meter.dtMax - 5.0L));
        if (between(dt, lowest, *meter.dtMax) && between(flow, *meter.qi, writtenShare(1.1L, *meter.qi)))
            return TestPoint::P3;
    }
    return TestPoint::None;
}

ReportOutcome reportOutcome(std::span<const std::optional<Outcome>> checks) {
    if (checks.empty()) return ReportOutcome::NoChecks;
    const auto any = [&](Outcome o) {
        return std::any_of(checks.begin(), checks.end(), [o](const std::optional<Outcome>& c) { return c == o; });
    };
    if (any(Outcome::Outside)) return ReportOutcome::Outside;
    if (any(Outcome::Inconclusive)) return ReportOutcome::Inconclusive;
    if (std::all_of(checks.begin(), checks.end(), [](const std::optional<Outcome>& c) { return c == Outcome::Within; }))
        return ReportOutcome::Within;
    return ReportOutcome::Incomplete;
}

}  // namespace lumero
