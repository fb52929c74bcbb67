#pragma once
// The report as it leaves the program: its fields, its points and what they
// conclude, written as HTML (tables that paste as tables into an office
// document) and as plain text for the clipboard, and painted page by page on
// a printer (A4 as the print dialog hands it over), with the picture of the
// points, a signature line and the pages numbered n/N.

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

#include "calc/check_report.h"
#include "ui/report_point.h"

class QPagedPaintDevice;

namespace lumero {

// The report's own fields: each a line edit of the report window, with its
// object name, its label and what it asks for where empty.
struct ReportField {
    const char* name;
    const char* label;
    const char* placeholder;
};
inline constexpr std::array<ReportField, 11> kReportFields = {{
    {"ProtNr", "Protokolli nr", ""},
    {"Kuupaev", "Kuupäev ja kellaaeg", ""},
    {"Koht", "Koht", "aadress, hoone, sõlm"},
    {"Tellija", "Tellija", ""},
    {"Kontrollija", "Kontrollija", "nimi, ettevõte"},
    {"ArvestiTyyp", "Arvesti tootja ja tüüp", ""},
    {"ArvestiNr", "Arvesti seerianumber", ""},
    {"Plommid", "Plommid", "plommide numbrid ja seisukord"},
    {"EtalonVool", "Vooluhulga etalon", "tüüp, seerianumber, kalibreerimistunnistus ja selle kehtivus"},
    {"EtalonTemp", "Termomeetrid", "tüüp, seerianumbrid, kalibreerimistunnistus ja selle kehtivus"},
    {"Markused", "Märkused", ""},
}};

// What the report holds: the fields as typed, in the order of kReportFields,
// and the points.
struct ReportContents {
    std::array<QString, kReportFields.size()> fields;
    std::vector<ReportPoint> points;
};

// What the report says besides its fields and its table, a text each, as the
// window shows them and the copy and the print write them.
QString reportOutcomeText(const ReportContents& report);
QStringList meterDataText(const ReportContents& report);
QString decisionRuleText();
QString formulationText(const ReportContents& report);
QString limitRuleText(const ReportContents& report);
QString testPointRuleText();
QString legalText();

// The report as HTML and as plain text (the table's cells parted by tabs).
QString reportHtml(const ReportContents& report);
QString reportText(const ReportContents& report);

// Paints the report on a printer's pages in a printer's sans-serif face (Arial,
// or the metrically alike Liberation Sans): the text flows over as many pages
// as it takes, the picture of the points after the table, each page numbered
// "n/N" at its foot.
void paintReport(QPagedPaintDevice& device, const ReportContents& report);

}  // namespace lumero
