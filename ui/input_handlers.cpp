// The form's named handlers of the input rows, each handing its event to the
// row it belongs to (ui/input_row.h); and the hold counter the spinners share.

#include "ui/controls/edit_box.h"
#include "ui/controls/timer.h"
#include "ui/form1.h"
#include "ui/input_row.h"

namespace lumero {

void TForm1::T1sisChange(QObject*) { InputRow(*this, Input::T1sis).change(); }
void TForm1::P1sisChange(QObject*) { InputRow(*this, Input::P1sis).change(); }
void TForm1::T2sisChange(QObject*) { InputRow(*this, Input::T2sis).change(); }
void TForm1::P2sisChange(QObject*) { InputRow(*this, Input::P2sis).change(); }
void TForm1::GsisChange(QObject*) { InputRow(*this, Input::Gsis).change(); }
void TForm1::QsisChange(QObject*) { InputRow(*this, Input::Qsis).change(); }

void TForm1::T1sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::P1sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::T2sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::P2sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::GsisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::QsisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }

void TForm1::T1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { InputRow(*this, Input::T1sis).hover(); }
void TForm1::P1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { InputRow(*this, Input::P1sis).hover(); }
void TForm1::T2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { InputRow(*this, Input::T2sis).hover(); }
void TForm1::P2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { InputRow(*this, Input::P2sis).hover(); }
void TForm1::GsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { InputRow(*this, Input::Gsis).hover(); }
void TForm1::QsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { InputRow(*this, Input::Qsis).hover(); }

// The pointer on the bare window: every spinner hidden, every box at rest.
void TForm1::FormMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    for (const InputField& f : kInputFields) InputRow(*this, f).rest();
}

void TForm1::T1MChanging(QObject*, bool&) { InputRow(*this, Input::T1sis).spinnerChanging(); }
void TForm1::P1MChanging(QObject*, bool&) { InputRow(*this, Input::P1sis).spinnerChanging(); }
void TForm1::T2MChanging(QObject*, bool&) { InputRow(*this, Input::T2sis).spinnerChanging(); }
void TForm1::P2MChanging(QObject*, bool&) { InputRow(*this, Input::P2sis).spinnerChanging(); }
void TForm1::GMChanging(QObject*, bool&) { InputRow(*this, Input::Gsis).spinnerChanging(); }
void TForm1::QMChanging(QObject*, bool&) { InputRow(*this, Input::Qsis).spinnerChanging(); }

// A press on any spinner, with any button, restarts the hold counter.
void TForm1::T1MMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Timer1->Tag = 0;
    Timer1->SetEnabled(true);
}

void TForm1::T1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    InputRow(*this, Input::T1sis).spinnerReleased();
}
void TForm1::P1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    InputRow(*this, Input::P1sis).spinnerReleased();
}
void TForm1::T2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    InputRow(*this, Input::T2sis).spinnerReleased();
}
void TForm1::P2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    InputRow(*this, Input::P2sis).spinnerReleased();
}
void TForm1::GMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    InputRow(*this, Input::Gsis).spinnerReleased();
}
void TForm1::QMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    InputRow(*this, Input::Qsis).spinnerReleased();
}

// Up and Down in a box, handed to the box's row.
void TForm1::InputKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    for (const InputField& f : kInputFields)
        if (Sender == this->*f.box) return InputRow(*this, f).keyDown(Key, Shift);
}

// The hold counter, in 100 ms ticks.
void TForm1::Timer1Timer(QObject*) { ++Timer1->Tag; }

}  // namespace lumero
