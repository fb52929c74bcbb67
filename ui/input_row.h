#pragma once
// An input row of the window: the caption, the box, the spinner over the box's
// right end and the unit, all made from one input row of its check kind and kept by the
// row for the window's life. The row owns what happens in it: the key filter,
// the clamp into the range, the steps of the spinner and of the keyboard's Up
// and Down, the hover colours, and what a screen reader hears of its box and
// spinner. The events of its box and spinner come straight to it; it talks
// back to the window only through its port.

#include <QChar>
#include <QString>

#include "ui/accessibility.h"
#include "ui/check_kinds.h"

class QWidget;

namespace lumero {

namespace controls {
class EditBox;
class StaticText;
class Timer;
class UpDown;
}  // namespace controls

// What an input row asks of the window it stands in.
class InputPort {
public:
    // The whole calculation, after a change of the row's value.
    virtual void calculate() = 0;
    // The value the calculation last read from a box.
    virtual Extended calculated(Input box) const = 0;
    // The hold counter the spinners share (in 100 ms ticks, in its Tag).
    virtual controls::Timer& holdCounter() = 0;

protected:
    ~InputPort() = default;
};

class InputRow : private SpokenWords {
public:
    InputRow(const InputField& field, InputPort& port) : f_(&field), port_(port) {}
    ~InputRow();
    InputRow(const InputRow&) = delete;
    InputRow& operator=(const InputRow&) = delete;

    // The row's parts, each made on the form when its creation order comes to
    // it; each returns what it made.
    controls::EditBox* makeBox(QWidget* form);
    controls::StaticText* makeCaption(QWidget* form);
    controls::StaticText* makeUnit(QWidget* form);
    controls::UpDown* makeSpinner(QWidget* form);
    // Once the layout stands: the box's and the spinner's events to the row.
    void wire();
    // The box's accessible name, and the caption as the box's label.
    void label();

    const InputField& field() const { return *f_; }
    // Another row for the same box (another kind's, or another unit's): its caption, unit and its place, range, steps
    // and accessible name from then on. The box's text is left as it is.
    void setField(const InputField& field);
    // Puts a kind's kept text back into the box, without the change handler:
    // the check recalculates once all its boxes are back.
    void restoreText(const QString& text);
    controls::EditBox* box() const { return box_; }
    controls::UpDown* spinner() const { return spinner_; }
    controls::StaticText* caption() const { return caption_; }
    controls::StaticText* unit() const { return unit_; }

    // "Ts =": the quantity and "=".
    static QString captionText(const InputField& field);
    // "Ts = 70 °C": the row as the copied check writes it.
    QString copyLine() const;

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
    // A press on the spinner, with any button: the hold counter restarts.
    void spinnerPressed();
    // The spinner released: the hold counter stopped, the spinner at rest.
    void spinnerReleased();
    // Up and Down, plain or on the keypad, step the box as a short click on the
    // spinner's arrow does; the key is taken (set to 0). Other keys pass.
    void keyDown(int& key, Qt::KeyboardModifiers shift);

private:
    void stepRequest(int direction, Extended step);
    void keyStep(int direction);
    // The spinner's name for a screen reader: "Ts üles/alla" (up/down).
    QString spokenName() const override;

    const InputField* f_;
    InputPort& port_;
    controls::EditBox* box_ = nullptr;
    controls::StaticText* caption_ = nullptr;
    controls::StaticText* unit_ = nullptr;
    controls::UpDown* spinner_ = nullptr;
};

}  // namespace lumero
