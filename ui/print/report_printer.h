#pragma once
// The module that prints: Qt's printer and print dialog (Qt's print support),
// loaded by the program when it first prints (ui/report_printing.h). A printer
// is made ready for the report (A4, the job's name), the dialog shows it, and
// what follows an accepted dialog paints the job's pages on the printer; a
// test hands the same step a printer it has pointed at a PDF file.

#include <QtGlobal>

#include "ui/report_printing.h"

class QPrinter;
class QWidget;

#if defined(LUMERO_PRINT_MODULE)
#define LUMERO_PRINT_API Q_DECL_EXPORT
#else
#define LUMERO_PRINT_API Q_DECL_IMPORT
#endif

namespace lumero {

// A4 upright, margins of 20 mm at the binding edge and 15 mm elsewhere, and
// the job's name; what the printer has before the dialog opens.
LUMERO_PRINT_API void preparePrinter(QPrinter& printer, const PrintJob& job);

// What follows an accepted print dialog: the job's pages on the printer as the
// dialog left it (its paper, its file where it prints to one).
LUMERO_PRINT_API void printOn(QPrinter& printer, const PrintJob& job);

}  // namespace lumero

// The program's door into the module: the print dialog over `parent`, then
// printOn where it is accepted; false where it is cancelled.
extern "C" LUMERO_PRINT_API bool lumeroPrintWithDialog(QWidget* parent, const lumero::PrintJob* job);
