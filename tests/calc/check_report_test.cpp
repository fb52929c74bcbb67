// The test point a check meets, at and just beyond each bound of its two
// intervals, and the outcome of a report's checks together.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/check_report.h"
#include "calc/number_text.h"
#include "calc/verdict.h"

using lumero::MeterData;
using lumero::Outcome;
using lumero::ReportOutcome;
using lumero::TestPoint;

namespace {

lumero::Extended read(const char* text) { return lumero::StrToFloat(text); }

// Class 2, qp 2,5 m³/h, qi 0,025 m³/h, Δθmin 3 K, Δθmax 100 K, as the dialog
// reads them: P1 at Δθ 3 … 3,6 K and q 2,25 … 2,5 m³/h, P2 at 10 … 20 K and
// 0,25 … 0,275 m³/h, P3 at 95 … 100 K and 0,025 … 0,0275 m³/h.
MeterData nameplate(lumero::MeterKind kind = lumero::MeterKind::Heat) {
    MeterData m{lumero::AccuracyClass::Two, read("2,5"), read("3")};
    m.qi = read("0,025");
    m.dtMax = read("100");
    m.kind = kind;
    return m;
}

struct Case {
    const char* q;
    const char* dTheta;
    TestPoint heat;     // for a heat meter
    TestPoint cooling;  // for a cooling meter
};

TEST(TestPoint, NamedAtEachBoundAndNotJustBeyondIt) {
    using enum TestPoint;
    const Case cases[] = {
        // P1: the corners of its box, then a step beyond each side.
        {"2,25", "3", P1, P1},
        {"2,5", "3,6", P1, P1},
        {"2,25", "3,6", P1, P1},
        {"2,5", "3", P1, P1},
        {"2,249", "3,3", None, None},
        {"2,501", "3,3", None, None},
        {"2,4", "2,9", None, None},
        {"2,4", "3,7", None, None},
        // P2, which a cooling meter has not.
        {"0,25", "10", P2, None},
        {"0,275", "20", P2, None},
        {"0,26", "15", P2, None},
        {"0,249", "15", None, None},
        {"0,276", "15", None, None},
        {"0,26", "9,9", None, None},
        {"0,26", "20,1", None, None},
        // P3.
        {"0,025", "95", P3, P3},
        {"0,0275", "100", P3, P3},
        {"0,0249", "97", None, None},
        {"0,0276", "97", None, None},
        {"0,026", "94,9", None, None},
        {"0,026", "100,1", None, None},
        // Between the points.
        {"1", "20", None, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("q ") + c.q + ", Δθ " + c.dTheta);
        EXPECT_EQ(lumero::testPoint(nameplate(), read(c.q), read(c.dTheta)), c.heat);
        EXPECT_EQ(lumero::testPoint(nameplate(lumero::MeterKind::Cooling), read(c.q), read(c.dTheta)), c.cooling);
    }
}

// The bounds as written: 1,2 · 3 and 0,9 · 1,5 are not exact in binary, and a
// Δθ taken from two readings carries their remainders (53,6 − 50).
TEST(TestPoint, ABoundThatBinaryCannotHoldIsStillInside) {
    MeterData m{lumero::AccuracyClass::Two, read("1,5"), read("3")};
    const lumero::Extended dTheta = lumero::temperatureDifference(read("53,6"), read("50"));
    EXPECT_EQ(lumero::testPoint(m, read("1,35"), dTheta), TestPoint::P1);
    EXPECT_EQ(lumero::testPoint(m, read("0,165"), read("20")), TestPoint::P2);
    EXPECT_EQ(lumero::testPoint(m, read("0,15"), read("10")), TestPoint::P2);
}

// P3 needs qi and Δθmax from the nameplate; without either there is none.
TEST(TestPoint, NoP3WithoutQiOrDtMax) {
    MeterData m = nameplate();
    m.qi.reset();
    EXPECT_EQ(lumero::testPoint(m, read("0,026"), read("97")), TestPoint::None);
    m = nameplate();
    m.dtMax.reset();
    EXPECT_EQ(lumero::testPoint(m, read("0,026"), read("97")), TestPoint::None);
}

TEST(ReportOutcome, OutsideBeforeInconclusiveWithinOnlyWhereEveryCheckIs) {
    const std::optional<Outcome> in = Outcome::Within, out = Outcome::Outside, unsure = Outcome::Inconclusive,
                                 none = std::nullopt;
    const struct {
        std::vector<std::optional<Outcome>> checks;
        ReportOutcome outcome;
    } cases[] = {
        {{}, ReportOutcome::NoChecks},
        {{in}, ReportOutcome::Within},
        {{in, in, in}, ReportOutcome::Within},
        {{in, out, in}, ReportOutcome::Outside},
        {{unsure, out}, ReportOutcome::Outside},
        {{none, out}, ReportOutcome::Outside},
        {{in, unsure, in}, ReportOutcome::Inconclusive},
        {{none, unsure}, ReportOutcome::Inconclusive},
        {{in, none, in}, ReportOutcome::Incomplete},
        {{none}, ReportOutcome::Incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.checks.size()) + " checks");
        EXPECT_EQ(lumero::reportOutcome(c.checks), c.outcome);
    }
}

}  // namespace
