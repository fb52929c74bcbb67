#pragma once
// A calculation view over plain strings: six input texts, a flow point, and the
// six captions as last written (with a count of writes per caption), with the
// phases of the two states and of the balance as last written.

#include <array>
#include <string>
#include <string_view>

#include "calc/heat_balance.h"

namespace lumero::testing {

struct TableView : CalcView {
    std::array<std::string, kInputCount> inputs{"70", "4", "50", "2", "1", "22"};
    std::array<std::string, kResultCount> captions{"HsTXT", "VsTXT", "HrTXT", "VrTXT", "StaticText3", "StaticText3"};
    std::array<int, kResultCount> writes{};
    FlowPoint flow = FlowPoint::Return;
    std::array<Phase, 2> statePhases{};    // supply, return
    std::array<Phase, 2> balancePhases{};  // supply, return, as Qe rests on them
    int balanceWrites = 0;

    std::string inputText(Input box) const override { return inputs[static_cast<size_t>(box)]; }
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
