// The calculation gives the same bits whatever precision and rounding the
// calling thread's x87 unit is set to, and leaves the caller's setting as it was.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/step.h"
#include "calc/water.h"
#include "calc/x87/x87.h"
#include "reference/table_view.h"

using lumero::Extended;

namespace {

using lumero::x87::controlWord;
using lumero::x87::loadControlWord;

struct Outcome {
    std::array<Extended, 11> values{};
    std::array<std::string, 6> captions;
    std::array<std::uint16_t, 3> wordAfter{};
};

Outcome calculate() {
    Outcome o;
    lumero::Water w;
    w.loadConstants();
    w.reduce(70.05L, 4.1L);
    o.wordAfter[0] = controlWord();
    w.ArvutusY();
    o.values[0] = w.V;
    o.values[1] = w.H;
    o.values[2] = w.intermediate().Z;

    lumero::HeatBalance calc;
    calc.loadConstants();
    lumero::testing::TableView view;
    view.inputs = {"130,2", "16,5", "45,07", "2,2", "0,9876", "41,25"};
    calc.Arvutus(view);
    o.wordAfter[1] = controlWord();
    o.values[3] = calc.Hs;
    o.values[4] = calc.Qe;
    o.values[5] = calc.Err;
    o.captions = view.captions;

    o.values[6] = lumero::StrToFloat("0,1");
    o.values[7] = lumero::StrToFloat("0,30000000000000000001");
    // A spinner's step after 7 ticks, and 70,05 stepped by it either way.
    o.values[8] = lumero::stepSize({0.1L, 10.0L}, 7);
    o.values[9] = lumero::stepped(70.05L, +1, o.values[8]);
    o.values[10] = lumero::stepped(70.05L, -1, o.values[8]);
    o.wordAfter[2] = controlWord();
    return o;
}

TEST(ControlWord, EveryPrecisionAndRoundingGivesTheSameBits) {
    const std::uint16_t own = controlWord();
    const Outcome reference = calculate();
    // Precision 24, 53 and 64 bits with each rounding mode; the exception masks kept.
    for (const std::uint16_t fields : {0x0000, 0x0200, 0x0300, 0x0600, 0x0a00, 0x0f00}) {
        const auto word = static_cast<std::uint16_t>((own & ~0x0f00) | fields);
        loadControlWord(word);
        const Outcome o = calculate();
        loadControlWord(own);
        for (size_t i = 0; i < o.values.size(); ++i) {
            EXPECT_EQ(std::memcmp(&o.values[i], &reference.values[i], 10), 0) << "value " << i << ", word " << word;
        }
        EXPECT_EQ(o.captions, reference.captions) << word;
        for (const std::uint16_t after : o.wordAfter) EXPECT_EQ(after, word);
    }
}

}  // namespace
