// The input boxes: key filter, range clamps, hover, and the spinners whose step
// grows the longer an arrow is held.

#include <QString>

#include "calc/number_text.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/form1.h"
#include "ui/input_fields.h"
#include "ui/reading.h"

namespace lumero {

namespace {

Extended readBox(const controls::EditBox* box) {
    return reading([box] { return StrToFloat(box->text().toStdString()); });
}

// Digits and the comma pass, a point enters as a comma, backspace passes;
// every other character is dropped.
void filterKey(QChar& key) {
    const char16_t c = key.unicode();
    if (c == u'\b' || (c >= u'0' && c <= u'9') || c == u',') return;
    key = c == u'.' ? QChar(u',') : QChar(0);
}

// Clamps the box into its range and recalculates. A clamp writes the box, which
// runs this handler again, nested, on the bound's text: a clamped change
// therefore recalculates twice.
void inputChange(TForm1& form, Input field) {
    const InputField& f = inputField(field);
    controls::EditBox* box = form.*f.box;
    if (box->text().isEmpty()) return;
    if (readBox(box) < f.lower) box->setText(QString::fromUtf8(f.lowerText));
    if (readBox(box) > f.upper) box->setText(QString::fromUtf8(f.upperText));
    form.Arvutus();
}

// One step request: steps the value last read from the box by `step` in the
// given direction (none for 0), rewrites the box in its pattern with the value
// the nested recalculation read back, and recalculates.
void stepRequest(TForm1& form, Input field, int direction, Extended step) {
    const InputField& f = inputField(field);
    HeatBalance& calc = form.state();
    controls::EditBox* box = form.*f.box;
    if (direction < 0) box->setText(QString::fromStdString(FloatToStr(calc.*f.value - step)));
    if (direction > 0) box->setText(QString::fromStdString(FloatToStr(calc.*f.value + step)));
    box->setText(QString::fromStdString(FormatFloat(f.pattern, calc.*f.value)));
    form.Arvutus();
}

// One request of a spinner, in the direction of its position (none at rest).
void spinnerChanging(TForm1& form, Input field) {
    const InputField& f = inputField(field);
    const int n = form.Timer1->Tag;  // read once: the step holds for the whole request
    const Extended step = n <= 2 ? f.baseStep : static_cast<Extended>(n) / f.divisor;
    const int position = (form.*f.spinner)->Position();
    stepRequest(form, field, position < 0 ? -1 : position > 0 ? +1 : 0, step);
}

// Up or Down: the two requests of a short click on the arrow, each its own
// event as at the press and the release. The first finds the spinner at rest
// and only rewrites the box in its pattern; the second makes one base step.
// When the first fails the click's spinner keeps its rest position and the
// release asks nothing: so here too the step is not made. The hold counter and
// the spinner are left as they are.
void keyStep(TForm1& form, Input field, int direction) {
    const Extended step = inputField(field).baseStep;
    bool rewritten = false;
    controls::guarded([&] {
        stepRequest(form, field, 0, step);
        rewritten = true;
    });
    if (rewritten) controls::guarded([&] { stepRequest(form, field, direction, step); });
}

void hoverInput(TForm1& form, Input field) {
    const InputField& f = inputField(field);
    (form.*f.spinner)->show();
    (form.*f.box)->SetColor(Qt::black);
}

void spinnerMouseUp(TForm1& form, Input field) {
    form.Timer1->SetEnabled(false);
    (form.*inputField(field).spinner)->SetPosition(0);
}

}  // namespace

void TForm1::T1sisChange(QObject*) { inputChange(*this, Input::T1sis); }
void TForm1::P1sisChange(QObject*) { inputChange(*this, Input::P1sis); }
void TForm1::T2sisChange(QObject*) { inputChange(*this, Input::T2sis); }
void TForm1::P2sisChange(QObject*) { inputChange(*this, Input::P2sis); }
void TForm1::GsisChange(QObject*) { inputChange(*this, Input::Gsis); }
void TForm1::QsisChange(QObject*) { inputChange(*this, Input::Qsis); }

void TForm1::T1sisKeyPress(QObject*, QChar& Key) { filterKey(Key); }
void TForm1::P1sisKeyPress(QObject*, QChar& Key) { filterKey(Key); }
void TForm1::T2sisKeyPress(QObject*, QChar& Key) { filterKey(Key); }
void TForm1::P2sisKeyPress(QObject*, QChar& Key) { filterKey(Key); }
void TForm1::GsisKeyPress(QObject*, QChar& Key) { filterKey(Key); }
void TForm1::QsisKeyPress(QObject*, QChar& Key) { filterKey(Key); }

void TForm1::T1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { hoverInput(*this, Input::T1sis); }
void TForm1::P1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { hoverInput(*this, Input::P1sis); }
void TForm1::T2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { hoverInput(*this, Input::T2sis); }
void TForm1::P2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { hoverInput(*this, Input::P2sis); }
void TForm1::GsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { hoverInput(*this, Input::Gsis); }
void TForm1::QsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { hoverInput(*this, Input::Qsis); }

// The pointer on the bare window: every spinner hidden, every box at rest.
void TForm1::FormMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    for (const InputField& f : kInputFields) {
        (this->*f.spinner)->hide();
        (this->*f.box)->SetColor(layout::layoutColour(f.colour));
    }
}

void TForm1::T1MChanging(QObject*, bool&) { spinnerChanging(*this, Input::T1sis); }
void TForm1::P1MChanging(QObject*, bool&) { spinnerChanging(*this, Input::P1sis); }
void TForm1::T2MChanging(QObject*, bool&) { spinnerChanging(*this, Input::T2sis); }
void TForm1::P2MChanging(QObject*, bool&) { spinnerChanging(*this, Input::P2sis); }
void TForm1::GMChanging(QObject*, bool&) { spinnerChanging(*this, Input::Gsis); }
void TForm1::QMChanging(QObject*, bool&) { spinnerChanging(*this, Input::Qsis); }

// A press on any spinner, with any button, restarts the hold counter.
void TForm1::T1MMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Timer1->Tag = 0;
    Timer1->SetEnabled(true);
}

void TForm1::T1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    spinnerMouseUp(*this, Input::T1sis);
}
void TForm1::P1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    spinnerMouseUp(*this, Input::P1sis);
}
void TForm1::T2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    spinnerMouseUp(*this, Input::T2sis);
}
void TForm1::P2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    spinnerMouseUp(*this, Input::P2sis);
}
void TForm1::GMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    spinnerMouseUp(*this, Input::Gsis);
}
void TForm1::QMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    spinnerMouseUp(*this, Input::Qsis);
}

// Up and Down, plain or on the keypad; a held key steps once per repeat.
void TForm1::InputKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    if (Key != Qt::Key_Up && Key != Qt::Key_Down) return;
    if ((Shift & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    for (const InputField& f : kInputFields) {
        if (Sender != this->*f.box) continue;
        const int direction = Key == Qt::Key_Up ? +1 : -1;
        Key = 0;
        keyStep(*this, f.id, direction);
        return;
    }
}

// The hold counter, in 100 ms ticks.
void TForm1::Timer1Timer(QObject*) { ++Timer1->Tag; }

}  // namespace lumero
