#include "ui/check_page.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "ui/accessibility.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/error_picture.h"
#include "ui/layout.h"
#include "ui/reading.h"
#include "ui/verdict_text.h"

namespace lumero {

namespace {

// A line edit lays out its still empty text once in the application's font
// while it is being made, before it takes its own. That font is no face of the
// window: loading it would cost a face and size, a font file and a search of
// the family's fallbacks before the window is shown. While the boxes are made
// the application's font is theirs, and afterwards what it was, so menus,
// hints and error boxes keep it.
class ApplicationFontWhile {
public:
    explicit ApplicationFontWhile(const QFont& font) : saved_(QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhile() { QGuiApplication::setFont(saved_); }
    ApplicationFontWhile(const ApplicationFontWhile&) = delete;
    ApplicationFontWhile& operator=(const ApplicationFontWhile&) = delete;

private:
    const QFont saved_;
};

// The verdict mark's hint while no meter data are given.
constexpr char kVerdictDoor[] = "Otsuse annavad „Arvesti andmed…“: klõpsa siin või vajuta Ctrl+Shift+A";

// Qe's hint where a heat meter has the return warmer than the supply.
constexpr char kCoolingAdvice[] = "Ts on alla Tr: jahutusarvesti valitakse „Arvesti andmed…“ aknas (Mõõdab: jahutus)";

// While IAPWS-IF97 is on: the hint of the mark and of h and v ("the water's
// properties by IAPWS-IF97"), and the copy's line.
constexpr char kFormulationWords[] = "Vee omadused IAPWS-IF97 järgi";
constexpr char kFormulationLine[] = "Vee omadused: IAPWS-IF97";

consteval bool steamMarksInOrder() {
    for (std::size_t i = 0; i < kSteamMarks.size(); ++i)
        if (static_cast<std::size_t>(kSteamMarks[i].restsOn) != i) return false;
    return true;
}
static_assert(steamMarksInOrder(), "mark i of kSteamMarks must rest on the states RestsOn i");

}  // namespace

CheckPage::CheckPage(QWidget& face, const CheckKind& kind) : face_(face), kind_(&kind) {
    for (const InputField& f : kind_->inputs)
        inputs_[static_cast<std::size_t>(f.id)] = std::make_unique<InputRow>(f, static_cast<InputPort&>(*this));
    for (const ResultText& r : kind_->results)
        results_[static_cast<std::size_t>(r.id)] = std::make_unique<ResultRow>(r);
}

CheckPage::~CheckPage() = default;

// ---------------------------------------------------------------------------
// Making the check's part of the face

void CheckPage::make(const FaceItem& item) {
    switch (item.part) {
        case FaceItem::Frame:
            return;
        case FaceItem::Boxes:
            return makeBoxes();
        case FaceItem::Caption:
            input(static_cast<Input>(item.which)).makeCaption(&face_);
            return;
        case FaceItem::Unit:
            input(static_cast<Input>(item.which)).makeUnit(&face_);
            return;
        case FaceItem::Spinners:
            return makeSpinners();
        case FaceItem::Text:
            result(static_cast<Result>(item.which)).make(&face_);
            return;
        case FaceItem::HoldCounter:
            holdCounter_ = layout::make<controls::Timer>(&face_, "Timer1");
            holdCounter_->setInterval(100);
            return;
        case FaceItem::SteamMarks:
        case FaceItem::VerdictMark:
            return makeMarks(item.part);
        case FaceItem::FormulationMark:
            return makeFormulationMark();
        case FaceItem::CheckWords:
            checkWords_ = layout::makeText(&face_, "CheckWords", QRect(kCheckWordsAt, QSize()), QString(),
                                           layout::kReturnPressureRow, layout::kYellowish, kCheckWordsPixels);
            checkWords_->setAutoFillBackground(false);
            checkWords_->hide();
            markReadingLine(checkWords_);
            return;
    }
}

void CheckPage::makeBoxes() {
    const ApplicationFontWhile boxFont(layout::font(layout::Face::SansSerif, 11, false));
    for (auto& row : inputs_) row->makeBox(&face_);
}

void CheckPage::makeSpinners() {
    for (auto& row : inputs_) row->makeSpinner(&face_);
}

// The steam marks are hidden until a state is steam; the verdict mark stands
// right of the deviation wherever the caption's text ends (its row places it),
// the door to the meter data until they are given, and the too-short line,
// hidden until a period is too short, is heard right after it. Each result
// row is given its marks.
void CheckPage::makeMarks(FaceItem::Part part) {
    if (part == FaceItem::SteamMarks) {
        for (const SteamMarkPlace& m : kSteamMarks) {
            auto* mark = layout::make<controls::WarningMark>(&face_, m.name);
            mark->move(m.at);
            steam_[static_cast<std::size_t>(m.restsOn)] = mark;
        }
        return;
    }
    verdict_ = layout::make<controls::VerdictMark>(&face_, "VerdictErr");
    const ShortPeriodPlace& line = kShortPeriodLine;
    shortPeriod_ = layout::make<controls::StaticText>(&face_, line.name);
    shortPeriod_->setAutoFillBackground(false);  // on the window's own gradient
    shortPeriod_->SetFontColor(layout::layoutColour(line.ink));
    shortPeriod_->setFont(layout::font(layout::Face::SansSerif, line.pixels, true));
    shortPeriod_->move(line.left, result(Result::Deviation).text()->geometry().bottom() + 1);
    shortPeriod_->hide();
    readAfter(shortPeriod_, verdict_);
    for (auto& row : results_) {
        const ResultText& r = row->field();
        row->attachMarks(steamMark(r.restsOn), r.verdict ? verdict_ : nullptr);
    }
}

// Hidden, and with neither text nor hint (so silent to a screen reader),
// while IFC-67 is on.
void CheckPage::makeFormulationMark() {
    const FormulationMarkPlace& m = kFormulationMark;
    formulationMark_ = layout::makeText(&face_, m.name, m.place, QString(), m.colour, layout::kYellowish, m.pixels);
    formulationMark_->hide();
}

void CheckPage::wire() {
    for (auto& row : inputs_) row->wire();
    // The hold counter, in 100 ms ticks.
    holdCounter_->OnTimer = [this](QObject*) { ++holdCounter_->Tag; };
}

// ---------------------------------------------------------------------------
// The kind of check

void CheckPage::setKind(const CheckKind& kind) {
    if (&kind == kind_) return;
    const auto keptOf = [this](const CheckKind* k) -> KeptTexts& {
        for (KeptTexts& kept : kept_)
            if (kept.kind == k) return kept;
        return kept_.emplace_back(KeptTexts{k, {}});
    };
    KeptTexts& leaving = keptOf(kind_);
    leaving.texts.clear();
    for (const Input id : kind_->own) leaving.texts.emplace_back(id, input(id).box()->text());

    kind_ = &kind;
    // The power box and Qe in the meter's unit for this kind.
    const MeterUnit unit = meterUnit(kind, meter_);
    for (const InputField& f : kind.inputs) input(f.id).setField(f.id == Input::MeterFigure ? *unit.figure : f);
    for (const ResultText& r : kind.results) result(r.id).setField(r.id == Result::CarriedHeat ? *unit.balance : r);
    const KeptTexts& coming = keptOf(&kind);
    for (const Input id : kind.own) {
        QString text = QString::fromUtf8(input(id).field().text);
        for (const auto& [kept, keptText] : coming.texts)
            if (kept == id) text = keptText;
        input(id).restoreText(text);
    }
    calculate();
}

// ---------------------------------------------------------------------------
// The formulation of the water

void CheckPage::setFormulation(Formulation formulation) {
    if (formulation == calc_.formulation) return;
    calc_.formulation = formulation;
    const bool if97 = formulation == Formulation::If97;
    // h and v name it; Qe names it in k, its note.
    const QString words = if97 ? QString::fromUtf8(kFormulationWords) : QString();
    formulationMark_->SetCaption(if97 ? formulationName() : QString());
    formulationMark_->setToolTip(words);
    formulationMark_->setVisible(if97);
    for (auto& row : results_)
        if (row->field().restsOn != RestsOn::Balance) row->setFormulationWords(words);
    calculate();
}

// ---------------------------------------------------------------------------
// The calculation and what it reads and writes

void CheckPage::calculate() {
    reading([this] { calc_.calculate(*this); });
    calculationComplete();
}

std::string CheckPage::inputText(Input box) const { return input(box).box()->text().toStdString(); }

CaptionWords CheckPage::captionWords(Result text) const { return result(text).field().words; }

void CheckPage::setResultText(Result text, std::string_view caption) { result(text).setCaption(caption); }

Extended CheckPage::calculated(Input box) const { return calc_.*input(box).field().value; }

MeterReading CheckPage::meterReading() const {
    return {meterUnit(*kind_, meter_).perUnit, meter_ && meter_->kind == MeterKind::Cooling};
}

void CheckPage::rest() {
    for (auto& row : inputs_) row->rest();
}

// A state's steam warning, naming its temperature and its pressure as their
// boxes do; empty for a liquid state.
QString CheckPage::steamWarning(Side side, const Phase& phase) const {
    if (!phase.steam) return {};
    const bool supply = side == Side::Supply;
    return ResultRow::steamWarning(kind_->input(supply ? Input::SupplyTemperature : Input::ReturnTemperature).quantity,
                                   phase, input(supply ? Input::SupplyPressure : Input::ReturnPressure).box()->text());
}

void CheckPage::warnResults(RestsOn states, const QString& warning) {
    for (auto& row : results_)
        if (row->field().restsOn == states) row->setSteamWarning(warning);
}

void CheckPage::setStatePhase(Side side, const Phase& phase) {
    warnResults(side == Side::Supply ? RestsOn::Supply : RestsOn::Return, steamWarning(side, phase));
}

// A line for each state that is steam.
void CheckPage::setBalancePhases(const Phase& supply, const Phase& ret) {
    QStringList lines;
    for (const QString& line : {steamWarning(Side::Supply, supply), steamWarning(Side::Return, ret)})
        if (!line.isEmpty()) lines << line;
    warnResults(RestsOn::Balance, lines.join(QLatin1Char('\n')));
}

void CheckPage::calculationComplete() {
    checked_ = checkFigures(calc_, kind_->period);
    showCoefficient();
    showVerdict();
    showCheckWords();
}

// The heat coefficient k of the water between the two states, in Qe's note,
// with the flow point it belongs to, said to be a cooling meter's where it is
// one (k is the same value, the water's heat taken up per kelvin of Tr - Ts); on steam, said not to hold, as Qe's
// warning mark says of Qe.
void CheckPage::showCoefficient() {
    QString note = coefficientText(heatCoefficient(calc_, flow_), flow_, calc_.formulation);
    const bool cooling = meterReading().cooling;
    if (cooling) note = QStringLiteral("jahutus: ") + note;
    if (calc_.PhaseS.steam || calc_.PhaseR.steam) note += QStringLiteral("; aur, k ei kehti");
    QString advice;
    if (!cooling && calc_.T1 < calc_.T2) advice = QString::fromUtf8(kCoolingAdvice);
    result(Result::CarriedHeat).setNote(note, advice);
}

// ---------------------------------------------------------------------------
// What the window checks

std::vector<CheckPage::CheckWord> CheckPage::wordsOfTheCheck() const {
    std::vector<CheckWord> words;
    if (meterReading().cooling)
        words.push_back({QStringLiteral("jahutus"),
                         QStringLiteral("jahutusarvesti: Qe on soojus, mille vesi vastu võtab („Arvesti andmed…“)")});
    if (kind_->period)
        words.push_back({QStringLiteral("periood"),
                         QStringLiteral("perioodi kontroll: arvesti energia E ja vee energia Ee (Ctrl+Shift+P)")});
    return words;
}

// The words in one line, centred on its place; the hint a line for each.
void CheckPage::showCheckWords() {
    QStringList words, meanings;
    for (const CheckWord& w : wordsOfTheCheck()) {
        words << w.word;
        meanings << w.meaning;
    }
    checkWords_->setToolTip(meanings.join(u'\n'));
    checkWords_->SetCaption(words.join(QStringLiteral(" · ")));
    checkWords_->move(kCheckWordsAt.x() - checkWords_->width() / 2, kCheckWordsAt.y());
    checkWords_->setVisible(!words.isEmpty());
}

// ---------------------------------------------------------------------------
// The verdict on the meter data

void CheckPage::setMeterData(const std::optional<MeterData>& data) {
    // The figures the other kinds keep, into their new units.
    for (KeptTexts& kept : kept_) {
        if (kept.kind == kind_) continue;
        for (auto& [id, text] : kept.texts)
            if (id == Input::MeterFigure)
                text = figureInUnit(text, meterUnit(*kept.kind, meter_), meterUnit(*kept.kind, data));
    }
    const MeterUnit from = meterUnit(*kind_, meter_);
    const bool wasCooling = meterReading().cooling;
    meter_ = data;
    const MeterUnit to = meterUnit(*kind_, meter_);
    if (from == to && meterReading().cooling == wasCooling) return showVerdict();
    // The power box reads in the new unit: its figure converted and written in
    // the unit's pattern, its row and Qe's words the unit's.
    if (from != to) {
        input(Input::MeterFigure).restoreText(figureInUnit(input(Input::MeterFigure).box()->text(), from, to));
        input(Input::MeterFigure).setField(*to.figure);
        result(Result::CarriedHeat).setField(*to.balance);
    }
    calculate();
}

void CheckPage::showPicture() {
    if (picture_ == nullptr) picture_ = new ErrorPicture(&face_);
    picture_->openBeside(face_, checkArea());
    showVerdict();
}

QRect CheckPage::checkArea() const {
    QRect area;
    for (const auto& row : inputs_)
        for (const QWidget* part : {static_cast<const QWidget*>(row->caption()), static_cast<const QWidget*>(row->box()),
                                    static_cast<const QWidget*>(row->unit())})
            if (part != nullptr) area |= part->geometry();
    for (const auto& row : results_)
        if (row->field().verdict) area |= row->text()->geometry();
    if (verdict_ != nullptr) area |= verdict_->geometry();
    return area;
}

// The mark follows the figures of the last complete calculation, so a box that
// does not read leaves it describing the results shown beside it. While no
// meter data with a nameplate are given it stands as the door to them.
void CheckPage::showVerdict() {
    if (!meter_ || !meter_->hasNameplate()) {
        showShortPeriod({});
        for (auto& row : results_) row->setVerdict(controls::VerdictMark::Sign::Door, QString::fromUtf8(kVerdictDoor));
        if (picture_ != nullptr) picture_->close();
        return;
    }
    const Verdict verdict = judge(*meter_, checked_);
    const QString words = verdictText(*meter_, verdict);
    showShortPeriod(shortPeriodLine(*meter_, verdict));
    for (auto& row : results_) row->setVerdict(verdictSign(verdict), words);
    if (picture_ != nullptr && picture_->isVisible()) picture_->setCheck(*meter_, checked_, verdict);
}

// The line stands right under the deviation, from Qe's left edge or, where it
// is long, further left, so it ends left of the maker's "e".
void CheckPage::showShortPeriod(const QString& line) {
    shortPeriod_->SetCaption(line);
    if (line.isEmpty()) {
        shortPeriod_->hide();
        return;
    }
    const ShortPeriodPlace& place = kShortPeriodLine;
    const int left = std::max(place.leftmost, std::min(place.left, place.right - shortPeriod_->width()));
    shortPeriod_->move(left, result(Result::Deviation).text()->geometry().bottom() + 1);
    shortPeriod_->show();
}

// ---------------------------------------------------------------------------
// The copy

QString CheckPage::copyText(const QString& flowPointLine) const {
    QString text;
    for (const auto& row : inputs_) text += row->copyLine() + u'\n';
    text += flowPointLine + u'\n';
    if (calc_.formulation == Formulation::If97) text += QString::fromUtf8(kFormulationLine) + u'\n';
    for (const auto& row : results_) text += row->text()->text() + u'\n';
    // The notes on the results (the heat coefficient k), a line each.
    for (const auto& row : results_)
        if (!row->note().isEmpty()) text += row->note() + u'\n';
    // The verdict, while meter data are given.
    for (const auto& row : results_)
        if (const QString line = row->verdictLine(); !line.isEmpty()) text += line + u'\n';
    // The warnings of the steam marks shown beside the results, each once.
    QStringList warnings;
    for (const auto& row : results_)
        for (const QString& line : row->steamLines())
            if (!warnings.contains(line)) warnings << line;
    for (const QString& line : warnings) text += line + u'\n';
    return text;
}

}  // namespace lumero
