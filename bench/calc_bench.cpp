// Speed of the calculation core: one evaluation and the plain transcription it
// is measured against, one evaluation by IAPWS-IF97 beside it, one full
// calculation through the view, and the two number-text conversions.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "calc/heat_balance.h"
#include "calc/if97.h"
#include "calc/number_text.h"
#include "calc/water.h"
#include "calc/x87/exponential.h"
#include "calc/x87/logarithm.h"
#include "reference/table_view.h"
#include "reference/water_transcription.h"

namespace {

using lumero::Extended;

// States spread over the input ranges, so nothing folds into a constant.
std::array<std::pair<Extended, Extended>, 16> states() {
    std::array<std::pair<Extended, Extended>, 16> s{};
    for (size_t i = 0; i < s.size(); ++i) s[i] = {0.1L + 12.3L * i, 0.1L + 1.21L * i};
    return s;
}

void BM_Evaluation(benchmark::State& state) {
    lumero::Water w;
    w.loadConstants();
    const auto s = states();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [t, p] = s[i++ & 15];
        w.reduce(t, p);
        w.evaluate();
        benchmark::DoNotOptimize(w.H);
        benchmark::DoNotOptimize(w.V);
    }
}
BENCHMARK(BM_Evaluation);

// The yardstick of BM_Evaluation: the same reduction, then V and H by the plain
// term-by-term transcription of the tables that the evaluation is checked
// against to the bit.
void BM_Transcription(benchmark::State& state) {
    lumero::Water w;
    w.loadConstants();
    const auto s = states();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [t, p] = s[i++ & 15];
        w.reduce(t, p);
        const lumero::testing::Result r = lumero::testing::transcription(w.Theta, w.Beta);
        benchmark::DoNotOptimize(r.v);
        benchmark::DoNotOptimize(r.h);
    }
}
BENCHMARK(BM_Transcription);

// The same states by IAPWS-IF97 region 1: from °C and bar to V and H, as the
// heat balance evaluates a state with that formulation on.
void BM_If97Evaluation(benchmark::State& state) {
    const auto s = states();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [t, p] = s[i++ & 15];
        const lumero::if97::State w = lumero::if97::state(t, p);
        benchmark::DoNotOptimize(w.H);
        benchmark::DoNotOptimize(w.V);
    }
}
BENCHMARK(BM_If97Evaluation);

// The transcendental part of BM_Evaluation: the two logarithms and the two
// fractional powers (exponentials) of one evaluation, x87 and inline, on the
// same states.
void BM_EvaluationTranscendentals(benchmark::State& state) {
    lumero::Water w;
    w.loadConstants();
    std::array<std::pair<Extended, Extended>, 16> thetaAndZ{};
    const auto s = states();
    for (size_t i = 0; i < s.size(); ++i) {
        w.reduce(s[i].first, s[i].second);
        w.evaluate();
        thetaAndZ[i] = {w.Theta, w.intermediate().Z};
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [th, z] = thetaAndZ[i++ & 15];
        const Extended lnZ = lumero::x87::naturalLog(z);
        benchmark::DoNotOptimize(lumero::x87::naturalLog(th));
        benchmark::DoNotOptimize(lumero::x87::exponential(-5.0L / 17.0L * lnZ));
        benchmark::DoNotOptimize(lumero::x87::exponential(12.0L / 17.0L * lnZ));
    }
}
BENCHMARK(BM_EvaluationTranscendentals);

void BM_Calculation(benchmark::State& state) {
    lumero::HeatBalance calc;
    calc.loadConstants();
    std::array<lumero::testing::TableView, 4> views;
    const char* temps[] = {"70", "90,5", "130,2", "45"};
    for (size_t i = 0; i < views.size(); ++i) views[i].inputs[0] = temps[i];
    size_t i = 0;
    for (auto _ : state) {
        auto& v = views[i++ & 3];
        calc.calculate(v);
        benchmark::DoNotOptimize(v.captions);
    }
}
BENCHMARK(BM_Calculation);

void BM_FormatFloat(benchmark::State& state) {
    const Extended values[] = {81.4648823536L, 1.0226764547L, -4.4165958590L, 658.002L};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lumero::FormatFloat("0.0000", values[i++ & 3]));
}
BENCHMARK(BM_FormatFloat);

void BM_StrToFloat(benchmark::State& state) {
    const std::string texts[] = {"70", "4,0", "200,1", "1000000"};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lumero::StrToFloat(texts[i++ & 3]));
}
BENCHMARK(BM_StrToFloat);

}  // namespace
