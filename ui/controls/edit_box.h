#pragma once
// An input box. Writing a new text runs OnChange at once, nested, before the
// write returns; writing the same text runs nothing. Every key that enters a
// character passes OnKeyPress first, which may replace it or drop it (code 0).

#include <QColor>
#include <QLineEdit>

#include <functional>

namespace lumero::controls {

class EditBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);

    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace lumero::controls
