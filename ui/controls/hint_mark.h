#pragma once
// A small square mark drawn beside a text that carries one hint: the hint is
// shown on hover and heard by assistive technology as the mark's name; with no
// hint the mark is hidden. It never takes the focus. The steam warning and the
// verdict's badge are such marks and draw themselves.
//
// The tip shows the hint in lines of at most about the window's width, broken
// only where a reader would break it: never between a figure and its unit
// ("15,04 %", "1,5 m³/h"), a name and its figure ("qp 1,5"), nor inside a
// formula ("|hälve| ≤ L − U = 1,13 %"), wrapped when the tip is first shown.
// The name and the copy keep the hint as one line.

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace lumero::controls {

class HintMark : public QWidget {
    Q_OBJECT

public:
    // The tip's widest line, pixels at the tip's font: a little under the
    // window's 550.
    static constexpr int kTipWidth = 520;

    const QString& Hint() const { return hint_; }

protected:
    // A mark of size x size pixels, hidden until it has a hint.
    HintMark(int size, QWidget* parent);

    // Shows the mark with this hint, or hides it for an empty one.
    void SetHint(const QString& hint);

    bool event(QEvent* event) override;

private:
    QString hint_;
    bool tipWrapped_ = false;  // the tip is the hint wrapped, as shown (tipText)
};

// The hint in lines of at most `width` pixels in `metrics`: each of its lines
// filled word by word, broken only at a space that parts no figure from its
// unit or its name and no formula. A group wider than `width` stands on a line
// of its own.
QString wrappedHint(const QString& hint, const QFontMetrics& metrics, int width);

// The tip of a wrapped hint. Where it names the mean flow q̄, it is rich text
// with its lines as they are and q̄'s bar drawn as an overline of the q: a
// line of the face's own width in the text's ink. The combining macron is drawn
// in grey at a tip's size (1,3 : 1 on white under wine at 96 DPI), which reads
// as a plain q. Any other hint is its own plain text.
QString tipText(const QString& wrapped);

}  // namespace lumero::controls
