#pragma once
// What assistive technology (a screen reader, through the desktop's accessibility
// bus) hears of the window: the window is a frame named after the program, each
// input box is named with its caption and unit and labelled by its caption, each
// result text by what it shows, the links and spinners can be operated, and the
// supply/return toggle says which pipe it has set.
//
// Qt builds the accessible objects only when assistive technology asks for them,
// so nothing here costs anything while none is listening.

class QObject;

namespace lumero {

// Lets Qt describe the window's own controls with the interfaces below. Must run
// before the first control is created: Qt keeps an object's interface once made.
void installAccessibleInterfaces();

// Tells assistive technology that what `object` is called has changed.
void announceNameChange(QObject* object);

// Tells assistive technology that the description of `object` has changed.
void announceDescriptionChange(QObject* object);

}  // namespace lumero
