#include "ui/input_row.h"

#include <utility>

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

QString numberText(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

InputRow::~InputRow() {
    if (spinner_ != nullptr) forgetSpokenWords(spinner_);
}

// ---------------------------------------------------------------------------
// Making the row

controls::EditBox* InputRow::makeBox(QWidget* form) {
    box_ = layout::make<controls::EditBox>(form, f_->boxName);
    box_->setGeometry(f_->place);
    box_->setFont(layout::font(layout::Face::SansSerif, 11, false));
    box_->SetColor(layout::layoutColour(f_->colour));
    box_->SetFontColor(layout::layoutColour(layout::kYellowish));
    box_->setText(QString::fromUtf8(f_->text));
    markReadingLine(box_);
    return box_;
}

QString InputRow::captionText(const InputField& field) {
    return QString::fromUtf8(field.quantity) + QStringLiteral(" =");
}

controls::StaticText* InputRow::makeCaption(QWidget* form) {
    caption_ =
        layout::makeText(form, f_->captionName, f_->captionPlace, captionText(*f_), f_->colour, layout::kYellow, 13);
    return caption_;
}

controls::StaticText* InputRow::makeUnit(QWidget* form) {
    unit_ = layout::makeText(form, f_->unitName, f_->unitPlace, QString::fromUtf8(f_->unitText), f_->colour,
                             layout::kYellowish, 13);
    return unit_;
}

controls::UpDown* InputRow::makeSpinner(QWidget* form) {
    spinner_ = layout::make<controls::UpDown>(form, f_->spinnerName);
    spinner_->setGeometry(f_->spinnerAt.x(), f_->spinnerAt.y(), 16, 17);
    setAccessibleRole(spinner_, AccessibleRole::Spinner, this);
    return spinner_;
}

void InputRow::wire() {
    box_->OnChange = [this](QObject*) { change(); };
    box_->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers shift) { keyDown(key, shift); };
    box_->OnKeyPress = [](QObject*, QChar& key) { filterKey(key); };
    box_->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int, int) { hover(); };
    spinner_->OnChanging = [this](QObject*, bool&) { spinnerChanging(); };
    spinner_->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { spinnerPressed(); };
    spinner_->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { spinnerReleased(); };
}

void InputRow::label() {
    box_->setAccessibleName(QString::fromUtf8(f_->accessibleName));
    caption_->setBuddy(box_);
}

void InputRow::setField(const InputField& field) {
    f_ = &field;
    caption_->SetCaption(captionText(field));
    unit_->setGeometry(field.unitPlace);
    unit_->SetCaption(QString::fromUtf8(field.unitText));
    box_->setAccessibleName(QString::fromUtf8(field.accessibleName));
}

void InputRow::restoreText(const QString& text) {
    const auto handler = std::exchange(box_->OnChange, nullptr);
    box_->setText(text);
    box_->OnChange = handler;
}

QString InputRow::spokenName() const { return QString::fromUtf8(f_->quantity) + QStringLiteral(" üles/alla"); }

QString InputRow::copyLine() const { return caption_->text() + u' ' + box_->text() + u' ' + unit_->text(); }

// ---------------------------------------------------------------------------
// What happens in the row

void InputRow::change() {
    if (box_->text().isEmpty()) return;
    if (readBox(box_) < f_->lower) box_->setText(QString::fromUtf8(f_->lowerText));
    if (readBox(box_) > f_->upper) box_->setText(QString::fromUtf8(f_->upperText));
    port_.calculate();
}

void InputRow::filterKey(QChar& key) {
    const char16_t c = key.unicode();
    if (c == u'\b' || (c >= u'0' && c <= u'9') || c == u',') return;
    key = c == u'.' ? QChar(u',') : QChar(0);
}

void InputRow::hover() {
    spinner_->show();
    box_->SetColor(Qt::black);
}

void InputRow::rest() {
    spinner_->hide();
    box_->SetColor(layout::layoutColour(f_->colour));
}

// One step request: steps the value last read from the box by `step` in the
// given direction (none for 0), rewrites the box in its pattern with the value
// the nested recalculation read back, and recalculates.
void InputRow::stepRequest(int direction, Extended step) {
    if (direction != 0) box_->setText(numberText(FloatToStr(stepped(port_.calculated(f_->id), direction, step))));
    box_->setText(numberText(FormatFloat(f_->pattern, port_.calculated(f_->id))));
    port_.calculate();
}

void InputRow::spinnerChanging() {
    // The hold counter is read once: the step holds for the whole request.
    const Extended step = stepSize(f_->stepping, port_.holdCounter().Tag);
    const int position = spinner_->Position();
    stepRequest(position < 0 ? -1 : position > 0 ? +1 : 0, step);
}

void InputRow::spinnerPressed() {
    controls::Timer& counter = port_.holdCounter();
    counter.Tag = 0;
    counter.SetEnabled(true);
}

void InputRow::spinnerReleased() {
    port_.holdCounter().SetEnabled(false);
    spinner_->SetPosition(0);
}

// The two requests of a short click on the arrow, each its own event as at the
// press and the release. The first finds the spinner at rest and only rewrites
// the box in its pattern; the second makes one base step. When the first fails
// the click's spinner keeps its rest position and the release asks nothing: so
// here too the step is not made. The hold counter and the spinner are left as
// they are.
void InputRow::keyStep(int direction) {
    const Extended step = f_->stepping.base;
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
