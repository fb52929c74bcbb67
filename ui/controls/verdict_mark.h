#pragma once
// The verdict's mark: a small round badge in a white rim, a white check on
// green when the meter is within its permitted error, a white cross on red
// when it is outside, a white question mark on amber when the check's own
// uncertainty leaves it open, a white bar on grey when there is no verdict.
// Shape and colour both tell them apart. A hint mark: shown with its hint,
// hidden without.

#include "ui/controls/hint_mark.h"

namespace lumero::controls {

class VerdictMark : public HintMark {
    Q_OBJECT

public:
    enum class Sign { Within, Outside, Neutral, Inconclusive };

    explicit VerdictMark(QWidget* parent = nullptr);

    // The badge's fills, its rim and its sign, and its size. The white of the
    // rim stands against the window's gradient and the white of the sign
    // against each fill, each at more than 4.5 : 1.
    static constexpr QRgb kWithinFill = 0xff006e28;        // (0, 110, 40)
    static constexpr QRgb kOutsideFill = 0xffbe1414;       // (190, 20, 20)
    static constexpr QRgb kNeutralFill = 0xff606060;       // (96, 96, 96)
    static constexpr QRgb kInconclusiveFill = 0xffa05f00;  // (160, 95, 0)
    static constexpr QRgb kInk = 0xffffffff;               // the rim and the sign
    static constexpr int kSize = 18;

    static QRgb fill(Sign sign);

    Sign sign() const { return sign_; }
    // Shows the mark with this sign and hint, or hides it for an empty hint.
    void SetVerdict(Sign sign, const QString& hint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Sign sign_ = Sign::Neutral;
};

}  // namespace lumero::controls
