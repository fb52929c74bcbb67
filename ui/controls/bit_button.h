#pragma once
// A push button with a caption, an integer Tag and OnClick.

#include <QColor>
#include <QPushButton>

#include <functional>

namespace lumero::controls {

class BitButton : public QPushButton {
    Q_OBJECT

public:
    explicit BitButton(QWidget* parent = nullptr);

    void SetFontColor(const QColor& color);

    int Tag = 0;
    std::function<void(QObject* Sender)> OnClick;
};

}  // namespace lumero::controls
