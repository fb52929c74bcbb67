// The calculation gives the same bits whatever precision and rounding the
// calling thread's x87 unit is set to, and leaves the caller's setting as it was.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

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

using lumero::Input;
using lumero::kResultCount;
using lumero::Result;

struct Outcome {
    std::array<Extended, 8 + kResultCount> values{};
    std::array<std::string, kResultCount> captions;
    std::array<std::uint16_t, 3> wordAfter{};
};

Outcome calculate() {
    Outcome o;
    lumero::Water w;
    w.loadConstants();
    w.reduce(70.05L, 4.1L);
    o.wordAfter[0] = controlWord();
    w.evaluate();
    o.values[0] = w.V;
    o.values[1] = w.H;
    o.values[2] = w.intermediate().Z;

    lumero::HeatBalance calc;
    calc.loadConstants();
    lumero::testing::TableView view;
    for (const auto& [box, text] : {std::pair{Input::SupplyTemperature, "130,2"},
                                    {Input::SupplyPressure, "16,5"},
                                    {Input::ReturnTemperature, "45,07"},
                                    {Input::ReturnPressure, "2,2"},
                                    {Input::Flow, "0,9876"},
                                    {Input::MeterFigure, "41,25"}})
        view.input(box) = text;
    calc.calculate(view);
    o.wordAfter[1] = controlWord();
    o.captions = view.captions;

    o.values[3] = lumero::StrToFloat("0,1");
    o.values[4] = lumero::StrToFloat("0,30000000000000000001");
    // A spinner's step after 7 ticks, and 70,05 stepped by it either way.
    const Extended step = lumero::stepSize({0.1L, 10.0L}, 7);
    o.values[5] = lumero::stepped(70.05L, +1, step);
    o.values[6] = lumero::stepped(70.05L, -1, step);
    o.values[7] = step;
    // Every result of the balance.
    for (size_t r = 0; r < kResultCount; ++r)
        o.values[8 + r] = lumero::testing::resultValue(calc, static_cast<Result>(r));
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
