#pragma once
// Sets one or more colour roles of a control's palette, as the controls'
// colour properties do.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace lumero::controls {

inline void setPaletteColour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
    QPalette p = widget.palette();
    for (const QPalette::ColorRole role : roles) p.setColor(role, colour);
    widget.setPalette(p);
}

}  // namespace lumero::controls
