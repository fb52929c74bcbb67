// The boiling line: the IAPWS-IF97 saturation temperature against the release's
// check values and steam tables, and where the line ends.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "calc/boiling.h"
#include "calc/number_text.h"

using lumero::boilingTemperature;
using lumero::Extended;
using lumero::saturationTemperature;

namespace {

TEST(BoilingLine, MeetsTheReleasesCheckValues) {
    const struct { Extended pMPa, tsK; } table[] = {{0.1L, 372.755919L}, {1.0L, 453.035632L}, {10.0L, 584.149488L}};
    for (const auto& row : table) {
        // The release prints nine significant digits.
        EXPECT_NEAR(saturationTemperature(row.pMPa), row.tsK, 0.5e-6L) << row.pMPa << " MPa";
    }
}

TEST(BoilingLine, MeetsTheSteamTablesInTheBoxesRange) {
    const struct {
        Extended pBar, tsCelsius;
    } table[] = {{0.1L, 45.81L}, {1.0L, 99.61L}, {4.0L, 143.61L}, {10.0L, 179.88L}, {20.0L, 212.38L}};
    // The tables print two decimals, cut rather than rounded in places.
    for (const auto& row : table) EXPECT_NEAR(boilingTemperature(row.pBar), row.tsCelsius, 0.01L) << row.pBar << " bar";
}

// Every pressure a box admits, in its steps: a boiling temperature that rises
// with the pressure. A slip in a coefficient's sign or power of ten bends the
// line somewhere within these.
TEST(BoilingLine, RisesThroughTheBoxesWholeRange) {
    Extended previous = 0;
    for (int tenths = 1; tenths <= 200; ++tenths) {
        const Extended ts = boilingTemperature(tenths / 10.0L);
        ASSERT_TRUE(std::isfinite(ts)) << tenths << " tenths of a bar";
        ASSERT_GT(ts, previous) << tenths << " tenths of a bar";
        previous = ts;
    }
}

// The line runs from 0 °C (611,213 Pa) to the critical point; beyond its ends
// water has no boiling temperature.
TEST(BoilingLine, EndsAtTheFreezingAndCriticalPoints) {
    EXPECT_NEAR(saturationTemperature(lumero::kBoilingLineLowestMPa), 273.15L, 0.0001L);
    EXPECT_NEAR(saturationTemperature(lumero::kBoilingLineHighestMPa), 647.096L, 0.001L);
    const Extended outside[] = {0.0L,
                                -1.0L,
                                std::nextafter(lumero::kBoilingLineLowestMPa, Extended{0}),
                                std::nextafter(lumero::kBoilingLineHighestMPa, Extended{100}),
                                std::numeric_limits<Extended>::infinity(),
                                std::numeric_limits<Extended>::quiet_NaN()};
    for (const Extended p : outside) EXPECT_TRUE(std::isnan(saturationTemperature(p))) << p << " MPa";
}

// The equation written out again with its coefficients read from their decimal
// texts (correctly rounded to extended): the same bits everywhere in the boxes'
// range. A coefficient written without its L suffix would round through double
// and part from this in the last digits.
TEST(BoilingLine, CoefficientsAreTheExtendedValuesOfTheRelease) {
    std::array<Extended, 11> n{};
    const char* texts[] = {"0,11670521452767e4",  "-0,72421316703206e6", "-0,17073846940092e2", "0,12020824702470e5",
                           "-0,32325550322333e7", "0,14915108613530e2",  "-0,48232657361591e4", "0,40511340542057e6",
                           "-0,23855557567849",   "0,65017534844798e3"};
    for (int i = 1; i <= 10; ++i) n[i] = lumero::StrToFloat(texts[i - 1]);
    for (int tenths = 1; tenths <= 200; ++tenths) {
        const Extended p = tenths / 100.0L;  // MPa
        const Extended beta = std::sqrt(std::sqrt(p));
        const Extended E = beta * beta + n[3] * beta + n[6];
        const Extended F = n[1] * (beta * beta) + n[4] * beta + n[7];
        const Extended G = n[2] * (beta * beta) + n[5] * beta + n[8];
        const Extended D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
        const Extended ts = (n[10] + D - std::sqrt((n[10] + D) * (n[10] + D) - 4 * (n[9] + n[10] * D))) / 2;
        ASSERT_EQ(saturationTemperature(p), ts) << tenths << " tenths of a bar";
    }
}

}  // namespace
