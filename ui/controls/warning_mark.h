#pragma once
// A small warning sign: a yellow triangle with a black exclamation mark, drawn
// on whatever lies below it. A hint mark: shown with its hint, hidden without.

#include "ui/controls/hint_mark.h"

namespace lumero::controls {

class WarningMark : public HintMark {
    Q_OBJECT

public:
    explicit WarningMark(QWidget* parent = nullptr);

    // The fill, black on it and the sign's size.
    static constexpr QRgb kFill = 0xffffff00;  // (255, 255, 0)
    static constexpr QRgb kInk = 0xff000000;
    static constexpr int kSize = 18;

    using HintMark::SetHint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumero::controls
