// The frame's own items on the window's face (the handle, the supply/return
// toggle and its two pipe texts, the exit button and the two links).

#include "ui/controls/bit_button.h"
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

}  // namespace lumero
