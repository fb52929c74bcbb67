#pragma once
// The main window: one borderless elliptic form with six input boxes, six result
// texts, the supply/return toggle, the exit button, two link texts and the handle
// that moves the window.
//
// The form names the layout's controls and makes them in the layout's order; the
// input rows (ui/input_row.h) and the result rows (ui/result_row.h) make and keep
// the controls of a box and of a result and take their events. An event of a box
// or spinner goes to its input row, which asks the form for the calculation; the
// calculation reads the boxes and writes the results through the form into the
// result rows; then one step, calculationComplete(), brings the marks and the
// verdict up to date. See docs/engineering.md for the map of ui/.

#include <QRect>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "calc/heat_balance.h"
#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "ui/input_row.h"

class QAction;
class QMenu;
class QRubberBand;

namespace lumero::controls {
class BitButton;
class EditBox;
class Image;
class StaticText;
class Timer;
class UpDown;
class VerdictMark;
class WarningMark;
}  // namespace lumero::controls

namespace lumero {

class ResultRow;

class TForm1 : public QWidget, public CalcView, private InputPort {
    Q_OBJECT

public:
    // Creates the controls in their layout order, then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The components, in creation order (a later one lies above an earlier one).
    controls::Image* MOV = nullptr;
    controls::EditBox* T1sis = nullptr;
    controls::EditBox* P1sis = nullptr;
    controls::EditBox* T2sis = nullptr;
    controls::EditBox* P2sis = nullptr;
    controls::EditBox* Gsis = nullptr;
    controls::EditBox* Qsis = nullptr;
    controls::StaticText* VsTXT = nullptr;
    controls::StaticText* HrTXT = nullptr;
    controls::StaticText* StaticText4 = nullptr;
    controls::StaticText* StaticText6 = nullptr;
    controls::StaticText* StaticText7 = nullptr;
    controls::BitButton* FR = nullptr;
    controls::BitButton* Exit = nullptr;
    controls::StaticText* StaticText5 = nullptr;
    controls::StaticText* StaticText11 = nullptr;
    controls::StaticText* StaticText10 = nullptr;
    controls::StaticText* StaticText8 = nullptr;
    controls::StaticText* StaticText9 = nullptr;
    controls::StaticText* StaticText16 = nullptr;
    controls::StaticText* StaticText15 = nullptr;
    controls::StaticText* StaticText17 = nullptr;
    controls::StaticText* StaticText18 = nullptr;
    controls::StaticText* F = nullptr;
    controls::StaticText* R = nullptr;
    controls::UpDown* T1M = nullptr;
    controls::UpDown* P1M = nullptr;
    controls::UpDown* T2M = nullptr;
    controls::UpDown* P2M = nullptr;
    controls::UpDown* GM = nullptr;
    controls::UpDown* QM = nullptr;
    controls::StaticText* ErrTXT = nullptr;
    controls::StaticText* StaticText1 = nullptr;
    controls::StaticText* StaticText2 = nullptr;
    controls::StaticText* VrTXT = nullptr;
    controls::StaticText* QeTXT = nullptr;
    controls::StaticText* HsTXT = nullptr;
    controls::Timer* Timer1 = nullptr;
    // The steam marks, above everything else: beside the supply results, beside
    // the return results, and beside Qe and the deviation. Each is shown while
    // the results beside it rest on a state that is steam.
    controls::WarningMark* SteamS = nullptr;
    controls::WarningMark* SteamR = nullptr;
    controls::WarningMark* SteamQe = nullptr;
    // The verdict's mark, right of the deviation: shown while meter data are
    // given, it says whether the deviation shown lies within the meter's
    // permitted error, or why there is no verdict.
    controls::VerdictMark* VerdictErr = nullptr;

    // Start-up, buttons and links.
    void FormCreate(QObject* Sender);
    void FRClick(QObject* Sender);
    void ExitClick(QObject* Sender);
    void StaticText15Click(QObject* Sender);
    void StaticText16Click(QObject* Sender);

    // Input boxes and spinners: the named handlers, each handing its event to
    // the row it belongs to (the events themselves go to the rows directly).
    void T1sisChange(QObject* Sender);
    void P1sisChange(QObject* Sender);
    void T2sisChange(QObject* Sender);
    void P2sisChange(QObject* Sender);
    void GsisChange(QObject* Sender);
    void QsisChange(QObject* Sender);
    void T1sisKeyPress(QObject* Sender, QChar& Key);
    void P1sisKeyPress(QObject* Sender, QChar& Key);
    void T2sisKeyPress(QObject* Sender, QChar& Key);
    void P2sisKeyPress(QObject* Sender, QChar& Key);
    void GsisKeyPress(QObject* Sender, QChar& Key);
    void QsisKeyPress(QObject* Sender, QChar& Key);
    void T1sisMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void P1sisMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void T2sisMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void P2sisMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void GsisMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void QsisMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void FormMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void T1MChanging(QObject* Sender, bool& AllowChange);
    void P1MChanging(QObject* Sender, bool& AllowChange);
    void T2MChanging(QObject* Sender, bool& AllowChange);
    void P2MChanging(QObject* Sender, bool& AllowChange);
    void GMChanging(QObject* Sender, bool& AllowChange);
    void QMChanging(QObject* Sender, bool& AllowChange);
    void T1MMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void T1MMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void P1MMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void T2MMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void P2MMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GMMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void QMMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Timer1Timer(QObject* Sender);

    // Window shape, background and moving.
    void Ovaal();
    void FormPaint(QObject* Sender);
    void FormMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void FormMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MOVMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MOVMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void MOVMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // The keyboard's Up and Down in an input box (one handler for all six): the
    // step a short click on the spinner's upper or lower arrow makes.
    void InputKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);

    // Copying the check: the six inputs as their boxes show them with their
    // units, the flow point and the six result texts as shown, one per line;
    // then the verdict's line while meter data are given; then the warning of
    // each steam mark shown (once per state), a line each.
    QString checkText() const;
    void CopyCheckClick(QObject* Sender);  // puts checkText() on the clipboard
    // "Kopeeri tulemused", on Ctrl+Shift+C wherever the focus is in the window,
    // in the menu of a right click on the bare window or a result text, and at
    // the end of each input box's own menu.
    QAction* CopyCheck = nullptr;
    // The menu a right click on the bare window or a result text opens.
    QMenu* checkMenu();

    // The meter's data for the verdict: "Arvesti andmed…" opens the dialog
    // that takes or forgets them, on Ctrl+Shift+A wherever the focus is in
    // the window and beside "Kopeeri tulemused" in its menus. The data live
    // as long as the window.
    void MeterDataClick(QObject* Sender);
    QAction* EnterMeterData = nullptr;
    const std::optional<MeterData>& meterData() const { return meter_; }
    // Takes the data (none forgets them) and shows the verdict on the check shown.
    void setMeterData(const std::optional<MeterData>& data);

    // The rows of the inputs and of the results.
    InputRow& input(Input id) { return *inputs_[static_cast<std::size_t>(id)]; }
    const InputRow& input(Input id) const { return *inputs_[static_cast<std::size_t>(id)]; }
    ResultRow& result(Result id) { return *results_[static_cast<std::size_t>(id)]; }
    const ResultRow& result(Result id) const { return *results_[static_cast<std::size_t>(id)]; }

    // The calculation (reads the six boxes, writes the six result texts), then
    // the marks and the verdict on what it wrote.
    void Arvutus();
    void ArvutusS();
    void ArvutusR();
    void ArvutusY();

    // The calculation state, one per window.
    HeatBalance& state() { return calc_; }
    const HeatBalance& state() const { return calc_; }

    // What the calculation reads and writes.
    std::string inputText(Input box) const override;
    void setResultText(Result text, std::string_view caption) override;
    // The pipe the flow is measured in, as the button FR has set it; the one
    // place that reads FR's Tag (0 the supply pipe, 1 the return pipe).
    FlowPoint flowPoint() const override;
    // The steam marks follow the phases.
    void setStatePhase(Side side, const Phase& phase) override;
    void setBalancePhases(const Phase& supply, const Phase& ret) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What an input row asks of the window.
    void calculate() override { Arvutus(); }
    Extended calculated(Input box) const override;
    controls::Timer& holdCounter() override { return *Timer1; }

    // A state's steam warning; the results resting on those states told one.
    QString steamWarning(Side side, const Phase& phase) const;
    void warnResults(RestsOn states, const QString& warning);
    // The end of a complete calculation: the marks and the verdict follow its
    // figures.
    void calculationComplete();
    // Shows the heat coefficient k of the check shown beside Qe.
    void showCoefficient();
    // Shows the verdict for the meter data and the check shown; a change of
    // its words is announced as a change of the deviation's description.
    void showVerdict();
    // Sets the pipe: FR's Tag and which of the captions F and R is shown.
    void setFlowPoint(FlowPoint point);
    // The steps of building the window, in this order.
    void makeForm();        // the form's own properties
    void makeComponents();  // every component, placed
    void nameControls();    // the layout's names of the rows' controls
    void arrangeFocus();    // keyboard order and the first focus
    void placeOnScreen();
    void wireEvents();  // the handlers, once the layout stands
    void wireMenus();   // "Kopeeri tulemused" and "Arvesti andmed…": shortcuts and menus

    // The window drag, from the press on the handle to the release.
    int DragX = 0;
    int DragY = 0;
    int DragX0 = 0;
    int DragY0 = 0;
    QRubberBand* DragDC = nullptr;  // the moving frame, a top-level window of its own
    QRect DragRect;                 // the frame's place on the screen
    bool Dragging = false;
    // With a scaling other than 100 % the drag is counted in device pixels: where
    // the pointer and the window were at the press (see window_shape.cpp).
    QPoint DragPointer0;
    std::optional<QPoint> DragWindow0;

    std::array<std::unique_ptr<InputRow>, kInputCount> inputs_;
    std::array<std::unique_ptr<ResultRow>, kResultCount> results_;
    HeatBalance calc_;
    // What a screen reader hears of the toggle: "S/R: Ret".
    struct FlowToggleWords final : SpokenWords {
        explicit FlowToggleWords(const TForm1& f) : form(f) {}
        QString spokenName() const override;
        const TForm1& form;
    } flowToggleWords_{*this};
    // The meter data given, and the figures of the last complete calculation,
    // which the results shown rest on.
    std::optional<MeterData> meter_;
    CheckFigures checked_;
};

}  // namespace lumero
