// The steam marks: what the calculation found of each state's phase, shown
// beside the results that rest on it, with a hint that names the boiling
// temperature at the state's pressure.

#include <QStringList>

#include "calc/number_text.h"
#include "ui/accessibility.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"
#include "ui/input_fields.h"

namespace lumero {

namespace {

// "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar": steam, the state's
// temperature (named as beside its box) above the boiling temperature at its
// pressure. The boiling temperature is cut, not rounded, to two decimals, so
// the figure is never at or above the temperature called above it and lies
// within 0,01 °C of the line. The pressure is written as its box shows it
// ("4,0" after a step), as the copied check writes it.
QString steamHint(const TForm1& form, Side side, const Phase& phase) {
    const bool supply = side == Side::Supply;
    const InputField& t = inputField(supply ? Input::T1sis : Input::T2sis);
    const InputField& p = inputField(supply ? Input::P1sis : Input::P2sis);
    return QStringLiteral("Aur: ") + QString::fromUtf8(t.quantity) + QStringLiteral(" on üle keemistemperatuuri ") +
           QString::fromStdString(FormatFloatDown("0.00", phase.boiling)) + QStringLiteral(" °C rõhul ") +
           (form.*p.box)->text().trimmed() + QStringLiteral(" bar");
}

// Gives the mark its hint; when that changes, the results beside it tell
// assistive technology that what they say of themselves has changed. Returns
// whether it changed.
bool mark(TForm1& form, controls::WarningMark* TForm1::*steamMark, const QString& hint) {
    controls::WarningMark* m = form.*steamMark;
    if (m->Hint() == hint) return false;
    m->SetHint(hint);
    for (const ResultText& r : kResultTexts)
        if (r.steamMark == steamMark) announceDescriptionChange(form.*r.text);
    return true;
}

}  // namespace

void TForm1::setStatePhase(Side side, const Phase& phase) {
    const QString hint = phase.steam ? steamHint(*this, side, phase) : QString();
    mark(*this, side == Side::Supply ? &TForm1::SteamS : &TForm1::SteamR, hint);
}

// One line for each state that is steam. The end of a complete calculation:
// the verdict follows its figures, and where the steam warning has already
// told of a change of the deviation's description, it is told once.
void TForm1::setBalancePhases(const Phase& supply, const Phase& ret) {
    QStringList lines;
    if (supply.steam) lines << steamHint(*this, Side::Supply, supply);
    if (ret.steam) lines << steamHint(*this, Side::Return, ret);
    const bool told = mark(*this, &TForm1::SteamQe, lines.join(QLatin1Char('\n')));
    checked_ = checkFigures(calc_);
    showVerdict(!told);
}

}  // namespace lumero
