#pragma once
// A point of the check's report: the check the window showed when "Lisa punkt"
// took it, as the window wrote it (its inputs and results, the verdict's words,
// the limit and U as written, the meter data as the dialog shows them), with
// the few numbers the report's outcome, its test point and its picture need.
// It does not change afterwards, whatever the window does next.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "calc/check_report.h"
#include "calc/extended.h"
#include "calc/meter_data.h"
#include "calc/verdict.h"

namespace lumero {

class CheckPage;

struct ReportPoint {
    // What the window showed.
    QString kind;                   // "Võimsuse kontroll"; a cooling meter's "…, jahutusarvesti"
    QString formulation;            // the water's formulation: "IFC-67"
    QStringList inputs;             // the copied check's lines of the inputs and the flow point
    QStringList results;            // the result texts as shown
    QStringList notes;              // the notes on the results (k) and the steam warnings
    QString verdict;                // the verdict mark's words
    QString temperatures;           // "70 / 50 °C"
    QString temperatureDifference;  // "20 K", as the verdict took it
    QString flow;                   // "G = 1 m³/h"; over a period "V = 3,2 m³, t 2 h, q̄ 1,6 m³/h"
    QString balance;                // "Qe = 23,017 kW"
    QString meterFigure;            // "Q = 22 kW"
    QString deviation;              // "-4,42 %"
    QString limitName;              // "E", "2 E", "Ef + Ec" …
    QString limit;                  // "E ±3,63 %"; empty without a verdict
    QString uncertainty;            // "±1,56 %"; empty without U
    QString outcome;                // "piires", "üle piiri", "otsust ei saa teha", "otsust pole"
    QString testPointName;          // "P1", "P2", "P3" or "—"
    QStringList meterData;          // the meter data as the dialog shows them, a line a part
    // The numbers behind them.
    std::optional<Outcome> verdictOutcome;  // none without a verdict
    TestPoint testPoint = TestPoint::None;
    Extended q = 0;                             // the flow the verdict took (over a period q̄), m³/h
    Extended dTheta = 0;                        // Δθ as the verdict took it, K
    Extended deviationFigure = 0;               // the deviation, %
    std::optional<Extended> limitFigure;        // L as written, %
    std::optional<Extended> uncertaintyFigure;  // U as written, %
};

// The check the page shows, with the meter data it holds (there must be some),
// as a point; the flow point's line as the copied check writes it ("S/R = Ret").
ReportPoint takePoint(const CheckPage& page, const QString& flowPointLine);

// The meter data as the dialog shows them: a line for each of its parts that
// holds a figure ("Arvesti: Täpsusklass 2, qp 1,5 m³/h, …").
QStringList meterDataLines(const MeterData& meter);

// The columns of the report's table of points, with their headers.
enum class ReportColumn {
    Number,
    Kind,
    Temperatures,
    TemperatureDifference,
    Flow,
    Balance,
    MeterFigure,
    Deviation,
    Limit,
    Uncertainty,
    Outcome,
    TestPoint,
};
struct ReportColumnHeader {
    ReportColumn column;
    const char* header;
};
inline constexpr std::array<ReportColumnHeader, 12> kReportColumns = {{
    {ReportColumn::Number, "Nr"},
    {ReportColumn::Kind, "Kontroll"},
    {ReportColumn::Temperatures, "Ts / Tr"},
    {ReportColumn::TemperatureDifference, "Δθ"},
    {ReportColumn::Flow, "Vooluhulk"},
    {ReportColumn::Balance, "Qe / Ee"},
    {ReportColumn::MeterFigure, "Arvesti näit"},
    {ReportColumn::Deviation, "Hälve"},
    {ReportColumn::Limit, "Piir L"},
    {ReportColumn::Uncertainty, "U (k = 2)"},
    {ReportColumn::Outcome, "Otsus"},
    {ReportColumn::TestPoint, "EN 1434-5"},
}};

// A cell of the table: the point's figure as the window wrote it; the number
// counts from 1.
QString cellText(const ReportPoint& point, int number, ReportColumn column);

}  // namespace lumero
