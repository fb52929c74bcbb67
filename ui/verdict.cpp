// The verdict beside the deviation: the meter's data, taken in "Arvesti
// andmed", and the mark that says whether the deviation shown lies within the
// meter's permitted error. The mark follows the figures of the last complete
// calculation, so a box that does not read leaves it describing the results
// shown beside it.

#include <QAction>
#include <QDialog>

#include "ui/accessibility.h"
#include "ui/controls/error_report.h"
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

// A window shortcut, as the copy's: it reaches the window before the focused
// box's key filter. Its menus are the copy's (check_copy.cpp).
void TForm1::wireMeterData() {
    EnterMeterData = new QAction(QStringLiteral("Arvesti andmed…"), this);
    EnterMeterData->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    EnterMeterData->setShortcutContext(Qt::WindowShortcut);
    EnterMeterData->setShortcutVisibleInContextMenu(true);
    connect(EnterMeterData, &QAction::triggered, this,
            [this] { controls::guarded([this] { MeterDataClick(EnterMeterData); }); });
    addAction(EnterMeterData);
}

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

void TForm1::showVerdict(bool announce) {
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
    VerdictErr->move(caption.right() + 1 + kGap, caption.top() + (caption.height() - VerdictErr->height()) / 2);
    const bool changed = hint != VerdictErr->Hint();
    VerdictErr->SetVerdict(sign, hint);
    if (changed && announce) announceDescriptionChange(ErrTXT);
}

}  // namespace lumero
