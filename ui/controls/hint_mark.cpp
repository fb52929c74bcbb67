#include "ui/controls/hint_mark.h"

namespace lumero::controls {

HintMark::HintMark(int size, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(size, size);
    hide();
}

void HintMark::SetHint(const QString& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    setToolTip(hint);
    setAccessibleName(hint);  // also tells assistive technology that the name changed
    setVisible(!hint.isEmpty());
}

}  // namespace lumero::controls
