// The main window's frame: its layout in the check's creation order, start-up,
// the supply/return toggle, the exit button and the two links, and the meter
// data handed to the check.

#include "ui/form1.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "ui/announce.h"
#include "ui/application.h"
#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/layout.h"
#include "ui/meter_dialog.h"
#include "ui/pictures.h"

namespace lumero {

using controls::guarded;

// ---------------------------------------------------------------------------
// Layout

namespace {

using layout::Face;
using layout::layoutColour;
using layout::make;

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

std::unique_ptr<CheckPage> powerCheckPage(QWidget& face) { return std::make_unique<CheckPage>(face, kPowerCheck); }

TForm1::TForm1(QWidget* parent, PageMaker makePage)
    : QWidget(parent, kCreatedAs | Qt::FramelessWindowHint), page_(makePage(*this)) {
    installAccessibleInterfaces();
    setAccessibleRole(this, AccessibleRole::Window);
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

// The components in the check's creation order (a later one lies above an
// earlier one), each with its properties: the frame's own here, the check's by
// its page. No handler is wired yet, so none runs while the layout is built.
void TForm1::makeComponents() {
    for (const FaceItem& item : page_->kind().face) {
        if (item.part == FaceItem::Frame)
            makeFrameItem(static_cast<FramePart>(item.which));
        else
            page_->make(item);
    }
}

void TForm1::makeFrameItem(FramePart part) {
    using namespace layout;
    switch (part) {
        case FramePart::Handle:
            MOV = make<controls::Image>(this, "MOV");
            MOV->setGeometry(264, 3, 21, 21);
            MOV->SetPicture(handlePicture());
            MOV->setCursor(Qt::DragMoveCursor);
            MOV->setToolTip(QStringLiteral("Nihutan programmiakent"));
            setAccessibleRole(MOV, AccessibleRole::Handle);
            return;
        case FramePart::FlowToggle:
            FR = makeButton(this, "FR", {12, 96, 28, 18}, "S/R", 12, k3DDarkShadow, "Supplay/ Return");
            setAccessibleRole(FR, AccessibleRole::FlowToggle, &flowToggleWords_);
            return;
        case FramePart::Exit:
            Exit = makeButton(this, "Exit", {490, 96, 44, 18}, "VÄLJU", 11, kYellowish, "Väljun programmist");
            Exit->SetColor(layoutColour(layout::kExitFace));
            return;
        case FramePart::MailLink:
            StaticText16 = makeText(this, "StaticText16", {440, 88, 38, 67}, "e", kMakerRow, kYellow, 53, Face::Gothic);
            makeLink(StaticText16, "Saadan Nurvile E-kirja");
            return;
        case FramePart::HomeLink:
            StaticText15 =
                makeText(this, "StaticText15", {408, 57, 102, 31}, " Nurvi ", kMakerRow, kYellowish, 23, Face::Courier);
            makeLink(StaticText15, "Nurvi kodulehekülg");
            return;
        case FramePart::SupplyPoint:
            F = makeText(this, "F", {72, 40, 42, 28}, "Sup", kSupplyPressureRow, kYellow, 19);
            return;
        case FramePart::ReturnPoint:
            R = makeText(this, "R", {72, 136, 36, 28}, "Ret", kReturnTemperatureRow, kYellow, 19);
            R->hide();
            return;
    }
}

// The layout's names of the check's controls.
void TForm1::nameControls() {
    struct Names {
        Input id;
        controls::EditBox* TForm1::*box;
        controls::UpDown* TForm1::*spinner;
        controls::StaticText* TForm1::*caption;
        controls::StaticText* TForm1::*unit;
    };
    static constexpr Names kInputNames[] = {
        {Input::T1sis, &TForm1::T1sis, &TForm1::T1M, &TForm1::StaticText4, &TForm1::StaticText6},
        {Input::P1sis, &TForm1::P1sis, &TForm1::P1M, &TForm1::StaticText5, &TForm1::StaticText7},
        {Input::T2sis, &TForm1::T2sis, &TForm1::T2M, &TForm1::StaticText10, &TForm1::StaticText17},
        {Input::P2sis, &TForm1::P2sis, &TForm1::P2M, &TForm1::StaticText11, &TForm1::StaticText18},
        {Input::Gsis, &TForm1::Gsis, &TForm1::GM, &TForm1::StaticText8, &TForm1::StaticText1},
        {Input::Qsis, &TForm1::Qsis, &TForm1::QM, &TForm1::StaticText9, &TForm1::StaticText2},
    };
    for (const Names& n : kInputNames) {
        const InputRow& row = page_->input(n.id);
        this->*n.box = row.box();
        this->*n.spinner = row.spinner();
        this->*n.caption = row.caption();
        this->*n.unit = row.unit();
    }
    static constexpr std::pair<Result, controls::StaticText * TForm1::*> kResultNames[] = {
        {Result::HsTXT, &TForm1::HsTXT}, {Result::VsTXT, &TForm1::VsTXT}, {Result::HrTXT, &TForm1::HrTXT},
        {Result::VrTXT, &TForm1::VrTXT}, {Result::QeTXT, &TForm1::QeTXT}, {Result::ErrTXT, &TForm1::ErrTXT},
    };
    for (const auto& [id, name] : kResultNames) this->*name = page_->result(id).text();
    Timer1 = page_->holdTimer();
    SteamS = page_->steamMark(RestsOn::Supply);
    SteamR = page_->steamMark(RestsOn::Return);
    SteamQe = page_->steamMark(RestsOn::Balance);
    VerdictErr = page_->verdictMark();
}

// Keyboard order: the boxes in the order of the inputs, then the toggle and the
// exit button.
void TForm1::arrangeFocus() {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < kInputCount; ++i) {
        QWidget* box = page_->input(static_cast<Input>(i)).box();
        if (previous != nullptr) setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, FR);
    setTabOrder(FR, Exit);
    Qsis->setFocus();
    for (std::size_t i = 0; i < kInputCount; ++i) page_->input(static_cast<Input>(i)).label();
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
    page_->wire();

    MOV->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        MOVMouseDown(s, b, sh, x, y);
    };
    MOV->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers sh, int x, int y) { MOVMouseMove(s, sh, x, y); };
    MOV->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        MOVMouseUp(s, b, sh, x, y);
    };

    FR->OnClick = [this](QObject* s) { FRClick(s); };
    Exit->OnClick = [this](QObject* s) { ExitClick(s); };
    StaticText15->OnClick = [this](QObject* s) { StaticText15Click(s); };
    StaticText16->OnClick = [this](QObject* s) { StaticText16Click(s); };
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------------------
// Start-up, buttons and links

void TForm1::FormCreate(QObject*) {
    page_->state().loadConstants();
    setFlowPoint(FlowPoint::Return);
    Ovaal();
    page_->Arvutus();
}

void TForm1::FRClick(QObject*) {
    setFlowPoint(flowPoint() == FlowPoint::Return ? FlowPoint::Supply : FlowPoint::Return);
    announceNameChange(FR);
    page_->Arvutus();
}

void TForm1::ExitClick(QObject*) { close(); }

// The desktop's answer is not looked at: nothing is shown when it cannot open.
void TForm1::StaticText15Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_HOME_PAGE))); }

void TForm1::StaticText16Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_MAIL_ADDRESS))); }

// ---------------------------------------------------------------------------
// The supply/return toggle

FlowPoint TForm1::flowPoint() const { return FR->Tag == 0 ? FlowPoint::Supply : FlowPoint::Return; }

QString TForm1::FlowToggleWords::spokenName() const {
    return form.FR->text() + QStringLiteral(": ") + (form.flowPoint() == FlowPoint::Return ? form.R : form.F)->text();
}

void TForm1::setFlowPoint(FlowPoint point) {
    const bool supply = point == FlowPoint::Supply;
    F->setVisible(supply);
    R->setVisible(!supply);
    FR->Tag = supply ? 0 : 1;
    page_->setFlowPoint(point);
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
    page_->setMeterData(meter_);
}

// ---------------------------------------------------------------------------
// The form's own events

void TForm1::paintEvent(QPaintEvent*) {
    guarded([this] { FormPaint(this); });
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

// The pointer on the bare window: every spinner hidden, every box at rest.
void TForm1::FormMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { page_->rest(); }

}  // namespace lumero
