#pragma once
// The window's layout: its size, its colours and its faces, named once here.
// Colours are given as the 0x00BBGGRR numbers the layout is drawn with.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace lumero::controls {
class StaticText;
}

namespace lumero::layout {

inline constexpr int kWidth = 550;
inline constexpr int kHeight = 210;

// The ground of each row of the window, from the supply temperature at the top
// to the return pressure at the bottom, and of the maker's texts on the right.
inline constexpr int kSupplyTemperatureRow = 2097368;  // (216, 0, 32)
inline constexpr int kSupplyPressureRow = 3670216;     // (200, 0, 56)
inline constexpr int kFlowRow = 5767328;               // (160, 0, 88)
inline constexpr int kPowerRow = 7864456;              // (136, 0, 120)
inline constexpr int kReturnTemperatureRow = 9961576;  // (104, 0, 152)
inline constexpr int kReturnPressureRow = 11534416;    // (80, 0, 176)
inline constexpr int kMakerRow = 6815896;              // (152, 0, 104)

// The colours of the texts.
inline constexpr int kYellowish = 9502719;     // (255, 255, 144): values and units
inline constexpr int kYellow = 65535;          // (255, 255, 0): names of the quantities
inline constexpr int k3DDarkShadow = 4210752;  // (64, 64, 64): the toggle's caption

// The exit button's face: dark enough for its yellowish caption to read (a
// contrast of about 15 : 1), and darker than the window around it.
inline constexpr int kExitFace = 4194368;  // (64, 0, 64)

// The form's own ground, seen where no control lies.
inline constexpr int kGray = 8421504;  // (128, 128, 128)

// A colour given as the 0x00BBGGRR number the layout uses.
inline QColor layoutColour(int value) { return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff); }

// On Linux the layout's faces are rarely installed; each maps to a close
// installed one (the package depends on all three). One family per face: a face
// that is missing after all is replaced by the font configuration's own
// substitute, and no font pays for a search of fallback families while the
// window is built. On Windows the faces are the layout's own, "MS Sans Serif",
// "Century Gothic" and "Courier New", with the Linux faces standing in where
// one is missing.
enum class Face { SansSerif, Gothic, Courier };

// A face at a character height in pixels.
QFont font(Face face, int pixels, bool bold);

// A new component of the form, answering to its name in the layout.
template <class Component>
Component* make(QWidget* form, const char* name) {
    auto* component = new Component(form);
    component->setObjectName(QString::fromLatin1(name));
    return component;
}

// A text of the form in a bold face, on the given ground and in the given ink.
controls::StaticText* makeText(QWidget* form, const char* name, QRect place, const QString& caption, int colour,
                               int fontColour, int pixels, Face face = Face::SansSerif);

}  // namespace lumero::layout
