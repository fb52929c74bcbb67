#pragma once
// How the report reaches paper or a PDF: through the system's print dialog,
// which a module of its own (ui/print, lumero_print) brings. The program loads
// the module when the user first prints, so that Qt's print support is neither
// linked into the program nor loaded while it starts. The program writes no
// file: where the user asks for a PDF, the print dialog's printer writes it.

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace lumero {

// What to print: its name in the print queue, and how its pages are painted
// on the printer.
struct PrintJob {
    QString name;
    std::function<void(QPagedPaintDevice&)> paint;
};

// Opens the print dialog over `parent` and prints the job where the user
// accepts it; false where the dialog was cancelled. A module that cannot be
// loaded raises an error that names it.
bool printWithDialog(QWidget* parent, const PrintJob& job);

}  // namespace lumero
