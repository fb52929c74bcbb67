#pragma once
// A small square mark drawn beside a text that carries one hint: the hint is
// shown on hover and heard by assistive technology as the mark's name; with no
// hint the mark is hidden. It never takes the focus. The steam warning and the
// verdict's badge are such marks and draw themselves.

#include <QString>
#include <QWidget>

namespace lumero::controls {

class HintMark : public QWidget {
    Q_OBJECT

public:
    const QString& Hint() const { return hint_; }

protected:
    // A mark of size x size pixels, hidden until it has a hint.
    HintMark(int size, QWidget* parent);

    // Shows the mark with this hint, or hides it for an empty one.
    void SetHint(const QString& hint);

private:
    QString hint_;
};

}  // namespace lumero::controls
