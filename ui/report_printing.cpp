#include "ui/report_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include "ui/controls/error_report.h"

namespace lumero {

namespace {

// The module's entry: the print dialog and, where accepted, the printing.
using PrintWithDialog = bool (*)(QWidget* parent, const PrintJob* job);

// Where the module may lie: beside the program (the build's folder, and the
// Windows package), in its folder of the installed tree relative to the
// program, and where the system's loader finds it (or has it loaded).
QStringList moduleCandidates() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("lumero_print")),
            program.filePath(QStringLiteral(LUMERO_PRINT_MODULE_FROM_PROGRAM "/lumero_print")),
            QStringLiteral("lumero_print")};
}

PrintWithDialog printEntry() {
    static QLibrary module;
    static PrintWithDialog entry = nullptr;
    if (entry != nullptr) return entry;
    QStringList errors;
    for (const QString& candidate : moduleCandidates()) {
        module.setFileName(candidate);
        if (module.load()) {
            entry = reinterpret_cast<PrintWithDialog>(module.resolve("lumeroPrintWithDialog"));
            if (entry != nullptr) return entry;
        }
        errors << module.errorString();
    }
    throw controls::Failure(QStringLiteral("Printida ei saa: printimise moodulit lumero_print ei leitud (") +
                            errors.join(QStringLiteral("; ")) + u')');
}

}  // namespace

bool printWithDialog(QWidget* parent, const PrintJob& job) { return printEntry()(parent, &job); }

}  // namespace lumero
