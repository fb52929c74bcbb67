#pragma once
// Telling assistive technology (a screen reader, through the desktop's
// accessibility bus) that what a control says of itself has changed. Nothing is
// sent while none is listening.

class QObject;

namespace lumero {

// What `object` is called has changed.
void announceNameChange(QObject* object);

// The description of `object` has changed.
void announceDescriptionChange(QObject* object);

}  // namespace lumero
