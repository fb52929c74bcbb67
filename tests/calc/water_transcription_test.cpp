// The evaluation against a plain transcription of the formulation's tables, to
// the bit. The evaluation shares powers, takes each logarithm once, folds
// products of constants when the program is built and loads them in two
// halves; none of that may change a single bit of V or H.

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "calc/water.h"
#include "reference/water_transcription.h"

using lumero::Extended;
using lumero::testing::Result;
using lumero::testing::transcription;

namespace {

bool sameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// A grid over 0 to 350 °C and 0.05 to 200 bar, with the band around 150 °C
// where the differences are cut off, and the 70 °C / 4 bar state of the window;
// then states beyond the bounds within which the evaluation keeps values as two
// doubles (colder than about -111 °C, at no pressure or below about 2e-10 bar,
// above about 885 bar), which take the other path.
TEST(WaterTranscription, EvaluationIsIdenticalToThePlainTranscription) {
    lumero::Water w;
    w.loadConstants();
    auto check = [&](Extended t, Extended p) {
        w.reduce(t, p);
        w.evaluate();
        const Result r = transcription(w.Theta, w.Beta);
        EXPECT_TRUE(sameBits(w.V, r.v) && sameBits(w.H, r.h))
            << static_cast<double>(t) << " °C, " << static_cast<double>(p) << " bar";
    };
    for (int i = 0; i <= 140; ++i) {
        for (int j = 0; j <= 40; ++j) check(0.01L + 2.5L * i, 0.05L + 4.99875L * j);
    }
    for (int i = 0; i <= 400; ++i) check(149.8L + 0.001L * i, 10);
    check(70, 4);
    for (const auto& [t, p] : {std::pair<Extended, Extended>{-120, 4}, {70, 0}, {70, 1e-12L}, {70, 1000}}) check(t, p);
}

}  // namespace
