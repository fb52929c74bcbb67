// The frame's own items on the window's face (the handle, the supply/return
// toggle and its two pipe texts, the exit button and the two links), and the
// layout's names of the check's controls.

#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/form1.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace lumero {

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

}  // namespace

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
        {Input::SupplyTemperature, &TForm1::T1sis, &TForm1::T1M, &TForm1::StaticText4, &TForm1::StaticText6},
        {Input::SupplyPressure, &TForm1::P1sis, &TForm1::P1M, &TForm1::StaticText5, &TForm1::StaticText7},
        {Input::ReturnTemperature, &TForm1::T2sis, &TForm1::T2M, &TForm1::StaticText10, &TForm1::StaticText17},
        {Input::ReturnPressure, &TForm1::P2sis, &TForm1::P2M, &TForm1::StaticText11, &TForm1::StaticText18},
        {Input::Flow, &TForm1::Gsis, &TForm1::GM, &TForm1::StaticText8, &TForm1::StaticText1},
        {Input::MeterFigure, &TForm1::Qsis, &TForm1::QM, &TForm1::StaticText9, &TForm1::StaticText2},
    };
    for (const Names& n : kInputNames) {
        const InputRow& row = page_->input(n.id);
        this->*n.box = row.box();
        this->*n.spinner = row.spinner();
        this->*n.caption = row.caption();
        this->*n.unit = row.unit();
    }
    static constexpr std::pair<Result, controls::StaticText * TForm1::*> kResultNames[] = {
        {Result::SupplyEnthalpy, &TForm1::HsTXT}, {Result::SupplyVolume, &TForm1::VsTXT},
        {Result::ReturnEnthalpy, &TForm1::HrTXT}, {Result::ReturnVolume, &TForm1::VrTXT},
        {Result::CarriedHeat, &TForm1::QeTXT},    {Result::Deviation, &TForm1::ErrTXT},
    };
    for (const auto& [id, name] : kResultNames) this->*name = page_->result(id).text();
    Timer1 = page_->holdTimer();
    SteamS = page_->steamMark(RestsOn::Supply);
    SteamR = page_->steamMark(RestsOn::Return);
    SteamQe = page_->steamMark(RestsOn::Balance);
    VerdictErr = page_->verdictMark();
}

}  // namespace lumero
