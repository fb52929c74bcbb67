// Prints the raw 80-bit values and the captions of many heat balances (by
// IFC-67, lines B, and by IAPWS-IF97, lines F), the
// values read from many long texts, and digests of the exponential's and the
// logarithm's results over the arguments the tests hold them to expl and logl
// on (one line per block of 10 000), for comparing two builds of the calculation
// core (the Linux build and the Windows build under wine) on the same processor
// with diff. Everything is derived from a fixed seed.
//
//   bits_dump [balances] [texts]      (100000 each by default)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/x87/control_word.h"
#include "calc/x87/exponential.h"
#include "calc/x87/logarithm.h"
#include "reference/table_view.h"
#include "reference/x87_arguments.h"

namespace {

void putBits(std::string& line, lumero::Extended v) {
    unsigned char b[10];
    std::memcpy(b, &v, 10);
    char hex[24];
    std::snprintf(hex, sizeof hex, " %02x%02x%02x%02x%02x%02x%02x%02x%02x%02x", b[9], b[8], b[7], b[6], b[5], b[4],
                  b[3], b[2], b[1], b[0]);
    line += hex;
}

// A decimal text of `digits` random digits with a comma at or after the first.
std::string randomDecimal(std::mt19937_64& rng, int intDigits, int fracDigits) {
    std::string t;
    for (int i = 0; i < intDigits; ++i) t += static_cast<char>('0' + rng() % 10);
    if (t.empty()) t = "0";
    t += ',';
    for (int i = 0; i < fracDigits; ++i) t += static_cast<char>('0' + rng() % 10);
    return t;
}

// A text for the box as a user might type it: temperatures 0,1 ... 200 °C and
// pressures 0,1 ... 20 bar with a few decimals, flow and power as typed, any
// other box a short decimal.
std::string randomInput(std::mt19937_64& rng, lumero::Input box) {
    switch (box) {
        case lumero::Input::SupplyTemperature:
        case lumero::Input::ReturnTemperature: {
            const auto t = rng() % 2000;
            return std::to_string(t / 10) + "," + std::to_string(t % 10 + 1) + std::to_string(rng() % 100);
        }
        case lumero::Input::SupplyPressure:
        case lumero::Input::ReturnPressure: {
            const auto p = rng() % 200;
            return std::to_string(p / 10) + "," + std::to_string(p % 10 + 1);
        }
        case lumero::Input::Flow:
            return randomDecimal(rng, static_cast<int>(rng() % 3), 3);
        case lumero::Input::MeterFigure: {
            // The sign first: the operands of + are not sequenced.
            const bool negative = rng() % 2;
            return (negative ? "-" : "") + randomDecimal(rng, static_cast<int>(rng() % 7), 2);
        }
        default:
            return randomDecimal(rng, static_cast<int>(rng() % 3), 2);
    }
}

// One line per block of 10 000 arguments: the digest of f's results there.
template <class F>
void putDigests(char tag, const std::vector<lumero::Extended>& xs, F f) {
    constexpr size_t kBlock = 10000;
    for (size_t start = 0; start < xs.size(); start += kBlock) {
        lumero::testing::Digest d;
        for (size_t i = start; i < xs.size() && i < start + kBlock; ++i) d.add(f(xs[i]));
        std::printf("%c%zu %016llx\n", tag, start / kBlock, static_cast<unsigned long long>(d.h));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long balances = argc > 1 ? std::atol(argv[1]) : 100000;
    const long texts = argc > 2 ? std::atol(argv[2]) : 100000;
    std::mt19937_64 rng(20261215);
    lumero::HeatBalance calc;
    calc.loadConstants();
    lumero::testing::TableView view;
    std::string line;
    for (long n = 0; n < balances; ++n) {
        for (size_t box = 0; box < lumero::kInputCount; ++box)
            view.inputs[box] = randomInput(rng, static_cast<lumero::Input>(box));
        for (const auto formulation : {lumero::Formulation::Ifc67, lumero::Formulation::If97}) {
            calc.formulation = formulation;
            for (int flow = 0; flow < 2; ++flow) {
                view.flow = flow == 1 ? lumero::FlowPoint::Return : lumero::FlowPoint::Supply;
                line = (formulation == lumero::Formulation::If97 ? "F" : "B") + std::to_string(n) + "/" +
                       std::to_string(flow);
                try {
                    calc.calculate(view);
                } catch (const std::exception& e) {
                    line += " error: ";
                    line += e.what();
                }
                for (size_t r = 0; r < lumero::kResultCount; ++r)
                    putBits(line, lumero::testing::resultValue(calc, static_cast<lumero::Result>(r)));
                for (const auto& c : view.captions) line += " | " + c;
                std::puts(line.c_str());
            }
        }
    }
    for (long n = 0; n < texts; ++n) {
        // 20 to 80 digits, or up to 3000 now and then, anywhere in the range.
        const int digits = rng() % 50 == 0 ? 20 + static_cast<int>(rng() % 3000) : 20 + static_cast<int>(rng() % 61);
        const int intDigits = static_cast<int>(rng() % static_cast<unsigned>(digits + 1));
        const bool negative = rng() % 4 == 0;
        std::string text = (negative ? "-" : "") + randomDecimal(rng, intDigits, digits - intDigits);
        switch (rng() % 3) {
            case 0:
                break;
            case 1:
                text += "e" + std::to_string(static_cast<int>(rng() % 60) - 30);
                break;
            default:
                text += "e" + std::to_string(static_cast<int>(rng() % 9950) - 4960 - intDigits);
                break;
        }
        lumero::Extended v = 0;
        line = "T" + std::to_string(n) + (lumero::TryStrToFloat(text, v) ? "" : " refused");
        putBits(line, v);
        line += " " + lumero::FloatToStr(v) + " " + lumero::FormatFloat("0.00000", v);
        std::puts(line.c_str());
    }
    {
        // At 64-bit precision, as the evaluation takes them, whatever the thread started with.
        const lumero::x87::ExtendedArithmetic arithmetic;
        putDigests('E', lumero::testing::exponentialArguments(),
                   [](lumero::Extended x) { return lumero::x87::exponential(x); });
        putDigests('L', lumero::testing::logarithmArguments(),
                   [](lumero::Extended x) { return lumero::x87::naturalLog(x); });
    }
    return 0;
}
