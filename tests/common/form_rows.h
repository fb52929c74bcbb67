#pragma once
// The window's boxes, spinners and result texts as the tests read them, in the
// order of the tables of inputs and results.

#include <QString>

#include <array>
#include <vector>

#include "ui/check_kinds.h"
#include "ui/check_page.h"
#include "ui/controls/static_text.h"
#include "ui/form1.h"
#include "ui/result_row.h"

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
