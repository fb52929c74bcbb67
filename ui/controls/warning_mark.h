#pragma once
// A small warning sign: a yellow triangle with a black exclamation mark, drawn
// on whatever lies below it. It carries one hint, shown on hover and heard by
// assistive technology as its name; with no hint it is hidden. Never takes the
// focus.

#include <QString>
#include <QWidget>

namespace lumero::controls {

class WarningMark : public QWidget {
    Q_OBJECT

public:
    explicit WarningMark(QWidget* parent = nullptr);

    // The fill, black on it and the sign's size.
    static constexpr QRgb kFill = 0xffffff00;  // (255, 255, 0)
    static constexpr QRgb kInk = 0xff000000;
    static constexpr int kSize = 18;

    const QString& Hint() const { return hint_; }
    // Shows the mark with this hint, or hides it for an empty one.
    void SetHint(const QString& hint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString hint_;
};

}  // namespace lumero::controls
