#pragma once
// What assistive technology (a screen reader, through the desktop's accessibility
// bus) hears of the window: the window is a frame named after the program, each
// input box is named with its caption and unit and labelled by its caption, each
// result text by what it shows, the links and spinners can be operated, and the
// supply/return toggle says which pipe it has set.
//
// A control learns what it is to the window from whoever made it: the form and
// the rows tell each control its role (and, where its words are their own, who
// speaks for it) right when they make it. Nothing here knows the form.
//
// Qt builds the accessible objects only when assistive technology asks for them,
// so nothing here costs anything while none is listening.

#include <QString>

class QWidget;

namespace lumero {

// What a control is to the window. A control of no role of these is heard as
// its kind alone (a box, a link, a mark, a button).
enum class AccessibleRole { Other, Window, Spinner, Result, Handle, FlowToggle };

// Words a control's maker gives it, for a control whose name or description is
// more than its own text: a spinner named after its box, a result with the
// marks beside it, the toggle with the pipe it has set.
class SpokenWords {
public:
    virtual QString spokenName() const = 0;
    virtual QString spokenDescription() const { return {}; }

protected:
    ~SpokenWords() = default;
};

// Lets Qt describe the window's own controls with the interfaces of this room.
// Must run before the first control is created: Qt keeps an object's interface
// once made.
void installAccessibleInterfaces();

// Tells `control` its role, and who speaks for it where its words are not its
// own text. The speaker must outlive the control or be taken back with
// forgetSpokenWords() before it goes.
void setAccessibleRole(QWidget* control, AccessibleRole role, const SpokenWords* words = nullptr);
void forgetSpokenWords(QWidget* control);

// Makes `control` a line of the window's reading order: the window is read line
// by line from the top, each control on the line nearest its vertical centre.
void markReadingLine(QWidget* control);

// Makes `control` heard right after `before` in the reading order, wherever it
// stands: a text that belongs to another, such as a warning under the
// deviation that belongs to its verdict mark.
void readAfter(QWidget* control, QWidget* before);

}  // namespace lumero
