#pragma once
// A result row of the window: one result text, made from one row of
// its check kind and kept for the window's life, with the marks beside it: the
// steam mark of the states it rests on and, beside the deviation, the verdict
// mark. The row writes its caption, shows the marks' hints and announces the
// changes of what it says, gives its lines of the copied check, and is what a
// screen reader hears of it.

#include <QString>
#include <QStringList>
#include <string_view>

#include "calc/heat_balance.h"
#include "ui/accessibility.h"
#include "ui/check_kinds.h"
#include "ui/controls/verdict_mark.h"

class QWidget;

namespace lumero {

namespace controls {
class StaticText;
class WarningMark;
}  // namespace controls

class ResultRow : private SpokenWords {
public:
    explicit ResultRow(const ResultText& field) : f_(&field) {}
    ~ResultRow();
    ResultRow(const ResultRow&) = delete;
    ResultRow& operator=(const ResultRow&) = delete;

    // The text, on the form when its creation order comes to it; its caption is
    // the layout's until the first calculation.
    controls::StaticText* make(QWidget* form);
    // The marks beside it, made by the form: the steam mark of the states it
    // rests on, and the verdict mark where one stands beside it (else null).
    void attachMarks(controls::WarningMark* steam, controls::VerdictMark* verdict);

    const ResultText& field() const { return *f_; }
    // Another kind's row for the same text: its caption's words from the next
    // calculation on.
    void setField(const ResultText& field) { f_ = &field; }
    controls::StaticText* text() const { return text_; }

    // The calculation's caption (UTF-8), written smaller where it is longer
    // than its room.
    void setCaption(std::string_view caption);

    // The steam warning of the states it rests on, empty while none is steam.
    // A change is announced as a change of the row's description.
    void setSteamWarning(const QString& warning);
    // "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar": steam, the
    // state's temperature (its quantity) above the boiling temperature at its
    // pressure (as its box shows it).
    static QString steamWarning(const char* quantity, const Phase& phase, const QString& pressure);

    // The verdict: its sign and words, or no mark for empty words. The mark
    // follows the right edge of the caption. A change is announced unless the
    // steam warning has told of a change of the description since the last
    // verdict: then it is told once.
    void setVerdict(controls::VerdictMark::Sign sign, const QString& words);

    // A note on the result, shown as its hint, heard with it and copied on a
    // line of its own; none for an empty one. Qe's is the heat coefficient k.
    // Advice is a line of the hint after the note, heard too, not copied.
    void setNote(const QString& note, const QString& advice = {});
    const QString& note() const { return note_; }

    // The words naming the formulation the result rests on, shown in its hint
    // after the note and heard after it; none (empty) for IFC-67, the start.
    // A change is announced as a change of the row's description.
    void setFormulationWords(const QString& words);

    // The lines of the copied check: the verdict beside it (none without one),
    // and the steam warnings, a line for each state.
    QString verdictLine() const;
    QStringList steamLines() const;

private:
    // "Hälve = 1,31" for a result that shows a bare number, else its caption.
    QString spokenName() const override;
    // What it says besides its caption, a line each: its note, the advice,
    // the formulation's words, the verdict, then the steam warning.
    QString spokenDescription() const override;
    // The caption's face in the largest whole pixel size, up to the row's own,
    // in which it and the verdict mark end in its room; its middle stays where
    // the full-size caption's is.
    void fitCaption();
    // The hint: the note, the advice and the formulation's words, a line each.
    void showHint();

    const ResultText* f_;
    controls::StaticText* text_ = nullptr;
    controls::WarningMark* steam_ = nullptr;
    controls::VerdictMark* verdict_ = nullptr;
    QString note_;
    QString advice_;
    QString formulationWords_;
    QString steamHeard_;        // the steam warning last announced
    bool toldBySteam_ = false;  // a change was announced by the steam warning since the last verdict
};

}  // namespace lumero
