#pragma once
// A push button with a caption, an integer Tag and OnClick. The keyboard focus
// shows as a frame in the caption's colour around the face. Enter and the
// keypad's Enter press a focused button as Space does: down on the key's press,
// the click on its release, the keyboard's repeats ignored.

#include <QColor>
#include <QPushButton>

#include <functional>

namespace lumero::controls {

class BitButton : public QPushButton {
    Q_OBJECT

public:
    explicit BitButton(QWidget* parent = nullptr);

    void SetColor(const QColor& color);  // the face
    void SetFontColor(const QColor& color);

    int Tag = 0;
    std::function<void(QObject* Sender)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace lumero::controls
