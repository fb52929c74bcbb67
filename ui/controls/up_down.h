#pragma once
// A spinner: an upper and a lower arrow over a 16-bit Position between Min and
// Max (no wrap). OnChanging is asked before every change of the position, with
// the old position still readable, also when Position is set from code. A left
// press on an arrow asks once and moves the position by one, then runs
// OnMouseDown; holding the arrow repeats the request and the move until the
// release, which runs OnMouseUp. While the pointer is off the pressed arrow the
// repeats pause; they go on when it comes back. Hidden until shown.

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace lumero::controls {

class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    int Position() const { return position_; }
    // Asks OnChanging first unless the position stays the same; a refusal or an
    // error in the handler keeps the old position.
    void SetPosition(int value);

    int Min = -1000;
    int Max = 1000;

    // A short left click on the upper (+1) or the lower (-1) arrow: the press
    // and its release at once, with everything they run.
    void ClickArrow(int direction);

    // Delivers one automatic repeat of the held arrow now, as the clock would:
    // none while the pointer is off the pressed arrow.
    void autoRepeat();
    // Whether an arrow is held (pressed with the left button, capture not lost).
    bool isHeld() const { return held_ != 0; }
    // Whether the held arrow's repeats are due: held, with the pointer on it.
    bool isRepeating() const { return held_ != 0 && onArrow_; }

    using MouseEvent =
        std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
    std::function<void(QObject* Sender, bool& AllowChange)> OnChanging;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // +1 for a point on the upper arrow, -1 on the lower one, 0 off the control.
    int arrowAt(QPoint pos) const;
    // Asks OnChanging; true when the handler ran to its end and allowed it.
    bool changeAllowed();
    // One request and, if allowed, a move by `delta` within Min ... Max.
    void step(int delta);
    // Lets go of the pointer: no more repeats, and the release is not reported.
    void loseCapture();

    std::int16_t position_ = 0;
    int held_ = 0;          // +1 upper arrow held, -1 lower arrow held, 0 none
    bool pressed_ = false;  // a press whose release is still to be reported
    bool onArrow_ = false;  // the pointer is on the held arrow
    QTimer repeat_;
};

}  // namespace lumero::controls
