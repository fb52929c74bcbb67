#pragma once
// An input row of the window: the caption, the box, the spinner over the box's
// right end and the unit, all made from one row of kInputFields. The row owns
// what happens in it: the key filter, the clamp into the range, the steps of
// the spinner and of the keyboard's Up and Down, the hover colours, and the
// box's accessible name. Its controls are the form's named members, and its
// events reach the form's named handlers, which hand them back to the row.
// A row keeps no state of its own, so one is made wherever it is needed.

#include <QChar>
#include <QString>

#include "ui/input_fields.h"

namespace lumero {

class InputRow {
public:
    InputRow(TForm1& form, const InputField& field) : form_(form), f_(field) {}
    InputRow(TForm1& form, Input id) : InputRow(form, inputField(id)) {}

    // The row's parts, each made when the form's creation order comes to it.
    void makeBox();
    void makeCaption();
    void makeUnit();
    void makeSpinner();
    // Once the layout stands: the handlers of the box and the spinner.
    void wire();
    // The box's accessible name, and the caption as the box's label.
    void label();

    // "Ts =": the quantity and "=".
    static QString captionText(const InputField& field);

    // The box's new text: clamped into the range, then the calculation. A clamp
    // writes the box, which runs this again, nested, on the bound's text: a
    // clamped change therefore recalculates twice.
    void change();
    // Digits and the comma pass, a point enters as a comma, backspace passes;
    // every other character is dropped.
    static void filterKey(QChar& key);
    // The pointer over the box: its spinner shown, the box black.
    void hover();
    // The pointer on the bare window: the spinner hidden, the box in its ground.
    void rest();
    // One request of the spinner, in the direction of its position.
    void spinnerChanging();
    // The spinner released: the hold counter stopped, the spinner at rest.
    void spinnerReleased();
    // Up and Down, plain or on the keypad, step the box as a short click on the
    // spinner's arrow does; the key is taken (set to 0). Other keys pass.
    void keyDown(int& key, Qt::KeyboardModifiers shift);

private:
    void stepRequest(int direction, Extended step);
    void keyStep(int direction);

    TForm1& form_;
    const InputField& f_;
};

}  // namespace lumero
