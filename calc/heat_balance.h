#pragma once
// The heat balance check: reads the six input texts, evaluates the water at
// supply and at return, and writes the six result captions.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/water.h"

namespace lumero {

enum class Input { T1sis, P1sis, T2sis, P2sis, Gsis, Qsis };
enum class Result { HsTXT, VsTXT, HrTXT, VrTXT, QeTXT, ErrTXT };
inline constexpr std::size_t kInputCount = static_cast<std::size_t>(Input::Qsis) + 1;
inline constexpr std::size_t kResultCount = static_cast<std::size_t>(Result::ErrTXT) + 1;

// The pipe the flow sensor sits in: the specific volume there turns the volume
// flow into a mass flow.
enum class FlowPoint { Supply, Return };

// What the calculation needs of the window: the input texts, the flow point and
// the result captions (UTF-8).
class CalcView {
public:
    virtual std::string inputText(Input box) const = 0;
    virtual void setResultText(Result text, std::string_view caption) = 0;
    virtual FlowPoint flowPoint() const = 0;

protected:
    ~CalcView() = default;
};

inline constexpr Extended kKjPerKwh = 3.6L;

// The calculation state; all 0 until the first calculation.
class HeatBalance {
public:
    void loadConstants() { water.loadConstants(); }

    // The whole calculation, in order; a text that does not read ends it with
    // ConversionError, leaving written what was written before.
    void Arvutus(CalcView& view);
    void ArvutusS(const CalcView& view);  // reads T1, P1; reduces the supply state
    void ArvutusR(const CalcView& view);  // reads T2, P2; reduces the return state
    void ArvutusY() { water.ArvutusY(); }

    Extended T1 = 0, P1 = 0, T2 = 0, P2 = 0, G = 0, Q = 0;
    Extended Hs = 0, Vs = 0, Hr = 0, Vr = 0, Qe = 0, Err = 0;
    Water water;
};

}  // namespace lumero
