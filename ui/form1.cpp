// The main window: its layout, start-up, the supply/return toggle, the exit
// button and the two links; and the calculation's view of the window.

#include "ui/form1.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/image.h"
#include "ui/controls/pictures.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/input_fields.h"

#ifndef LUMERO_HOME_PAGE
#define LUMERO_HOME_PAGE "https://lumero.example/"
#endif
#ifndef LUMERO_MAIL_ADDRESS
#define LUMERO_MAIL_ADDRESS "mailto:info@lumero.example"
#endif

namespace lumero {

using controls::guarded;

namespace {

const QColor kYellowish = layoutColour(9502719);  // (255, 255, 144)
const QColor kYellow(255, 255, 0);
const QColor kGray(128, 128, 128);
const QColor k3DDarkShadow(64, 64, 64);

// The layout's faces are rarely installed here; each maps to a close installed
// one (the package depends on all three). One family per face: a face that is
// missing after all is replaced by the font configuration's own substitute, and
// no font pays for a search of fallback families while the window is built.
// Sizes are character heights in pixels.
enum class Face { SansSerif, Gothic, Courier };

QFont layoutFont(Face face, int pixels, bool bold) {
    QFont font;
    switch (face) {
    case Face::SansSerif: font.setFamily("Liberation Sans"); break;
    case Face::Gothic: font.setFamily("URW Gothic"); break;
    case Face::Courier: font.setFamily("Liberation Mono"); break;
    }
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

// ---------------------------------------------------------------------------
// Layout

namespace {

controls::EditBox* makeBox(QWidget* form, QRect place, const char* text, int colour, const char* name) {
    auto* box = new controls::EditBox(form);
    box->setGeometry(place);
    box->setFont(layoutFont(Face::SansSerif, 11, false));
    box->SetColor(layoutColour(colour));
    box->SetFontColor(kYellowish);
    box->setText(QString::fromUtf8(text));
    box->setAccessibleName(QString::fromUtf8(name));
    return box;
}

controls::StaticText* makeText(QWidget* form, QRect place, const char* caption, int colour,
                               QColor fontColour, int pixels, Face face = Face::SansSerif,
                               bool bold = true) {
    auto* text = new controls::StaticText(form);
    text->setGeometry(place);
    text->SetColor(layoutColour(colour));
    text->SetFontColor(fontColour);
    text->setFont(layoutFont(face, pixels, bold));
    text->SetCaption(QString::fromUtf8(caption));
    return text;
}

controls::BitButton* makeButton(QWidget* form, QRect place, const char* caption, int pixels, QColor fontColour,
                                const char* hint) {
    auto* button = new controls::BitButton(form);
    button->setGeometry(place);
    button->setText(QString::fromUtf8(caption));
    button->setFont(layoutFont(Face::SansSerif, pixels, true));
    button->SetFontColor(fontColour);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

controls::UpDown* makeSpinner(QWidget* form, int left, int top) {
    auto* spinner = new controls::UpDown(form);
    spinner->setGeometry(left, top, 16, 17);
    return spinner;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(550, 210);
    setWindowTitle(QString());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGray);
    setPalette(pal);
    setFont(layoutFont(Face::SansSerif, 11, false));
    setMouseTracking(true);

    // The components in layout order; properties first, handlers afterwards,
    // so that no handler runs while the layout is built.
    MOV = new controls::Image(this);
    MOV->setGeometry(264, 3, 21, 21);
    MOV->SetPicture(controls::handlePicture());
    MOV->setCursor(Qt::DragMoveCursor);
    MOV->setToolTip(QStringLiteral("Nihutan programmiakent"));

    for (const InputField& f : kInputFields) this->*f.box = makeBox(this, f.place, f.text, f.colour, f.accessibleName);

    VsTXT = makeText(this, {272, 48, 52, 20}, "VsTXT", 3670216, kYellowish, 13);
    HrTXT = makeText(this, {272, 144, 50, 20}, "HrTXT", 9961576, kYellowish, 13);
    StaticText4 = makeText(this, {128, 24, 35, 20}, "Ts =", 2097368, kYellow, 13);
    StaticText6 = makeText(this, {226, 24, 20, 20}, "°C", 2097368, kYellowish, 13);
    StaticText7 = makeText(this, {226, 48, 28, 20}, "bar", 3670216, kYellowish, 13);

    FR = makeButton(this, {12, 96, 28, 18}, "S/R", 12, k3DDarkShadow, "Supplay/ Return");
    Exit = makeButton(this, {490, 96, 44, 18}, "VÄLJU", 11, kYellowish, "Väljun programmist");

    StaticText5 = makeText(this, {128, 48, 35, 20}, "Ps =", 3670216, kYellow, 13);
    StaticText11 = makeText(this, {128, 168, 32, 20}, "Pr =", 11534416, kYellow, 13);
    StaticText10 = makeText(this, {128, 144, 32, 20}, "Tr =", 9961576, kYellow, 13);
    StaticText8 = makeText(this, {48, 80, 28, 20}, "G =", 5767328, kYellow, 13);
    StaticText9 = makeText(this, {48, 112, 28, 20}, "Q =", 7864456, kYellow, 13);
    StaticText16 = makeText(this, {440, 88, 38, 67}, "e", 6815896, kYellow, 53, Face::Gothic);
    StaticText16->setCursor(Qt::PointingHandCursor);
    StaticText16->setToolTip(QStringLiteral("Saadan Nurvile E-kirja"));
    StaticText15 = makeText(this, {408, 57, 102, 31}, " Nurvi ", 6815896, kYellowish, 23, Face::Courier);
    StaticText15->setCursor(Qt::PointingHandCursor);
    StaticText15->setToolTip(QStringLiteral("Nurvi kodulehekülg"));
    StaticText17 = makeText(this, {226, 144, 20, 20}, "°C", 9961576, kYellowish, 13);
    StaticText18 = makeText(this, {226, 168, 28, 20}, "bar", 11534416, kYellowish, 13);
    F = makeText(this, {72, 40, 42, 28}, "Sup", 3670216, kYellow, 19);
    R = makeText(this, {72, 136, 36, 28}, "Ret", 9961576, kYellow, 19);
    R->hide();

    for (const InputField& f : kInputFields) this->*f.spinner = makeSpinner(this, f.spinnerAt.x(), f.spinnerAt.y());

    ErrTXT = makeText(this, {249, 106, 135, 33}, "StaticText3", 7864456, kYellowish, 24);
    ErrTXT->setAccessibleName(QStringLiteral("Hälve"));
    StaticText1 = makeText(this, {149, 80, 36, 20}, "m³/h", 5767328, kYellowish, 13);
    StaticText2 = makeText(this, {149, 112, 27, 20}, "kW", 7864456, kYellowish, 13);
    VrTXT = makeText(this, {272, 168, 49, 20}, "VrTXT", 11534416, kYellowish, 13);
    QeTXT = makeText(this, {192, 77, 135, 33}, "StaticText3", 5767328, kYellowish, 24);
    HsTXT = makeText(this, {272, 24, 53, 20}, "HsTXT", 2097368, kYellowish, 13);
    HsTXT->setAccessibleName(QStringLiteral("Hs"));
    VsTXT->setAccessibleName(QStringLiteral("Vs"));
    HrTXT->setAccessibleName(QStringLiteral("Hr"));
    VrTXT->setAccessibleName(QStringLiteral("Vr"));
    QeTXT->setAccessibleName(QStringLiteral("Qe"));

    Timer1 = new controls::Timer(this);
    Timer1->SetInterval(100);

    // Each component answers to its name, as in the layout.
    const std::pair<QObject*, const char*> named[] = {
        {MOV, "MOV"}, {T1sis, "T1sis"}, {P1sis, "P1sis"}, {T2sis, "T2sis"}, {P2sis, "P2sis"},
        {Gsis, "Gsis"}, {Qsis, "Qsis"}, {VsTXT, "VsTXT"}, {HrTXT, "HrTXT"}, {StaticText4, "StaticText4"},
        {StaticText6, "StaticText6"}, {StaticText7, "StaticText7"}, {FR, "FR"}, {Exit, "Exit"},
        {StaticText5, "StaticText5"}, {StaticText11, "StaticText11"}, {StaticText10, "StaticText10"},
        {StaticText8, "StaticText8"}, {StaticText9, "StaticText9"}, {StaticText16, "StaticText16"},
        {StaticText15, "StaticText15"}, {StaticText17, "StaticText17"}, {StaticText18, "StaticText18"},
        {F, "F"}, {R, "R"}, {T1M, "T1M"}, {P1M, "P1M"}, {T2M, "T2M"}, {P2M, "P2M"}, {GM, "GM"}, {QM, "QM"},
        {ErrTXT, "ErrTXT"}, {StaticText1, "StaticText1"}, {StaticText2, "StaticText2"}, {VrTXT, "VrTXT"},
        {QeTXT, "QeTXT"}, {HsTXT, "HsTXT"}, {Timer1, "Timer1"},
    };
    for (const auto& [component, name] : named) component->setObjectName(QString::fromLatin1(name));

    // Keyboard order: the six boxes, then the toggle and the exit button.
    const QList<QWidget*> tabOrder{T1sis, P1sis, T2sis, P2sis, Gsis, Qsis, FR, Exit};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Qsis->setFocus();

    // Centred on the screen when shown.
    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

    // Event wiring.
    const auto wireBox = [this](controls::EditBox* box, void (TForm1::*change)(QObject*),
                                void (TForm1::*keyPress)(QObject*, QChar&),
                                void (TForm1::*mouseMove)(QObject*, Qt::KeyboardModifiers, int, int)) {
        box->OnChange = [this, change](QObject* s) { (this->*change)(s); };
        box->OnKeyPress = [this, keyPress](QObject* s, QChar& k) { (this->*keyPress)(s, k); };
        box->OnMouseMove = [this, mouseMove](QObject* s, Qt::KeyboardModifiers sh, int x, int y) {
            (this->*mouseMove)(s, sh, x, y);
        };
    };
    wireBox(T1sis, &TForm1::T1sisChange, &TForm1::T1sisKeyPress, &TForm1::T1sisMouseMove);
    wireBox(P1sis, &TForm1::P1sisChange, &TForm1::P1sisKeyPress, &TForm1::P1sisMouseMove);
    wireBox(T2sis, &TForm1::T2sisChange, &TForm1::T2sisKeyPress, &TForm1::T2sisMouseMove);
    wireBox(P2sis, &TForm1::P2sisChange, &TForm1::P2sisKeyPress, &TForm1::P2sisMouseMove);
    wireBox(Gsis, &TForm1::GsisChange, &TForm1::GsisKeyPress, &TForm1::GsisMouseMove);
    wireBox(Qsis, &TForm1::QsisChange, &TForm1::QsisKeyPress, &TForm1::QsisMouseMove);

    using MouseHandler = void (TForm1::*)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    const auto wireSpinner = [this](controls::UpDown* spinner, void (TForm1::*changing)(QObject*, bool&),
                                    MouseHandler mouseUp) {
        spinner->OnChanging = [this, changing](QObject* s, bool& allow) { (this->*changing)(s, allow); };
        spinner->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
            T1MMouseDown(s, b, sh, x, y);
        };
        spinner->OnMouseUp = [this, mouseUp](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x,
                                             int y) { (this->*mouseUp)(s, b, sh, x, y); };
    };
    wireSpinner(T1M, &TForm1::T1MChanging, &TForm1::T1MMouseUp);
    wireSpinner(P1M, &TForm1::P1MChanging, &TForm1::P1MMouseUp);
    wireSpinner(T2M, &TForm1::T2MChanging, &TForm1::T2MMouseUp);
    wireSpinner(P2M, &TForm1::P2MChanging, &TForm1::P2MMouseUp);
    wireSpinner(GM, &TForm1::GMChanging, &TForm1::GMMouseUp);
    wireSpinner(QM, &TForm1::QMChanging, &TForm1::QMMouseUp);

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

    guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------------------
// Start-up, buttons and links

void TForm1::FormCreate(QObject*) {
    calc_.loadConstants();
    F->hide();
    R->show();
    FR->Tag = 1;
    Ovaal();
    Arvutus();
}

void TForm1::FRClick(QObject*) {
    if (FR->Tag == 1) {
        F->show();
        R->hide();
        FR->Tag = 0;
    } else {
        F->hide();
        R->show();
        FR->Tag = 1;
    }
    Arvutus();
}

void TForm1::ExitClick(QObject*) { close(); }

// The desktop's answer is not looked at: nothing is shown when it cannot open.
void TForm1::StaticText15Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_HOME_PAGE))); }

void TForm1::StaticText16Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMERO_MAIL_ADDRESS))); }

// ---------------------------------------------------------------------------
// The calculation and what it reads and writes

void TForm1::Arvutus() { calc_.Arvutus(*this); }
void TForm1::ArvutusS() { calc_.ArvutusS(*this); }
void TForm1::ArvutusR() { calc_.ArvutusR(*this); }
void TForm1::ArvutusY() { calc_.ArvutusY(); }

std::string TForm1::inputText(Input box) const {
    const controls::EditBox* boxes[] = {T1sis, P1sis, T2sis, P2sis, Gsis, Qsis};
    return boxes[static_cast<int>(box)]->text().toStdString();
}

void TForm1::setResultText(Result text, std::string_view caption) {
    controls::StaticText* texts[] = {HsTXT, VsTXT, HrTXT, VrTXT, QeTXT, ErrTXT};
    texts[static_cast<int>(text)]->SetCaption(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

int TForm1::flowPoint() const { return FR->Tag; }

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

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    guarded([&] { FormMouseMove(this, event->modifiers(), pos.x(), pos.y()); });
}

}  // namespace lumero
