#pragma once
// An input box. Writing a new text runs OnChange at once, nested, before the
// write returns; writing the same text runs nothing. Every key press meets
// OnKeyDown first, which may take the key (Key set to 0); every key that enters
// a character then passes OnKeyPress, which may replace it or drop it (code 0).
// The box's own context menu shows no Ctrl shortcuts, since OnKeyPress may drop
// their control characters; OnContextMenu may add entries before it opens.

#include <QColor>
#include <QLineEdit>

#include <functional>

class QMenu;

namespace lumero::controls {

class EditBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);

    // The box's context menu as it opens; the caller owns it.
    QMenu* contextMenu();

    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
    std::function<void(QMenu* Menu)> OnContextMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace lumero::controls
