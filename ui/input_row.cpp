#include "ui/input_row.h"

#include "calc/number_text.h"
#include "calc/step.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/layout.h"
#include "ui/reading.h"

namespace lumero {

namespace {

Extended readBox(const controls::EditBox* box) {
    return reading([box] { return StrToFloat(box->text().toStdString()); });
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------
// Making the row

void InputRow::makeBox() {
    auto* box = layout::make<controls::EditBox>(&form_, f_.boxName);
    box->setGeometry(f_.place);
    box->setFont(layout::font(layout::Face::SansSerif, 11, false));
    box->SetColor(layout::layoutColour(f_.colour));
    box->SetFontColor(layout::layoutColour(layout::kYellowish));
    box->setText(QString::fromUtf8(f_.text));
    form_.*f_.box = box;
}

QString InputRow::captionText(const InputField& field) {
    return QString::fromUtf8(field.quantity) + QStringLiteral(" =");
}

void InputRow::makeCaption() {
    form_.*f_.caption =
        layout::makeText(&form_, f_.captionName, f_.captionPlace, captionText(f_), f_.colour, layout::kYellow, 13);
}

void InputRow::makeUnit() {
    form_.*f_.unit = layout::makeText(&form_, f_.unitName, f_.unitPlace, QString::fromUtf8(f_.unitText), f_.colour,
                                      layout::kYellowish, 13);
}

void InputRow::makeSpinner() {
    auto* spinner = layout::make<controls::UpDown>(&form_, f_.spinnerName);
    spinner->setGeometry(f_.spinnerAt.x(), f_.spinnerAt.y(), 16, 17);
    form_.*f_.spinner = spinner;
}

void InputRow::wire() {
    TForm1* form = &form_;
    controls::EditBox* box = form->*f_.box;
    box->OnChange = [form, h = f_.change](QObject* s) { (form->*h)(s); };
    box->OnKeyDown = [form](QObject* s, int& key, Qt::KeyboardModifiers shift) { form->InputKeyDown(s, key, shift); };
    box->OnKeyPress = [form, h = f_.keyPress](QObject* s, QChar& k) { (form->*h)(s, k); };
    box->OnMouseMove = [form, h = f_.mouseMove](QObject* s, Qt::KeyboardModifiers sh, int x, int y) {
        (form->*h)(s, sh, x, y);
    };
    controls::UpDown* spinner = form->*f_.spinner;
    spinner->OnChanging = [form, h = f_.changing](QObject* s, bool& allow) { (form->*h)(s, allow); };
    // The press on any of the six has one handler.
    spinner->OnMouseDown = [form](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        form->T1MMouseDown(s, b, sh, x, y);
    };
    spinner->OnMouseUp = [form, h = f_.mouseUp](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        (form->*h)(s, b, sh, x, y);
    };
}

void InputRow::label() {
    controls::EditBox* box = form_.*f_.box;
    box->setAccessibleName(QString::fromUtf8(f_.accessibleName));
    (form_.*f_.caption)->setBuddy(box);
}

// ---------------------------------------------------------------------------
// What happens in the row

void InputRow::change() {
    controls::EditBox* box = form_.*f_.box;
    if (box->text().isEmpty()) return;
    if (readBox(box) < f_.lower) box->setText(QString::fromUtf8(f_.lowerText));
    if (readBox(box) > f_.upper) box->setText(QString::fromUtf8(f_.upperText));
    form_.Arvutus();
}

void InputRow::filterKey(QChar& key) {
    const char16_t c = key.unicode();
    if (c == u'\b' || (c >= u'0' && c <= u'9') || c == u',') return;
    key = c == u'.' ? QChar(u',') : QChar(0);
}

void InputRow::hover() {
    (form_.*f_.spinner)->show();
    (form_.*f_.box)->SetColor(Qt::black);
}

void InputRow::rest() {
    (form_.*f_.spinner)->hide();
    (form_.*f_.box)->SetColor(layout::layoutColour(f_.colour));
}

// One step request: steps the value last read from the box by `step` in the
// given direction (none for 0), rewrites the box in its pattern with the value
// the nested recalculation read back, and recalculates.
void InputRow::stepRequest(int direction, Extended step) {
    const HeatBalance& calc = form_.state();
    controls::EditBox* box = form_.*f_.box;
    if (direction != 0) box->setText(text(FloatToStr(stepped(calc.*f_.value, direction, step))));
    box->setText(text(FormatFloat(f_.pattern, calc.*f_.value)));
    form_.Arvutus();
}

void InputRow::spinnerChanging() {
    // The hold counter is read once: the step holds for the whole request.
    const Extended step = stepSize(f_.stepping, form_.Timer1->Tag);
    const int position = (form_.*f_.spinner)->Position();
    stepRequest(position < 0 ? -1 : position > 0 ? +1 : 0, step);
}

void InputRow::spinnerReleased() {
    form_.Timer1->SetEnabled(false);
    (form_.*f_.spinner)->SetPosition(0);
}

// The two requests of a short click on the arrow, each its own event as at the
// press and the release. The first finds the spinner at rest and only rewrites
// the box in its pattern; the second makes one base step. When the first fails
// the click's spinner keeps its rest position and the release asks nothing: so
// here too the step is not made. The hold counter and the spinner are left as
// they are.
void InputRow::keyStep(int direction) {
    const Extended step = f_.stepping.base;
    bool rewritten = false;
    controls::guarded([&] {
        stepRequest(0, step);
        rewritten = true;
    });
    if (rewritten) controls::guarded([&] { stepRequest(direction, step); });
}

void InputRow::keyDown(int& key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    if ((shift & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    const int direction = key == Qt::Key_Up ? +1 : -1;
    key = 0;
    keyStep(direction);
}

}  // namespace lumero
