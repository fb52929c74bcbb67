// The main window: its layout, start-up, the supply/return toggle, the exit
// button and the two links; and the calculation's view of the window.

#include "ui/form1.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "ui/accessibility.h"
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
#include "ui/input_row.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/reading.h"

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

// A result text, placed from its row; the first calculation replaces its caption.
controls::StaticText* makeResult(QWidget* form, Result r) {
    const ResultText& t = resultText(r);
    return layout::makeText(form, t.name, t.place, QString::fromUtf8(t.placeholder), t.colour, layout::kYellowish,
                            t.pixels);
}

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

// What the window is while Qt makes its native window. On Windows Qt places each
// new top-level window of type Qt::Window after a look at the graphics cards
// (whether one of them forces OpenGL windows onto another screen): it creates a
// Direct3D object, which under wine brings up OpenGL and takes a third of the
// start-up. The window draws without OpenGL. A frameless dialog without an owner
// gets the same native window (the same styles, no owner, so the same task bar
// button) without that look, so on Windows the native window is made while the
// window is one, and the window is a plain one again before it is shown: Qt gives
// the window options of its command line (-qwindowtitle, -qwindowgeometry,
// -qwindowicon) only to a plain window. The dialog asks for a system menu: Qt
// gives a dialog without one a window class without the program's icon, and with
// it the class is that of a plain window; the menu's style goes again with the
// plain window's flags.
#if defined(Q_OS_WIN)
constexpr Qt::WindowFlags kCreatedAs = Qt::Dialog | Qt::WindowSystemMenuHint;
#else
constexpr Qt::WindowFlags kCreatedAs = Qt::Window;
#endif

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kCreatedAs | Qt::FramelessWindowHint) {
    installAccessibleInterfaces();
    makeForm();
    makeComponents();
    arrangeFocus();
    placeOnScreen();
    wireEvents();
    wireMeterData();
    wireCopy();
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

    {
        const ApplicationFontWhile boxFont(layout::font(Face::SansSerif, 11, false));
        for (const InputField& f : kInputFields) InputRow(*this, f).makeBox();
    }
    const auto row = [this](Input id) { return InputRow(*this, id); };

    VsTXT = makeResult(this, Result::VsTXT);
    HrTXT = makeResult(this, Result::HrTXT);
    row(Input::T1sis).makeCaption();
    row(Input::T1sis).makeUnit();
    row(Input::P1sis).makeUnit();

    FR = makeButton(this, "FR", {12, 96, 28, 18}, "S/R", 12, k3DDarkShadow, "Supplay/ Return");
    Exit = makeButton(this, "Exit", {490, 96, 44, 18}, "VÄLJU", 11, kYellowish, "Väljun programmist");
    Exit->SetColor(layoutColour(layout::kExitFace));

    row(Input::P1sis).makeCaption();
    row(Input::P2sis).makeCaption();
    row(Input::T2sis).makeCaption();
    row(Input::Gsis).makeCaption();
    row(Input::Qsis).makeCaption();
    StaticText16 = makeText(this, "StaticText16", {440, 88, 38, 67}, "e", kMakerRow, kYellow, 53, Face::Gothic);
    makeLink(StaticText16, "Saadan Nurvile E-kirja");
    StaticText15 =
        makeText(this, "StaticText15", {408, 57, 102, 31}, " Nurvi ", kMakerRow, kYellowish, 23, Face::Courier);
    makeLink(StaticText15, "Nurvi kodulehekülg");
    row(Input::T2sis).makeUnit();
    row(Input::P2sis).makeUnit();
    F = makeText(this, "F", {72, 40, 42, 28}, "Sup", kSupplyPressureRow, kYellow, 19);
    R = makeText(this, "R", {72, 136, 36, 28}, "Ret", kReturnTemperatureRow, kYellow, 19);
    R->hide();

    for (const InputField& f : kInputFields) InputRow(*this, f).makeSpinner();

    ErrTXT = makeResult(this, Result::ErrTXT);
    row(Input::Gsis).makeUnit();
    row(Input::Qsis).makeUnit();
    VrTXT = makeResult(this, Result::VrTXT);
    QeTXT = makeResult(this, Result::QeTXT);
    HsTXT = makeResult(this, Result::HsTXT);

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
    // the deviation, wherever the caption's text ends (showVerdict places it).
    VerdictErr = make<controls::VerdictMark>(this, "VerdictErr");
}

// Keyboard order: the six boxes, then the toggle and the exit button.
void TForm1::arrangeFocus() {
    QWidget* previous = nullptr;
    for (const InputField& f : kInputFields) {
        if (previous != nullptr) setTabOrder(previous, this->*f.box);
        previous = this->*f.box;
    }
    setTabOrder(previous, FR);
    setTabOrder(FR, Exit);
    Qsis->setFocus();
    for (const InputField& f : kInputFields) InputRow(*this, f).label();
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
    for (const InputField& f : kInputFields) InputRow(*this, f).wire();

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
}
void TForm1::ArvutusS() {
    reading([this] { calc_.ArvutusS(*this); });
}
void TForm1::ArvutusR() {
    reading([this] { calc_.ArvutusR(*this); });
}
void TForm1::ArvutusY() { calc_.ArvutusY(); }

std::string TForm1::inputText(Input box) const { return (this->*inputField(box).box)->text().toStdString(); }

void TForm1::setResultText(Result text, std::string_view caption) {
    (this->*resultText(text).text)
        ->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

FlowPoint TForm1::flowPoint() const { return FR->Tag == 0 ? FlowPoint::Supply : FlowPoint::Return; }

void TForm1::setFlowPoint(FlowPoint point) {
    const bool supply = point == FlowPoint::Supply;
    F->setVisible(supply);
    R->setVisible(!supply);
    FR->Tag = supply ? 0 : 1;
}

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
