#pragma once
// What a report of several checks of one meter concludes: the test point of a
// complete meter's verification that each check meets, from its flow, its
// temperature difference and the meter's nameplate, and the outcome of all the
// checks together.

#include <optional>
#include <span>

#include "calc/extended.h"
#include "calc/meter_data.h"
#include "calc/verdict.h"

namespace lumero {

// The three test points of a complete heat meter's verification (EN 1434-5,
// OIML R 75-2), or none.
enum class TestPoint { None, P1, P2, P3 };

// The test point a check at the flow q (m³/h) and the temperature difference
// dTheta (K) meets: the first whose two intervals both hold it, each bound
// inside,
//   P1   Δθmin ≤ Δθ ≤ 1,2 Δθmin      and   0,9 qp ≤ q ≤ qp
//   P2   10 K ≤ Δθ ≤ 20 K            and   0,1 qp ≤ q ≤ 0,11 qp   (not for a cooling meter)
//   P3   Δθmax − 5 K ≤ Δθ ≤ Δθmax    and   qi ≤ q ≤ 1,1 qi        (where qi and Δθmax are given)
// Each figure and each bound is taken to 15 significant digits, as the window
// writes it, so that a flow of 2,25 typed lies on the bound 0,9 · 2,5 and not
// beside it by a binary remainder.
TestPoint testPoint(const MeterData& meter, Extended q, Extended dTheta);

// The outcome of all the checks of a report: outside where any check is
// outside, else inconclusive where any is, within only where every check is
// within; where none of these holds, some check has no verdict (Incomplete).
// No outcome without a check.
enum class ReportOutcome { NoChecks, Within, Outside, Inconclusive, Incomplete };
ReportOutcome reportOutcome(std::span<const std::optional<Outcome>> checks);

}  // namespace lumero
