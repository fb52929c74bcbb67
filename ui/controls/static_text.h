#pragma once
// A caption on a coloured ground that sizes itself to its text, left aligned,
// without a border. Clicking it runs OnClick. Never takes the focus. A new
// caption is announced to assistive technology as a change of the text.

#include <QColor>
#include <QLabel>

#include <functional>

namespace lumero::controls {

class StaticText : public QLabel {
    Q_OBJECT

public:
    explicit StaticText(QWidget* parent = nullptr);

    // Sets the caption and resizes the control to it.
    void SetCaption(const QString& caption);

    QColor Color() const;
    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);
    // Resizes the control to its caption in its font.
    void AutoSize();
    // What a click does: runs OnClick, through the error guard.
    void Click();

    std::function<void(QObject* Sender)> OnClick;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace lumero::controls
