// The verdict beside the deviation: the meter's data, taken in "Arvesti
// andmed", and the mark that says whether the deviation shown lies within the
// meter's permitted error. The mark follows the figures of the last complete
// calculation, so a box that does not read leaves it describing the results
// shown beside it.

#include <QDialog>

#include "ui/accessibility.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"
#include "ui/verdict_text.h"

namespace lumero {

namespace {

// The room between the deviation's caption and the mark.
constexpr int kGap = 4;

}  // namespace

void TForm1::MeterDataClick(QObject*) {
    MeterDialog dialog(meter_, this);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        setMeterData(dialog.meterData());
    else if (result == MeterDialog::Removed)
        setMeterData(std::nullopt);
}

void TForm1::setMeterData(const std::optional<MeterData>& data) {
    meter_ = data;
    showVerdict();
}

void TForm1::showVerdict() {
    QString hint;
    auto sign = controls::VerdictMark::Sign::Neutral;
    if (meter_) {
        const Verdict verdict = judge(*meter_, checked_);
        hint = verdictText(*meter_, verdict);
        sign = verdictSign(verdict);
    }
    // The caption sizes itself to its text: the mark follows its right edge,
    // level with its middle.
    const QRect caption = ErrTXT->geometry();
    VerdictErr->move(caption.right() + 1 + kGap, caption.center().y() - VerdictErr->height() / 2);
    const bool changed = hint != VerdictErr->Hint();
    VerdictErr->SetVerdict(sign, hint);
    if (changed) announceDescriptionChange(ErrTXT);
}

}  // namespace lumero
