#pragma once
// The verdict's mark: a small round badge in a white rim, a white check on
// green when the meter is within its permitted error, a white cross on red
// when it is outside, a white question mark on amber when the check's own
// uncertainty leaves it open, a white bar on grey when there is no verdict.
// Shape and colour both tell them apart. While no meter data are given it can
// stand as a door to them: a hollow white ring round three dots, the window's
// own ground showing through. A hint mark: shown with its hint, hidden
// without.
//
// A mark that is given something to do on activation is operated like a
// button: a click, or Enter or Space while it has the keyboard focus, which it
// then takes by Tab and by click; its rim turns yellow while it has it.

#include "ui/controls/hint_mark.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace lumero::controls {

class VerdictMark : public HintMark {
    Q_OBJECT

public:
    enum class Sign { Within, Outside, Neutral, Inconclusive, Door };

    explicit VerdictMark(QWidget* parent = nullptr);

    // The badge's fills, its rim and its sign, and its size. The white of the
    // rim stands against the window's gradient and the white of the sign
    // against each fill, each at more than 4.5 : 1. The door has no fill: its
    // white ring and dots stand on the gradient itself.
    static constexpr QRgb kWithinFill = 0xff006e28;        // (0, 110, 40)
    static constexpr QRgb kOutsideFill = 0xffbe1414;       // (190, 20, 20)
    static constexpr QRgb kNeutralFill = 0xff606060;       // (96, 96, 96)
    static constexpr QRgb kInconclusiveFill = 0xffa05f00;  // (160, 95, 0)
    static constexpr QRgb kInk = 0xffffffff;               // the rim and the sign
    static constexpr QRgb kFocusInk = 0xffffff00;          // the rim while the mark has the focus
    static constexpr int kSize = 18;

    // The fill of a sign; the door's is transparent.
    static QRgb fill(Sign sign);

    // Draws the badge of a sign into a square: the mark itself draws it at its
    // size, and so do other pictures of the verdict.
    static void paintBadge(QPainter& painter, const QRectF& square, Sign sign, bool focused = false);

    Sign sign() const { return sign_; }
    // Shows the mark with this sign and hint, or hides it for an empty hint.
    void SetVerdict(Sign sign, const QString& hint);

    // What activating the mark does; an empty one makes it a mark to look at
    // only, never a Tab stop.
    void SetOnActivate(std::function<void()> onActivate);
    bool activatable() const { return static_cast<bool>(onActivate_); }
    // Runs the activation, through the error guard.
    void Activate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Sign sign_ = Sign::Neutral;
    std::function<void()> onActivate_;
    bool pressed_ = false;
};

}  // namespace lumero::controls
