#pragma once
// The window's boxes, spinners and result texts as the tests read them: in the
// order of the tables of inputs and results, or one by the object name the
// behaviour is described with ("T1sis", "T1M", "HsTXT", "Timer1", "SteamS").

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

#include "ui/check_kinds.h"
#include "ui/check_page.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"
#include "ui/form1.h"
#include "ui/result_row.h"

// The window's control of that name and class; a failure of the test where it
// has none.
template <class Control>
Control* named(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) ADD_FAILURE() << "the window has no control named " << name;
    return control;
}

inline lumero::controls::EditBox* boxNamed(const QWidget& window, const char* name) {
    return named<lumero::controls::EditBox>(window, name);
}

inline lumero::controls::UpDown* spinnerNamed(const QWidget& window, const char* name) {
    return named<lumero::controls::UpDown>(window, name);
}

inline lumero::controls::StaticText* textNamed(const QWidget& window, const char* name) {
    return named<lumero::controls::StaticText>(window, name);
}

inline std::vector<lumero::controls::EditBox*> inputBoxes(const lumero::TForm1& form) {
    std::vector<lumero::controls::EditBox*> boxes;
    for (const lumero::InputField& f : form.page().kind().inputs) boxes.push_back(form.page().input(f.id).box());
    return boxes;
}

inline std::vector<lumero::controls::UpDown*> inputSpinners(const lumero::TForm1& form) {
    std::vector<lumero::controls::UpDown*> spinners;
    for (const lumero::InputField& f : form.page().kind().inputs) spinners.push_back(form.page().input(f.id).spinner());
    return spinners;
}

// The captions of the result texts as shown.
inline std::array<QString, lumero::kResultCount> resultCaptions(const lumero::TForm1& form) {
    std::array<QString, lumero::kResultCount> captions;
    for (const lumero::ResultText& r : form.page().kind().results)
        captions[static_cast<std::size_t>(r.id)] = form.page().result(r.id).text()->text();
    return captions;
}
