#pragma once
// A picture that reports the mouse: press, move and release with the button and
// the position in its own coordinates. Between a press and its release every
// move and the release reach it wherever the pointer is.

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace lumero::controls {

class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);

    // The picture, drawn for a device pixel ratio: it is drawn again whenever
    // the control is shown at another ratio (another screen's scale).
    void SetPicture(std::function<QPixmap(qreal devicePixelRatio)> picture);

    using MouseEvent =
        std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
    MouseEvent OnMouseDown;
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
    MouseEvent OnMouseUp;

    // The display's time of the last press or release: it tells the platform's
    // own event for it apart.
    std::uint32_t ButtonTime() const { return buttonTime_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QPixmap(qreal)> draw_;
    QPixmap picture_;  // as drawn for the last ratio shown
    std::uint32_t buttonTime_ = 0;
};

}  // namespace lumero::controls
