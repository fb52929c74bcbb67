// The main window's frame: its layout in the check's creation order, start-up,
// the supply/return toggle, the exit button and the two links.

#include "ui/form1.h"

#include <QDesktopServices>
#include <QGuiApplication>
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
#include "ui/controls/verdict_mark.h"
#include "ui/layout.h"
#include "ui/window_creation.h"

namespace lumero {

using controls::guarded;

// ---------------------------------------------------------------------------
// Layout

std::unique_ptr<CheckPage> powerCheckPage(QWidget& face) { return std::make_unique<CheckPage>(face, kPowerCheck); }

TForm1::TForm1(QWidget* parent, PageMaker makePage)
    : QWidget(parent, kWindowCreatedAs | Qt::FramelessWindowHint), page_(makePage(*this)) {
    installAccessibleInterfaces();
    setAccessibleRole(this, AccessibleRole::Window);
    makeForm();
    makeComponents();
    arrangeFocus();
    placeOnScreen();
    wireEvents();
    wireMenus();
    controls::ErrorReport::offerMainWindow(this);
    guarded([this] { FormCreate(this); });
    // Spares the start-up Qt's look at the graphics cards (ui/window_creation.h).
    makeNativeWindow(*this, Qt::FramelessWindowHint);
}

void TForm1::makeForm() {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(layout::kWidth, layout::kHeight);
    // The desktop's name for the window (task bar, window lists, X11's WM_NAME,
    // Wayland's title); the window is frameless, so nothing draws it.
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, layout::layoutColour(layout::kGray));
    setPalette(pal);
    setFont(layout::font(layout::Face::SansSerif, 11, false));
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

// Keyboard order: the boxes in the order of the inputs, the verdict mark, then
// the toggle and the exit button.
void TForm1::arrangeFocus() {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < kInputCount; ++i) {
        QWidget* box = page_->input(static_cast<Input>(i)).box();
        if (previous != nullptr) setTabOrder(previous, box);
        previous = box;
    }
    // The verdict mark is operated as a button: a Tab stop once it has its job.
    controls::VerdictMark* verdict = page_->verdictMark();
    verdict->SetOnActivate([this, verdict] { VerdictErrClick(verdict); });
    setTabOrder(previous, verdict);
    setTabOrder(verdict, FR);
    setTabOrder(FR, Exit);
    page_->input(Input::MeterFigure).box()->setFocus();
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
    page_->calculate();
}

void TForm1::FRClick(QObject*) {
    setFlowPoint(page_->flowPoint() == FlowPoint::Return ? FlowPoint::Supply : FlowPoint::Return);
    announceNameChange(FR);
    page_->calculate();
}

void TForm1::ExitClick(QObject*) { close(); }

// The desktop's answer is not looked at: nothing is shown when it cannot open.
void TForm1::StaticText15Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_HOME_PAGE))); }

void TForm1::StaticText16Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_MAIL_ADDRESS))); }

// ---------------------------------------------------------------------------
// The supply/return toggle

QString TForm1::FlowToggleWords::spokenName() const {
    return form.FR->text() + QStringLiteral(": ") +
           (form.page().flowPoint() == FlowPoint::Return ? form.R : form.F)->text();
}

void TForm1::setFlowPoint(FlowPoint point) {
    const bool supply = point == FlowPoint::Supply;
    F->setVisible(supply);
    R->setVisible(!supply);
    page_->setFlowPoint(point);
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

// The pointer gone from the window, maybe straight from a box with no move over
// the bare surface on the way: the boxes rest as they do there. Not while a
// button is held, where a spinner keeps its hold and a drag its frame.
void TForm1::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    guarded([this] { page_->rest(); });
}

}  // namespace lumero
