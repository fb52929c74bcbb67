#include "ui/controls/bit_button.h"

#include "ui/controls/error_report.h"
#include "ui/controls/palette.h"

namespace lumero::controls {

BitButton::BitButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) guarded([this] { OnClick(this); });
    });
}

void BitButton::SetFontColor(const QColor& color) {
    setPaletteColour(*this, {QPalette::ButtonText}, color);
}

}  // namespace lumero::controls
