#pragma once
// The check page: runs one check on the window's face. It makes the input rows
// and the result rows of its kind (ui/check_kinds.h) when the face's creation
// order comes to them, with the hold counter the spinners share and the marks
// beside the results; it is what the rows ask for the calculation, answers the
// calculation's view of the window, and after each complete calculation brings
// the steam marks, the heat coefficient k and the verdict up to date.
//
// The window's frame (ui/form1.h) tells the page what it keeps itself: the pipe
// the flow is measured in and the meter data. The page never calls back into
// the frame: an event of a box, a spinner or a result stays here.

#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "calc/formulation.h"
#include "calc/heat_balance.h"
#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "ui/check_kinds.h"
#include "ui/input_row.h"
#include "ui/meter_units.h"
#include "ui/result_row.h"

class QWidget;

namespace lumero {

namespace controls {
class StaticText;
class Timer;
class VerdictMark;
class WarningMark;
}  // namespace controls

class ErrorPicture;

class CheckPage : public CalcView, private InputPort {
public:
    CheckPage(QWidget& face, const CheckKind& kind);
    virtual ~CheckPage();  // the window deletes its page, of whatever class, through this one
    CheckPage(const CheckPage&) = delete;
    CheckPage& operator=(const CheckPage&) = delete;

    // Makes an item of the face that is the check's (every other is the
    // frame's); once the whole face stands, wire() hands the rows their events.
    void make(const FaceItem& item);
    void wire();

    const CheckKind& kind() const { return *kind_; }
    // Switches the page to another kind of check: the rows take its words,
    // ranges and steps, the boxes of the inputs that are the kinds' own show
    // what they showed when that kind was last on (at first its start texts),
    // and the check is calculated. The kind left keeps its own texts.
    void setKind(const CheckKind& kind);
    InputRow& input(Input id) { return *inputs_[static_cast<std::size_t>(id)]; }
    const InputRow& input(Input id) const { return *inputs_[static_cast<std::size_t>(id)]; }
    ResultRow& result(Result id) { return *results_[static_cast<std::size_t>(id)]; }
    const ResultRow& result(Result id) const { return *results_[static_cast<std::size_t>(id)]; }
    controls::Timer* holdTimer() const { return holdCounter_; }
    controls::WarningMark* steamMark(RestsOn states) const { return steam_[static_cast<std::size_t>(states)]; }
    controls::VerdictMark* verdictMark() const { return verdict_; }
    controls::StaticText* formulationMark() const { return formulationMark_; }
    controls::StaticText* checkWords() const { return checkWords_; }

    // The calculation (reads the boxes, writes the result texts), then the
    // marks and the verdict on what it wrote; also what an input row asks for
    // after a change of its value.
    void calculate() override;

    // The figures of the last complete calculation, which the results shown
    // rest on.
    const CheckFigures& figures() const { return checked_; }

    // The calculation state.
    HeatBalance& state() { return calc_; }
    const HeatBalance& state() const { return calc_; }

    // The pipe the flow is measured in (read by the calculation), as the
    // frame's toggle sets it.
    void setFlowPoint(FlowPoint point) { flow_ = point; }
    // The meter data given, which live as long as the window; a change shows
    // its verdict at once. A change of the meter's unit converts the power
    // box's figure (and the one each other kind keeps) into the new unit; a
    // change of its unit or of what it measures (heat or cooling) recalculates
    // the check.
    const std::optional<MeterData>& meterData() const { return meter_; }
    void setMeterData(const std::optional<MeterData>& data);

    // The formulation of the water's properties the check rests on, IFC-67 at
    // first; it lives as long as the page. A change recalculates the check.
    // While IAPWS-IF97 is on, the mark on the window, the hints of h and v,
    // k beside Qe, what a screen reader hears of them and the copy name it;
    // with IFC-67 all of these are as they were.
    void setFormulation(Formulation formulation);
    Formulation formulation() const { return calc_.formulation; }
    // Its name as the window writes it: "IFC-67" or "IAPWS-IF97".
    QString formulationName() const { return QString::fromLatin1(lumero::formulationName(calc_.formulation)); }

    // The picture of the verdict ("Vea pilt"), a window of its own made when
    // first shown: shown beside the window (off checkArea() where the screen
    // has room), raised and activated. While it is shown it follows
    // every complete calculation and every change of the meter data, and it
    // closes when the data are forgotten. None before it is first shown.
    void showPicture();
    ErrorPicture* picture() const { return picture_; }
    // What a window opened over the face must leave in sight where it can: the
    // inputs, the deviation and its mark.
    QRect checkArea() const;

    // The pointer on the bare window: every spinner hidden, every box at rest.
    void rest();

    // The check as the copy writes it: the inputs as their boxes show them with
    // their units, a line each, then the flow point's line, the formulation's
    // line while IAPWS-IF97 is on, the result texts as shown, the notes on the
    // results (k), the verdict while meter data are given, and each steam
    // warning shown, once.
    QString copyText(const QString& flowPointLine) const;

    // What the calculation reads and writes.
    std::string inputText(Input box) const override;
    CaptionWords captionWords(Result text) const override;
    void setResultText(Result text, std::string_view caption) override;
    FlowPoint flowPoint() const override { return flow_; }
    // The steam marks follow the phases.
    void setStatePhase(Side side, const Phase& phase) override;
    void setBalancePhases(const Phase& supply, const Phase& ret) override;
    // The meter data's unit for the kind shown, and whether it is a cooling
    // meter; a heat meter in kW (kWh) without meter data.
    MeterReading meterReading() const override;

private:
    // What an input row asks of the check.
    Extended calculated(Input box) const override;
    controls::Timer& holdCounter() override { return *holdCounter_; }

    void makeBoxes();
    void makeSpinners();
    void makeMarks(FaceItem::Part part);
    void makeFormulationMark();
    // A state's steam warning; the results resting on those states told one.
    QString steamWarning(Side side, const Phase& phase) const;
    void warnResults(RestsOn states, const QString& warning);
    // The end of a complete calculation: the marks and the verdict follow its
    // figures.
    void calculationComplete();
    // The heat coefficient k of the check shown, beside Qe; with a heat meter
    // and the return warmer than the supply, the hint says where a cooling
    // meter is chosen.
    void showCoefficient();
    // What the window checks besides a heat meter's power, a word each with
    // what it means, from what is on: shown in one line at the window's foot
    // (none while nothing is on), heard as that line and its hint.
    struct CheckWord {
        QString word;
        QString meaning;
    };
    std::vector<CheckWord> wordsOfTheCheck() const;
    void showCheckWords();
    // The verdict for the meter data and the check shown; a change of its words
    // is announced as a change of the deviation's description.
    void showVerdict();
    // The too-short line under the deviation; none for an empty one.
    void showShortPeriod(const QString& line);

    QWidget& face_;
    const CheckKind* kind_;
    // The texts of the kinds' own inputs, kept for each kind while another is on.
    struct KeptTexts {
        const CheckKind* kind;
        std::vector<std::pair<Input, QString>> texts;
    };
    std::vector<KeptTexts> kept_;
    std::array<std::unique_ptr<InputRow>, kInputCount> inputs_;
    std::array<std::unique_ptr<ResultRow>, kResultCount> results_;
    controls::Timer* holdCounter_ = nullptr;
    std::array<controls::WarningMark*, kSteamMarks.size()> steam_{};
    controls::VerdictMark* verdict_ = nullptr;
    controls::StaticText* shortPeriod_ = nullptr;
    controls::StaticText* formulationMark_ = nullptr;
    controls::StaticText* checkWords_ = nullptr;

    HeatBalance calc_;
    FlowPoint flow_ = FlowPoint::Return;
    // The meter data given, and the figures of the last complete calculation,
    // which the results shown rest on.
    std::optional<MeterData> meter_;
    CheckFigures checked_;
    ErrorPicture* picture_ = nullptr;
};

}  // namespace lumero
