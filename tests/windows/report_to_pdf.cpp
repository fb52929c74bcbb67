// A small Windows program for the report's test under wine: the window of the
// program with three points of a class 2 meter (P1 within, P2 the check cannot
// tell, P3 outside), its report with every field typed, printed by the print
// module's own steps (the printer prepared as for the print dialog, then what
// follows the dialog) to the PDF file named on its command line. It writes the
// report as the clipboard's text to standard output, for the test to find in
// the PDF. Run from the unpacked package, it prints with the package's DLLs.
//
//     report_to_pdf.exe OUT.pdf

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>

#include <cstdio>

#include "calc/meter_data.h"
#include "ui/application.h"
#include "ui/check_page.h"
#include "ui/controls/error_report.h"
#include "ui/form1.h"
#include "ui/print/report_printer.h"
#include "ui/report_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_to_pdf OUT.pdf\n");
        return 2;
    }
    lumero::initApplication(app);
    int errors = 0;
    lumero::controls::ErrorReport::setSink([&errors](const QString&, const QString& text) {
        std::fprintf(stderr, "error: %s\n", text.toUtf8().constData());
        ++errors;
    });

    lumero::TForm1 form;
    lumero::MeterData meter{lumero::AccuracyClass::Two, 2.5L, 3};
    meter.qi = 0.025L;
    meter.dtMax = 100;
    meter.uG = 1;
    meter.uDt = 0.1L;
    form.page().setMeterData(meter);
    const auto type = [&form](const char* box, const char* text) {
        form.findChild<QLineEdit*>(QLatin1String(box))->setText(QString::fromUtf8(text));
    };
    type("T1sis", "53,3");
    type("Gsis", "2,4");
    type("Qsis", "9,3");
    form.AddPoint->trigger();
    type("T1sis", "65");
    type("Gsis", "0,26");
    type("Qsis", "4,65");
    form.AddPoint->trigger();
    type("P1sis", "10");
    type("T1sis", "147");
    type("Gsis", "0,0265");
    type("Qsis", "2,74");
    form.AddPoint->trigger();
    form.ShowReport->trigger();
    for (const lumero::ReportField& f : lumero::kReportFields)
        form.Protokoll->findChild<QLineEdit*>(QLatin1String(f.name))
            ->setText(QStringLiteral("%1 väärtus").arg(QLatin1String(f.name)));

    const lumero::PrintJob job = form.Protokoll->printJob();
    QPrinter printer(QPrinter::HighResolution);
    lumero::preparePrinter(printer, job);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    lumero::printOn(printer, job);

    std::fputs(lumero::reportText(form.Protokoll->contents()).toUtf8().constData(), stdout);
    return errors == 0 ? 0 : 1;
}
