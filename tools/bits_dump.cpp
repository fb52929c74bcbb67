// Prints the raw 80-bit values and the captions of many heat balances and the
// values read from many long texts, one line each, for comparing two builds of
// the calculation core (the Linux build and the Windows build under wine) with
// diff. Everything is derived from a fixed seed.
//
//   bits_dump [balances] [texts]      (100000 each by default)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "calc/errors.h"
#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "reference/table_view.h"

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
        // Temperatures 0,1 ... 200 °C, pressures 0,1 ... 20 bar, flow and power as typed.
        const auto t1 = rng() % 2000, t2 = rng() % 2000, p1 = rng() % 200, p2 = rng() % 200;
        view.inputs = {std::to_string(t1 / 10 + 0) + "," + std::to_string(t1 % 10 + 1) + std::to_string(rng() % 100),
                       std::to_string(p1 / 10) + "," + std::to_string(p1 % 10 + 1),
                       std::to_string(t2 / 10) + "," + std::to_string(t2 % 10 + 1) + std::to_string(rng() % 100),
                       std::to_string(p2 / 10) + "," + std::to_string(p2 % 10 + 1),
                       randomDecimal(rng, static_cast<int>(rng() % 3), 3),
                       (rng() % 2 ? "-" : "") + randomDecimal(rng, static_cast<int>(rng() % 7), 2)};
        for (int flow = 0; flow < 2; ++flow) {
            view.flow = flow == 1 ? lumero::FlowPoint::Return : lumero::FlowPoint::Supply;
            line = "B" + std::to_string(n) + "/" + std::to_string(flow);
            try {
                calc.Arvutus(view);
            } catch (const std::exception& e) {
                line += " error: ";
                line += e.what();
            }
            for (const lumero::Extended v : {calc.Hs, calc.Vs, calc.Hr, calc.Vr, calc.Qe, calc.Err}) putBits(line, v);
            for (const auto& c : view.captions) line += " | " + c;
            std::puts(line.c_str());
        }
    }
    for (long n = 0; n < texts; ++n) {
        // 20 to 80 digits, or up to 3000 now and then, anywhere in the range.
        const int digits = rng() % 50 == 0 ? 20 + static_cast<int>(rng() % 3000) : 20 + static_cast<int>(rng() % 61);
        const int intDigits = static_cast<int>(rng() % static_cast<unsigned>(digits + 1));
        std::string text = (rng() % 4 == 0 ? "-" : "") + randomDecimal(rng, intDigits, digits - intDigits);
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
    return 0;
}
