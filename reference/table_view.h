#pragma once
// A calculation view over plain strings: an input text per box, a flow point,
// and the result captions as last written (with a count of writes per caption),
// with the phases of the two states and of the balance as last written. Inputs
// and results are indexed by Input and Result and counted by kInputCount and
// kResultCount, so another box is one more enum value. The captions' words are
// the power check's, as the window gives them.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "calc/heat_balance.h"

namespace lumero::testing {

// The texts the window starts with, and the captions its layout shows until the
// first calculation; a box without a start text starts at "0".
inline std::array<std::string, kInputCount> startInputs() {
    constexpr std::pair<Input, const char*> kStart[] = {
        {Input::SupplyTemperature, "70"}, {Input::SupplyPressure, "4"}, {Input::ReturnTemperature, "50"},
        {Input::ReturnPressure, "2"},     {Input::Flow, "1"},           {Input::MeterFigure, "22"}};
    std::array<std::string, kInputCount> texts;
    texts.fill("0");
    for (const auto& [box, text] : kStart) texts[static_cast<size_t>(box)] = text;
    return texts;
}
inline std::array<std::string, kResultCount> layoutCaptions() {
    constexpr std::pair<Result, const char*> kLayout[] = {
        {Result::SupplyEnthalpy, "HsTXT"}, {Result::SupplyVolume, "VsTXT"},      {Result::ReturnEnthalpy, "HrTXT"},
        {Result::ReturnVolume, "VrTXT"},   {Result::CarriedHeat, "StaticText3"}, {Result::Deviation, "StaticText3"}};
    std::array<std::string, kResultCount> captions;
    for (const auto& [text, caption] : kLayout) captions[static_cast<size_t>(text)] = caption;
    return captions;
}

// The words the window gives each result's caption in the power check.
inline std::array<CaptionWords, kResultCount> powerCheckWords() {
    constexpr std::pair<Result, CaptionWords> kWords[] = {
        {Result::SupplyEnthalpy, {"Hs = ", 4, " kWh/t"}}, {Result::SupplyVolume, {"Vs = ", 5, " m³/t"}},
        {Result::ReturnEnthalpy, {"Hr = ", 4, " kWh/t"}}, {Result::ReturnVolume, {"Vr = ", 5, " m³/t"}},
        {Result::CarriedHeat, {"Qe = ", 3, " kW"}},       {Result::Deviation, {"", 2, " %"}}};
    std::array<CaptionWords, kResultCount> words{};
    for (const auto& [text, w] : kWords) words[static_cast<size_t>(text)] = w;
    return words;
}

// The calculation's value behind a result caption, for the results that have
// one of the calculation's own (0 for any other).
struct ResultValue {
    Result text;
    Extended HeatBalance::*member;
};
inline constexpr ResultValue kResultValues[] = {
    {Result::SupplyEnthalpy, &HeatBalance::Hs}, {Result::SupplyVolume, &HeatBalance::Vs},
    {Result::ReturnEnthalpy, &HeatBalance::Hr}, {Result::ReturnVolume, &HeatBalance::Vr},
    {Result::CarriedHeat, &HeatBalance::Qe},    {Result::Deviation, &HeatBalance::Err}};
inline Extended resultValue(const HeatBalance& calc, Result text) {
    for (const ResultValue& r : kResultValues)
        if (r.text == text) return calc.*r.member;
    return 0;
}

struct TableView : CalcView {
    std::array<std::string, kInputCount> inputs = startInputs();
    std::array<CaptionWords, kResultCount> words = powerCheckWords();
    std::array<std::string, kResultCount> captions = layoutCaptions();
    std::array<int, kResultCount> writes{};
    FlowPoint flow = FlowPoint::Return;
    std::array<Phase, 2> statePhases{};    // supply, return
    std::array<Phase, 2> balancePhases{};  // supply, return, as Qe rests on them
    int balanceWrites = 0;

    std::string inputText(Input box) const override { return inputs[static_cast<size_t>(box)]; }
    CaptionWords captionWords(Result text) const override { return words[static_cast<size_t>(text)]; }
    void setResultText(Result text, std::string_view caption) override {
        captions[static_cast<size_t>(text)] = std::string(caption);
        ++writes[static_cast<size_t>(text)];
    }
    FlowPoint flowPoint() const override { return flow; }
    void setStatePhase(Side side, const Phase& phase) override { statePhases[static_cast<size_t>(side)] = phase; }
    void setBalancePhases(const Phase& supply, const Phase& ret) override {
        balancePhases = {supply, ret};
        ++balanceWrites;
    }

    std::string& input(Input box) { return inputs[static_cast<size_t>(box)]; }
    const std::string& caption(Result text) const { return captions[static_cast<size_t>(text)]; }
};

}  // namespace lumero::testing
