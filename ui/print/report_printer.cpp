#include "ui/print/report_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace lumero {

void preparePrinter(QPrinter& printer, const PrintJob& job) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                                      QPageLayout::Millimeter));
    printer.setDocName(job.name);
    printer.setCreator(QStringLiteral("Lumero"));
}

void printOn(QPrinter& printer, const PrintJob& job) { job.paint(printer); }

}  // namespace lumero

bool lumeroPrintWithDialog(QWidget* parent, const lumero::PrintJob* job) {
    QPrinter printer(QPrinter::HighResolution);
    lumero::preparePrinter(printer, *job);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Prindi protokoll"));
    if (dialog.exec() != QDialog::Accepted) return false;
    lumero::printOn(printer, *job);
    return true;
}
