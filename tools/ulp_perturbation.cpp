// What another processor's rounding of the exponential and the logarithm can
// change in what Lumero shows. f2xm1 and fyl2x may round the last bit
// differently from one processor make to another; this tool runs the
// calculation with every exponential and logarithm of the evaluation moved by
// ±1 and ±2 units in the last place (each alone, both together, and each
// result by its own amount picked from its argument) and counts what differs
// from the unmoved run:
//   - captions: the six result captions of the window;
//   - number texts: the same six values in the program's general number form
//     (FloatToStr, 18 significant digits), and at the formulation's reference
//     states V and H with the digits its tables print;
//   - verdicts: the verdict on random meter data;
//   - raw values: the six results' 80 bits.
// over the formulation's reference states (and every supply/return pair of
// them at both flow points), the balance table of the tests, and random
// states in the inputs' ranges, typed with the boxes' decimals.
//
//   ulp_perturbation [random states]      (1000000 by default)
//
// Prints a table of counts, and every input whose caption or verdict changed.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/heat_balance.h"
#include "calc/number_text.h"
#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "calc/water.h"
#include "calc/x87/control_word.h"
#include "reference/table_view.h"
#include "tools/perturbed_x87.h"

namespace {

using lumero::Extended;
using lumero::Input;
using lumero::kInputCount;
using lumero::kResultCount;
using lumero::Result;

struct Scenario {
    const char* name;
    lumero::x87::Perturbation p;
};
const Scenario kScenarios[] = {
    {"exp +1", {1, 0, 0}},         {"exp -1", {-1, 0, 0}},        {"exp +2", {2, 0, 0}},  {"exp -2", {-2, 0, 0}},
    {"log +1", {0, 1, 0}},         {"log -1", {0, -1, 0}},        {"log +2", {0, 2, 0}},  {"log -2", {0, -2, 0}},
    {"both +1", {1, 1, 0}},        {"both -1", {-1, -1, 0}},      {"both +2", {2, 2, 0}}, {"both -2", {-2, -2, 0}},
    {"exp +1 log -1", {1, -1, 0}}, {"exp -1 log +1", {-1, 1, 0}}, {"each ±1", {0, 0, 1}}, {"each ±2", {0, 0, 2}},
};
constexpr size_t kScenarioCount = std::size(kScenarios);

// One check as the window shows it.
struct Shown {
    std::array<std::string, kResultCount> captions;
    std::array<std::string, kResultCount> texts;
    std::array<Extended, kResultCount> raw{};
    std::string failure;
    std::optional<lumero::Verdict> verdict;
};

struct Check {
    std::array<std::string, kInputCount> inputs;
    lumero::FlowPoint flow = lumero::FlowPoint::Return;
    std::optional<lumero::MeterData> meter;
};

Shown show(lumero::HeatBalance& calc, const Check& check) {
    lumero::testing::TableView view;
    view.inputs = check.inputs;
    view.flow = check.flow;
    Shown s;
    try {
        calc.calculate(view);
        if (check.meter) s.verdict = lumero::judge(*check.meter, lumero::checkFigures(calc));
    } catch (const std::exception& e) {
        s.failure = e.what();
    }
    s.captions = view.captions;
    for (size_t r = 0; r < kResultCount; ++r) {
        s.raw[r] = lumero::testing::resultValue(calc, static_cast<Result>(r));
        s.texts[r] = lumero::FloatToStr(s.raw[r]);
    }
    return s;
}

struct Counts {
    long checks = 0, captions = 0, texts = 0, verdicts = 0, raw = 0, failures = 0;
    long checksWithRaw = 0, checksWithText = 0;
};

// Where shown captions changed, over every moved run: which captions, and the
// range of the deviation and of Qe there.
struct Where {
    std::array<long, kResultCount> byCaption{};
    Extended smallestDeviation = 0, largestQe = 0;
    long checks = 0;
} where;
std::string lastPrinted;

std::string describe(const Check& c) {
    std::string s;
    for (const auto& t : c.inputs) s += t + " ";
    s += c.flow == lumero::FlowPoint::Supply ? "S" : "R";
    return s;
}

// Whether a caption, the verdict or the failure changed.
bool compare(const Check& check, const Shown& base, const Shown& moved, Counts& n, const char* scenario, int& printed) {
    ++n.checks;
    bool anyRaw = false, anyText = false, shownChanged = false;
    for (size_t r = 0; r < kResultCount; ++r) {
        if (base.captions[r] != moved.captions[r]) {
            ++n.captions;
            ++where.byCaption[r];
            shownChanged = true;
            const Extended deviation = std::fabs(base.raw[static_cast<size_t>(Result::Deviation)]);
            const Extended qe = std::fabs(base.raw[static_cast<size_t>(Result::CarriedHeat)]);
            if (where.checks++ == 0 || deviation < where.smallestDeviation) where.smallestDeviation = deviation;
            if (qe > where.largestQe) where.largestQe = qe;
            if (printed < 40 && describe(check) != lastPrinted) {
                lastPrinted = describe(check);
                std::printf("  caption changed (%s): %s: \"%s\" -> \"%s\"\n", scenario, describe(check).c_str(),
                            base.captions[r].c_str(), moved.captions[r].c_str());
                ++printed;
            }
        }
        if (base.texts[r] != moved.texts[r]) ++n.texts, anyText = true;
        if (std::memcmp(&base.raw[r], &moved.raw[r], 10) != 0) ++n.raw, anyRaw = true;
    }
    if (base.failure != moved.failure) ++n.failures, shownChanged = true;
    if (base.verdict != moved.verdict) {
        ++n.verdicts;
        shownChanged = true;
        if (printed < 40) {
            std::printf("  verdict changed (%s): %s\n", scenario, describe(check).c_str());
            ++printed;
        }
    }
    n.checksWithRaw += anyRaw;
    n.checksWithText += anyText;
    return shownChanged;
}

// A decimal in [lo, hi] with the given decimals, as typed into a box.
std::string typed(std::mt19937_64& rng, long lo, long hi, int decimals) {
    long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long span = (hi - lo) * scale;
    long v = lo * scale + static_cast<long>(rng() % static_cast<unsigned long>(span + 1));
    const bool negative = v < 0;
    if (negative) v = -v;
    std::string t = std::to_string(v / scale);
    if (decimals > 0) {
        std::string frac = std::to_string(v % scale);
        t += "," + std::string(static_cast<size_t>(decimals) - frac.size(), '0') + frac;
    }
    return (negative ? "-" : "") + t;
}

std::string randomInput(std::mt19937_64& rng, Input box) {
    // Now and then a text with more decimals than the box's pattern shows.
    const int extra = rng() % 8 == 0 ? 1 + static_cast<int>(rng() % 4) : 0;
    switch (box) {
        case Input::SupplyTemperature:
        case Input::ReturnTemperature:
            return typed(rng, 0, 200, 1 + extra);
        case Input::SupplyPressure:
        case Input::ReturnPressure:
            return typed(rng, 0, 20, 1 + extra);
        case Input::Flow:
            return typed(rng, 0, 100, 3 + extra);
        case Input::MeterFigure:
            return typed(rng, -1000000, 1000000, 2 + extra);
        default:
            return typed(rng, 0, 100, 2 + extra);
    }
}

lumero::MeterData randomMeter(std::mt19937_64& rng) {
    static const Extended qps[] = {0.6L, 1.0L, 1.5L, 2.5L, 3.5L, 6.0L, 10.0L, 15.0L, 25.0L, 40.0L, 60.0L};
    static const Extended dtMins[] = {1.0L, 2.0L, 3.0L, 5.0L};
    lumero::MeterData m;
    m.accuracyClass = static_cast<lumero::AccuracyClass>(1 + rng() % 3);
    m.qp = qps[rng() % std::size(qps)];
    m.dtMin = dtMins[rng() % std::size(dtMins)];
    m.limit = rng() % 2 ? lumero::Limit::E : lumero::Limit::TwiceE;
    return m;
}

void printCounts(const char* title, const std::array<Counts, kScenarioCount>& counts) {
    std::printf("\n%s\n", title);
    std::printf("%-16s %9s %9s %9s %9s %11s %11s %9s\n", "moved", "checks", "captions", "verdicts", "failures", "texts",
                "raw values", "raw chk");
    for (size_t s = 0; s < kScenarioCount; ++s) {
        const Counts& n = counts[s];
        std::printf("%-16s %9ld %9ld %9ld %9ld %11ld %11ld %9ld\n", kScenarios[s].name, n.checks, n.captions,
                    n.verdicts, n.failures, n.texts, n.raw, n.checksWithRaw);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long randomStates = argc > 1 ? std::atol(argv[1]) : 1000000;
    const lumero::x87::ExtendedArithmetic arithmetic;
    lumero::HeatBalance calc;
    calc.loadConstants();
    int printed = 0;

    // The formulation's reference states: V and H with the digits its tables print.
    {
        const struct {
            Extended t, p;
        } states[] = {{0.1L, 0.1L}, {20, 1}, {50, 2}, {70, 4}, {150, 10}, {200, 20}, {200, 0.1L}};
        long changedDigits = 0, changedRaw = 0, compared = 0;
        for (const auto& st : states) {
            lumero::Water w;
            w.loadConstants();
            lumero::x87::perturbation = {};
            w.reduce(st.t, st.p);
            w.evaluate();
            const Extended v0 = w.V, h0 = w.H;
            for (const Scenario& s : kScenarios) {
                lumero::x87::perturbation = s.p;
                w.evaluate();
                ++compared;
                changedDigits += lumero::FormatFloat("0.0000000000", w.V) != lumero::FormatFloat("0.0000000000", v0);
                changedDigits += lumero::FormatFloat("0.0000000", w.H) != lumero::FormatFloat("0.0000000", h0);
                changedRaw += std::memcmp(&w.V, &v0, 10) != 0;
                changedRaw += std::memcmp(&w.H, &h0, 10) != 0;
            }
        }
        lumero::x87::perturbation = {};
        std::printf(
            "reference states: %ld evaluations moved, %ld of %ld table texts (V to 10, H to 7 decimals) "
            "changed, %ld of %ld raw values\n",
            compared, changedDigits, 2 * compared, changedRaw, 2 * compared);

        // Every supply/return pair of them at both flow points, with the window's G and Q.
        std::vector<Check> pairs;
        for (const auto& s : states) {
            for (const auto& r : states) {
                for (const auto flow : {lumero::FlowPoint::Supply, lumero::FlowPoint::Return}) {
                    Check c;
                    c.inputs = lumero::testing::startInputs();
                    c.inputs[static_cast<size_t>(Input::SupplyTemperature)] = lumero::FloatToStr(s.t);
                    c.inputs[static_cast<size_t>(Input::SupplyPressure)] = lumero::FloatToStr(s.p);
                    c.inputs[static_cast<size_t>(Input::ReturnTemperature)] = lumero::FloatToStr(r.t);
                    c.inputs[static_cast<size_t>(Input::ReturnPressure)] = lumero::FloatToStr(r.p);
                    c.flow = flow;
                    c.meter = lumero::MeterData{};
                    c.meter->qp = 1.5L;
                    c.meter->dtMin = 3;
                    pairs.push_back(c);
                }
            }
        }
        // The balance table of the tests.
        const std::array<const char*, 6> table[] = {{"70", "4", "50", "2", "1", "22"},
                                                    {"50", "2", "70", "4", "1", "22"},
                                                    {"90", "6", "60", "3", "2,5", "70"},
                                                    {"130", "8", "70", "4", "10", "700"}};
        for (const auto& row : table) {
            for (const auto flow : {lumero::FlowPoint::Supply, lumero::FlowPoint::Return}) {
                Check c;
                for (size_t i = 0; i < row.size() && i < kInputCount; ++i) c.inputs[i] = row[i];
                c.flow = flow;
                c.meter = lumero::MeterData{};
                c.meter->qp = 1.5L;
                c.meter->dtMin = 3;
                pairs.push_back(c);
            }
        }
        std::array<Counts, kScenarioCount> counts{};
        for (const Check& c : pairs) {
            lumero::x87::perturbation = {};
            const Shown base = show(calc, c);
            for (size_t s = 0; s < kScenarioCount; ++s) {
                lumero::x87::perturbation = kScenarios[s].p;
                compare(c, base, show(calc, c), counts[s], kScenarios[s].name, printed);
            }
        }
        printCounts("Reference states paired, and the balance table (checks per moved run)", counts);
    }

    std::mt19937_64 rng(20261216);
    std::array<Counts, kScenarioCount> counts{};
    long statesChanged = 0;
    for (long n = 0; n < randomStates; ++n) {
        Check c;
        for (size_t box = 0; box < kInputCount; ++box) c.inputs[box] = randomInput(rng, static_cast<Input>(box));
        c.flow = rng() % 2 ? lumero::FlowPoint::Supply : lumero::FlowPoint::Return;
        c.meter = randomMeter(rng);
        lumero::x87::perturbation = {};
        const Shown base = show(calc, c);
        bool changed = false;
        for (size_t s = 0; s < kScenarioCount; ++s) {
            lumero::x87::perturbation = kScenarios[s].p;
            changed |= compare(c, base, show(calc, c), counts[s], kScenarios[s].name, printed);
        }
        statesChanged += changed;
    }
    char title[96];
    std::snprintf(title, sizeof title, "%ld random states (checks per moved run)", randomStates);
    printCounts(title, counts);
    std::printf("random states with a changed caption, verdict or failure in some moved run: %ld of %ld\n",
                statesChanged, randomStates);
    long shownChanges = 0;
    for (const Counts& n : counts) shownChanges += n.captions + n.verdicts + n.failures;
    if (where.checks > 0) {
        std::printf("\nchanged captions by result (all moved runs):");
        for (size_t r = 0; r < kResultCount; ++r) std::printf(" %zu: %ld", r, where.byCaption[r]);
        std::printf("\nwhere a caption changed: |deviation| >= %.6Lg %%, |Qe| <= %.6Lg kW\n", where.smallestDeviation,
                    where.largestQe);
    }
    std::printf("\n%s\n", shownChanges == 0 ? "no caption, verdict or failure changed" : "SHOWN RESULTS CHANGED");
    return shownChanges == 0 ? 0 : 1;
}
