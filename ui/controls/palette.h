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

// Lets the control be drawn from its palette, as the window's colours need. The
// native Windows styles draw push buttons, line edits and arrows from the
// system's theme, whatever the palette says; there the control takes the Fusion
// style, which the Linux desktop draws it in by default. Elsewhere the
// application's style stays.
void drawFromPalette(QWidget& widget);

}  // namespace lumero::controls
