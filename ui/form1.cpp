// The main window: its layout, start-up, the supply/return toggle, the exit
// button and the two links; the named handlers of the input rows; the
// calculation's view of the window; and the verdict on the meter data.

#include "ui/form1.h"

#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "ui/accessibility.h"
#include "ui/announce.h"
#include "ui/application.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/input_fields.h"
#include "ui/layout.h"
#include "ui/meter_dialog.h"
#include "ui/pictures.h"
#include "ui/reading.h"
#include "ui/result_row.h"
#include "ui/verdict_text.h"

namespace lumero {

using controls::guarded;

// ---------------------------------------------------------------------------
// Layout

namespace {

using layout::Face;
using layout::layoutColour;
using layout::make;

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

// A text of the form's own, from its caption in the layout.
controls::StaticText* makeText(QWidget* form, const char* name, QRect place, const char* caption, int colour,
                               int fontColour, int pixels, Face face = Face::SansSerif) {
    return layout::makeText(form, name, place, QString::fromUtf8(caption), colour, fontColour, pixels, face);
}

controls::BitButton* makeButton(QWidget* form, const char* name, QRect place, const char* caption, int pixels,
                                int fontColour, const char* hint) {
    auto* button = make<controls::BitButton>(form, name);
    button->setGeometry(place);
    button->setText(QString::fromUtf8(caption));
    button->setFont(layout::font(Face::SansSerif, pixels, true));
    button->SetFontColor(layoutColour(fontColour));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

// A text that opens one of the maker's addresses.
void makeLink(controls::StaticText* text, const char* hint) {
    text->setCursor(Qt::PointingHandCursor);
    text->setToolTip(QString::fromUtf8(hint));
}

// What the window is while Qt makes its native window: on Windows a frameless
// dialog with a system menu, which spares the start-up Qt's look at the graphics
// cards; a plain window again before it is shown. See docs/engineering.md,
// "The graphics-card check".
#if defined(Q_OS_WIN)
constexpr Qt::WindowFlags kCreatedAs = Qt::Dialog | Qt::WindowSystemMenuHint;
#else
constexpr Qt::WindowFlags kCreatedAs = Qt::Window;
#endif

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kCreatedAs | Qt::FramelessWindowHint) {
    installAccessibleInterfaces();
    setAccessibleRole(this, AccessibleRole::Window);
    for (const InputField& f : kInputFields)
        inputs_[static_cast<std::size_t>(f.id)] = std::make_unique<InputRow>(f, static_cast<InputPort&>(*this));
    for (const ResultText& r : kResultTexts) results_[static_cast<std::size_t>(r.id)] = std::make_unique<ResultRow>(r);
    makeForm();
    makeComponents();
    nameControls();
    arrangeFocus();
    placeOnScreen();
    wireEvents();
    wireMenus();
    controls::ErrorReport::offerMainWindow(this);
    guarded([this] { FormCreate(this); });
#if defined(Q_OS_WIN)
    // The native window as a dialog (see kCreatedAs), then a plain window again.
    create();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
#endif
}

void TForm1::makeForm() {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(layout::kWidth, layout::kHeight);
    // The desktop's name for the window (task bar, window lists, X11's WM_NAME,
    // Wayland's title); the window is frameless, so nothing draws it.
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, layoutColour(layout::kGray));
    setPalette(pal);
    setFont(layout::font(Face::SansSerif, 11, false));
    setMouseTracking(true);
}

// The components in the layout's creation order (a later one lies above an
// earlier one), each with its properties; no handler is wired yet, so none
// runs while the layout is built.
void TForm1::makeComponents() {
    using namespace layout;
    MOV = make<controls::Image>(this, "MOV");
    MOV->setGeometry(264, 3, 21, 21);
    MOV->SetPicture(handlePicture());
    MOV->setCursor(Qt::DragMoveCursor);
    MOV->setToolTip(QStringLiteral("Nihutan programmiakent"));
    setAccessibleRole(MOV, AccessibleRole::Handle);

    {
        const ApplicationFontWhile boxFont(layout::font(Face::SansSerif, 11, false));
        for (auto& row : inputs_) row->makeBox(this);
    }

    result(Result::VsTXT).make(this);
    result(Result::HrTXT).make(this);
    input(Input::T1sis).makeLabels(this);
    input(Input::P1sis).makeUnit(this);

    FR = makeButton(this, "FR", {12, 96, 28, 18}, "S/R", 12, k3DDarkShadow, "Supplay/ Return");
    setAccessibleRole(FR, AccessibleRole::FlowToggle, &flowToggleWords_);
    Exit = makeButton(this, "Exit", {490, 96, 44, 18}, "VÄLJU", 11, kYellowish, "Väljun programmist");
    Exit->SetColor(layoutColour(layout::kExitFace));

    input(Input::P1sis).makeCaption(this);
    input(Input::P2sis).makeCaption(this);
    input(Input::T2sis).makeCaption(this);
    input(Input::Gsis).makeCaption(this);
    input(Input::Qsis).makeCaption(this);
    StaticText16 = makeText(this, "StaticText16", {440, 88, 38, 67}, "e", kMakerRow, kYellow, 53, Face::Gothic);
    makeLink(StaticText16, "Saadan Nurvile E-kirja");
    StaticText15 =
        makeText(this, "StaticText15", {408, 57, 102, 31}, " Nurvi ", kMakerRow, kYellowish, 23, Face::Courier);
    makeLink(StaticText15, "Nurvi kodulehekülg");
    input(Input::T2sis).makeUnit(this);
    input(Input::P2sis).makeUnit(this);
    F = makeText(this, "F", {72, 40, 42, 28}, "Sup", kSupplyPressureRow, kYellow, 19);
    R = makeText(this, "R", {72, 136, 36, 28}, "Ret", kReturnTemperatureRow, kYellow, 19);
    R->hide();

    for (auto& row : inputs_) row->makeSpinner(this);

    result(Result::ErrTXT).make(this);
    input(Input::Gsis).makeUnit(this);
    input(Input::Qsis).makeUnit(this);
    result(Result::VrTXT).make(this);
    result(Result::QeTXT).make(this);
    result(Result::HsTXT).make(this);

    Timer1 = make<controls::Timer>(this, "Timer1");
    Timer1->setInterval(100);

    // The steam marks, hidden until a state is steam. A state's mark stands
    // between its units and its two results, level with the gap between the
    // rows; the balance's left of the deviation, below the start of Qe.
    SteamS = make<controls::WarningMark>(this, "SteamS");
    SteamS->move(250, 37);
    SteamR = make<controls::WarningMark>(this, "SteamR");
    SteamR->move(250, 157);
    SteamQe = make<controls::WarningMark>(this, "SteamQe");
    SteamQe->move(227, 111);

    // The verdict mark, hidden until meter data are given; it stands right of
    // the deviation, wherever the caption's text ends (its row places it).
    VerdictErr = make<controls::VerdictMark>(this, "VerdictErr");

    for (auto& row : results_) {
        const ResultText& r = row->field();
        row->attachMarks(r.restsOn == RestsOn::Supply   ? SteamS
                         : r.restsOn == RestsOn::Return ? SteamR
                                                        : SteamQe,
                         r.verdict ? VerdictErr : nullptr);
    }
}

// The layout's names of the rows' controls.
void TForm1::nameControls() {
    const auto name = [this](Input id, controls::EditBox*& box, controls::UpDown*& spinner,
                             controls::StaticText*& caption, controls::StaticText*& unit) {
        const InputRow& row = input(id);
        box = row.box();
        spinner = row.spinner();
        caption = row.caption();
        unit = row.unit();
    };
    name(Input::T1sis, T1sis, T1M, StaticText4, StaticText6);
    name(Input::P1sis, P1sis, P1M, StaticText5, StaticText7);
    name(Input::T2sis, T2sis, T2M, StaticText10, StaticText17);
    name(Input::P2sis, P2sis, P2M, StaticText11, StaticText18);
    name(Input::Gsis, Gsis, GM, StaticText8, StaticText1);
    name(Input::Qsis, Qsis, QM, StaticText9, StaticText2);
    HsTXT = result(Result::HsTXT).text();
    VsTXT = result(Result::VsTXT).text();
    HrTXT = result(Result::HrTXT).text();
    VrTXT = result(Result::VrTXT).text();
    QeTXT = result(Result::QeTXT).text();
    ErrTXT = result(Result::ErrTXT).text();
}

// Keyboard order: the six boxes, then the toggle and the exit button.
void TForm1::arrangeFocus() {
    QWidget* previous = nullptr;
    for (auto& row : inputs_) {
        if (previous != nullptr) setTabOrder(previous, row->box());
        previous = row->box();
    }
    setTabOrder(previous, FR);
    setTabOrder(FR, Exit);
    Qsis->setFocus();
    for (auto& row : inputs_) row->label();
}

// Centred on the screen when shown: half the spare width and height, each
// rounded towards zero.
void TForm1::placeOnScreen() {
    if (const QScreen* s = screen()) {
        const QRect g = s->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void TForm1::wireEvents() {
    for (auto& row : inputs_) row->wire();

    MOV->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        MOVMouseDown(s, b, sh, x, y);
    };
    MOV->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers sh, int x, int y) { MOVMouseMove(s, sh, x, y); };
    MOV->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        MOVMouseUp(s, b, sh, x, y);
    };

    Timer1->OnTimer = [this](QObject* s) { Timer1Timer(s); };
    FR->OnClick = [this](QObject* s) { FRClick(s); };
    Exit->OnClick = [this](QObject* s) { ExitClick(s); };
    StaticText15->OnClick = [this](QObject* s) { StaticText15Click(s); };
    StaticText16->OnClick = [this](QObject* s) { StaticText16Click(s); };
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------------------
// Start-up, buttons and links

void TForm1::FormCreate(QObject*) {
    calc_.loadConstants();
    setFlowPoint(FlowPoint::Return);
    Ovaal();
    Arvutus();
}

void TForm1::FRClick(QObject*) {
    setFlowPoint(flowPoint() == FlowPoint::Return ? FlowPoint::Supply : FlowPoint::Return);
    announceNameChange(FR);
    Arvutus();
}

void TForm1::ExitClick(QObject*) { close(); }

// The desktop's answer is not looked at: nothing is shown when it cannot open.
void TForm1::StaticText15Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_HOME_PAGE))); }

void TForm1::StaticText16Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_MAIL_ADDRESS))); }

// ---------------------------------------------------------------------------
// The calculation and what it reads and writes

void TForm1::Arvutus() {
    reading([this] { calc_.Arvutus(*this); });
    calculationComplete();
}
void TForm1::ArvutusS() {
    reading([this] { calc_.ArvutusS(*this); });
}
void TForm1::ArvutusR() {
    reading([this] { calc_.ArvutusR(*this); });
}
void TForm1::ArvutusY() { calc_.ArvutusY(); }

std::string TForm1::inputText(Input box) const { return input(box).box()->text().toStdString(); }

void TForm1::setResultText(Result text, std::string_view caption) { result(text).setCaption(caption); }

Extended TForm1::calculated(Input box) const { return calc_.*inputField(box).value; }

// A state's steam warning, naming its temperature and its pressure as their
// boxes do; empty for a liquid state.
QString TForm1::steamWarning(Side side, const Phase& phase) const {
    if (!phase.steam) return {};
    const bool supply = side == Side::Supply;
    return ResultRow::steamWarning(inputField(supply ? Input::T1sis : Input::T2sis).quantity, phase,
                                   input(supply ? Input::P1sis : Input::P2sis).box()->text());
}

void TForm1::warnResults(RestsOn states, const QString& warning) {
    for (auto& row : results_)
        if (row->field().restsOn == states) row->setSteamWarning(warning);
}

void TForm1::setStatePhase(Side side, const Phase& phase) {
    warnResults(side == Side::Supply ? RestsOn::Supply : RestsOn::Return, steamWarning(side, phase));
}

// A line for each state that is steam.
void TForm1::setBalancePhases(const Phase& supply, const Phase& ret) {
    QStringList lines;
    for (const QString& line : {steamWarning(Side::Supply, supply), steamWarning(Side::Return, ret)})
        if (!line.isEmpty()) lines << line;
    warnResults(RestsOn::Balance, lines.join(QLatin1Char('\n')));
}

void TForm1::calculationComplete() {
    checked_ = checkFigures(calc_);
    showCoefficient();
    showVerdict();
}

// The heat coefficient k of the water between the two states, in Qe's note,
// with the flow point it belongs to; on steam, said not to hold, as Qe's
// warning mark says of Qe.
void TForm1::showCoefficient() {
    const FlowPoint flow = flowPoint();
    QString note = coefficientText(heatCoefficient(calc_, flow), flow);
    if (calc_.PhaseS.steam || calc_.PhaseR.steam) note += QStringLiteral("; aur, k ei kehti");
    result(Result::QeTXT).setNote(note);
}

FlowPoint TForm1::flowPoint() const { return FR->Tag == 0 ? FlowPoint::Supply : FlowPoint::Return; }

QString TForm1::FlowToggleWords::spokenName() const {
    return form.FR->text() + QStringLiteral(": ") + (form.flowPoint() == FlowPoint::Return ? form.R : form.F)->text();
}

void TForm1::setFlowPoint(FlowPoint point) {
    const bool supply = point == FlowPoint::Supply;
    F->setVisible(supply);
    R->setVisible(!supply);
    FR->Tag = supply ? 0 : 1;
}

// ---------------------------------------------------------------------------
// The verdict on the meter data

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

// The mark follows the figures of the last complete calculation, so a box that
// does not read leaves it describing the results shown beside it.
void TForm1::showVerdict() {
    QString words;
    auto sign = controls::VerdictMark::Sign::Neutral;
    if (meter_) {
        const Verdict verdict = judge(*meter_, checked_);
        words = verdictText(*meter_, verdict);
        sign = verdictSign(verdict);
    }
    for (auto& row : results_) row->setVerdict(sign, words);
}

// ---------------------------------------------------------------------------
// The named handlers of the input rows, each handing its event to its row

void TForm1::T1sisChange(QObject*) { input(Input::T1sis).change(); }
void TForm1::P1sisChange(QObject*) { input(Input::P1sis).change(); }
void TForm1::T2sisChange(QObject*) { input(Input::T2sis).change(); }
void TForm1::P2sisChange(QObject*) { input(Input::P2sis).change(); }
void TForm1::GsisChange(QObject*) { input(Input::Gsis).change(); }
void TForm1::QsisChange(QObject*) { input(Input::Qsis).change(); }

void TForm1::T1sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::P1sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::T2sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::P2sisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::GsisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }
void TForm1::QsisKeyPress(QObject*, QChar& Key) { InputRow::filterKey(Key); }

void TForm1::T1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { input(Input::T1sis).hover(); }
void TForm1::P1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { input(Input::P1sis).hover(); }
void TForm1::T2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { input(Input::T2sis).hover(); }
void TForm1::P2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { input(Input::P2sis).hover(); }
void TForm1::GsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { input(Input::Gsis).hover(); }
void TForm1::QsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { input(Input::Qsis).hover(); }

// The pointer on the bare window: every spinner hidden, every box at rest.
void TForm1::FormMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    for (auto& row : inputs_) row->rest();
}

void TForm1::T1MChanging(QObject*, bool&) { input(Input::T1sis).spinnerChanging(); }
void TForm1::P1MChanging(QObject*, bool&) { input(Input::P1sis).spinnerChanging(); }
void TForm1::T2MChanging(QObject*, bool&) { input(Input::T2sis).spinnerChanging(); }
void TForm1::P2MChanging(QObject*, bool&) { input(Input::P2sis).spinnerChanging(); }
void TForm1::GMChanging(QObject*, bool&) { input(Input::Gsis).spinnerChanging(); }
void TForm1::QMChanging(QObject*, bool&) { input(Input::Qsis).spinnerChanging(); }

// A press on any spinner, with any button, restarts the hold counter.
void TForm1::T1MMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::T1sis).spinnerPressed();
}

void TForm1::T1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::T1sis).spinnerReleased();
}
void TForm1::P1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::P1sis).spinnerReleased();
}
void TForm1::T2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::T2sis).spinnerReleased();
}
void TForm1::P2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::P2sis).spinnerReleased();
}
void TForm1::GMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::Gsis).spinnerReleased();
}
void TForm1::QMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    input(Input::Qsis).spinnerReleased();
}

// Up and Down in a box, handed to the box's row.
void TForm1::InputKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    for (auto& row : inputs_)
        if (Sender == row->box()) return row->keyDown(Key, Shift);
}

// The hold counter, in 100 ms ticks.
void TForm1::Timer1Timer(QObject*) { ++Timer1->Tag; }

// ---------------------------------------------------------------------------
// The form's own events

void TForm1::paintEvent(QPaintEvent*) {
    guarded([this] { FormPaint(this); });
}

// Under the form's automatic drag mode a left press on the bare surface starts
// nothing and reaches no handler; the other buttons reach FormMouseDown/Up.
void TForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    guarded([&] { FormMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    guarded([&] { FormMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

// Only a move over the bare surface is the form's. While a button pressed on
// the form is held, every move comes here wherever the pointer is: over a
// control, outside the outline or off the window.
void TForm1::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const bool overBareSurface =
        rect().contains(pos) && (mask().isEmpty() || mask().contains(pos)) && childAt(pos) == nullptr;
    if (!overBareSurface) return;
    guarded([&] { FormMouseMove(this, event->modifiers(), pos.x(), pos.y()); });
}

}  // namespace lumero
