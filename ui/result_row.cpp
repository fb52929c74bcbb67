#include "ui/result_row.h"

#include <QFontMetrics>

#include <algorithm>

#include "calc/number_text.h"
#include "ui/announce.h"
#include "ui/controls/static_text.h"
#include "ui/controls/warning_mark.h"
#include "ui/layout.h"

namespace lumero {

namespace {

// The room between the deviation's caption and the verdict mark.
constexpr int kVerdictGap = 4;

// The smallest face a caption is written in to keep to its room: the size of
// the window's smallest texts.
constexpr int kSmallestPixels = 11;

}  // namespace

ResultRow::~ResultRow() {
    if (text_ != nullptr) forgetSpokenWords(text_);
}

controls::StaticText* ResultRow::make(QWidget* form) {
    text_ = layout::makeText(form, f_->name, f_->place, QString::fromUtf8(f_->placeholder), f_->colour,
                             layout::kYellowish, f_->pixels);
    setAccessibleRole(text_, AccessibleRole::Result, this);
    return text_;
}

void ResultRow::attachMarks(controls::WarningMark* steam, controls::VerdictMark* verdict) {
    steam_ = steam;
    verdict_ = verdict;
}

void ResultRow::setCaption(std::string_view caption) {
    text_->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    fitCaption();
}

void ResultRow::fitCaption() {
    const int room = f_->roomEnd - f_->place.x() - (verdict_ != nullptr ? kVerdictGap + verdict_->width() : 0);
    const int shown = text_->font().pixelSize();
    if (shown == f_->pixels && text_->width() <= room) return;
    QFont face = text_->font();
    int pixels = f_->pixels;
    for (; pixels > kSmallestPixels; --pixels) {
        face.setPixelSize(pixels);
        const QFontMetrics measure(face);
        const QRect ink = measure.boundingRect(text_->text());
        if (std::max(measure.horizontalAdvance(text_->text()), ink.x() + ink.width()) <= room) break;
    }
    face.setPixelSize(pixels);
    if (pixels != shown) text_->setFont(face);  // the text sizes itself to the face
    face.setPixelSize(f_->pixels);
    text_->move(f_->place.x(), f_->place.y() + (QFontMetrics(face).height() - text_->height()) / 2);
}

// The boiling temperature is cut, not rounded, to two decimals, so the figure
// is never at or above the temperature called above it and lies within 0,01 °C
// of the line. The pressure is written as its box shows it ("4,0" after a
// step), as the copied check writes it.
QString ResultRow::steamWarning(const char* quantity, const Phase& phase, const QString& pressure) {
    return QStringLiteral("Aur: ") + QString::fromUtf8(quantity) + QStringLiteral(" on üle keemistemperatuuri ") +
           QString::fromStdString(FormatFloatDown("0.00", phase.boiling)) + QStringLiteral(" °C rõhul ") +
           pressure.trimmed() + QStringLiteral(" bar");
}

// Rows that rest on the same states share a mark: the first to be told sets
// its hint, and each announces its own description.
void ResultRow::setSteamWarning(const QString& warning) {
    if (steam_->Hint() != warning) steam_->SetHint(warning);
    if (warning == steamHeard_) return;
    steamHeard_ = warning;
    announceDescriptionChange(text_);
    toldBySteam_ = true;
}

void ResultRow::setVerdict(controls::VerdictMark::Sign sign, const QString& words) {
    const bool told = toldBySteam_;
    toldBySteam_ = false;
    if (verdict_ == nullptr) return;
    // The caption sizes itself to its text: the mark follows its right edge,
    // level with its middle.
    const QRect caption = text_->geometry();
    verdict_->move(caption.right() + 1 + kVerdictGap, caption.top() + (caption.height() - verdict_->height()) / 2);
    const QString before = verdictLine();
    verdict_->SetVerdict(sign, words);
    if (verdictLine() != before && !told) announceDescriptionChange(text_);
}

void ResultRow::setNote(const QString& note, const QString& advice) {
    if (note == note_ && advice == advice_) return;
    note_ = note;
    advice_ = advice;
    showHint();
}

void ResultRow::setFormulationWords(const QString& words) {
    if (words == formulationWords_) return;
    formulationWords_ = words;
    showHint();
    announceDescriptionChange(text_);
}

void ResultRow::showHint() {
    QStringList lines;
    for (const QString* line : {&note_, &advice_, &formulationWords_})
        if (!line->isEmpty()) lines << *line;
    text_->setToolTip(lines.join(QLatin1Char('\n')));
}

// The door to the meter data is no verdict: its hint is the mark's own.
QString ResultRow::verdictLine() const {
    if (verdict_ == nullptr || verdict_->sign() == controls::VerdictMark::Sign::Door) return {};
    return verdict_->Hint();
}

QStringList ResultRow::steamLines() const {
    const QString& hint = steam_->Hint();
    return hint.isEmpty() ? QStringList() : hint.split(u'\n');
}

QString ResultRow::spokenName() const {
    if (f_->spokenName == nullptr) return text_->text();
    return QString::fromUtf8(f_->spokenName) + QStringLiteral(" = ") + text_->text();
}

QString ResultRow::spokenDescription() const {
    QStringList lines;
    if (!note_.isEmpty()) lines << note_;
    if (!advice_.isEmpty()) lines << advice_;
    if (!formulationWords_.isEmpty()) lines << formulationWords_;
    if (const QString verdict = verdictLine(); !verdict.isEmpty()) lines << verdict;
    if (const QString& steam = steam_->Hint(); !steam.isEmpty()) lines << steam;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lumero
