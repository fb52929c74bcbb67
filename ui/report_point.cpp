#include "ui/report_point.h"

#include "calc/number_text.h"
#include "ui/check_page.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/error_picture.h"
#include "ui/meter_dialog.h"
#include "ui/meter_dialog_fields.h"
#include "ui/verdict_text.h"

namespace lumero {

namespace {

QString writtenFigure(Extended value) { return QString::fromStdString(FloatToStr(value)); }
QString writtenTwoDecimals(Extended value) { return QString::fromStdString(FormatFloat("0.00", value)); }

QString outcomeName(const std::optional<Outcome>& outcome) {
    if (!outcome) return QStringLiteral("otsust pole");
    switch (*outcome) {
        case Outcome::Within:
            return QStringLiteral("piires");
        case Outcome::Outside:
            return QStringLiteral("üle piiri");
        case Outcome::Inconclusive:
            break;
    }
    return QStringLiteral("otsust ei saa teha");
}

QString testPointName(TestPoint point) {
    switch (point) {
        case TestPoint::P1:
            return QStringLiteral("P1");
        case TestPoint::P2:
            return QStringLiteral("P2");
        case TestPoint::P3:
            return QStringLiteral("P3");
        case TestPoint::None:
            break;
    }
    return QStringLiteral("—");
}

// A field of the dialog as it shows its value: "qp 1,5 m³/h" for the label
// "qp, m³/h", "Piir E" for a choice; empty where it holds nothing.
template <class Row>
QString shownField(const Row& row, const MeterData& meter) {
    const QString label = QString::fromUtf8(row.label).remove(u'&');
    if (row.choice != nullptr) return label + u' ' + QString::fromUtf8(row.entries[row.chosen(meter)]);
    std::optional<Extended> value;
    if (row.required != nullptr) value = meter.*row.required;
    if (row.figure != nullptr) value = meter.*row.figure;
    if (!value) return {};
    const QString name = label.section(u',', 0, 0), unit = label.section(u',', 1).trimmed();
    return name + u' ' + writtenFigure(*value) + (unit.isEmpty() ? QString() : u' ' + unit);
}

}  // namespace

QStringList meterDataLines(const MeterData& meter) {
    using meter_dialog_fields::Part;
    const auto& rows = meter_dialog_fields::kRows<MeterDialog>;
    const auto& groups = meter_dialog_fields::kGroups<MeterDialog>;
    QStringList lines;
    for (const Part part : {Part::Plate, Part::Check, Part::Period}) {
        QStringList fields;
        for (const auto& row : rows)
            if (row.part == part)
                if (const QString field = shownField(row, meter); !field.isEmpty()) fields << field;
        if (fields.isEmpty()) continue;
        const QString title = part == Part::Plate ? QStringLiteral("Arvesti")
                                                  : QString::fromUtf8(groups[static_cast<int>(part) - 1].title);
        lines << title + QStringLiteral(": ") + fields.join(QStringLiteral(", "));
    }
    return lines;
}

ReportPoint takePoint(const CheckPage& page, const QString& flowPointLine) {
    const MeterData& meter = *page.meterData();
    const CheckKind& kind = page.kind();
    const CheckFigures& figures = page.figures();
    const Verdict verdict = judge(meter, figures);
    ReportPoint p;
    p.kind = QString::fromUtf8(kind.name);
    if (meter.kind == MeterKind::Cooling) p.kind += QStringLiteral(", jahutusarvesti");
    p.formulation = page.formulationName();
    for (const InputField& f : kind.inputs) p.inputs << page.input(f.id).copyLine();
    p.inputs << flowPointLine;
    for (const ResultText& r : kind.results) {
        const ResultRow& row = page.result(r.id);
        p.results << row.text()->text();
        if (!row.note().isEmpty()) p.notes << row.note();
        if (const QString words = row.verdictLine(); !words.isEmpty()) p.verdict = words;
    }
    for (const ResultText& r : kind.results)
        for (const QString& line : page.result(r.id).steamLines())
            if (!p.notes.contains(line)) p.notes << line;

    const InputRow& supply = page.input(Input::SupplyTemperature);
    p.temperatures = supply.box()->text() + QStringLiteral(" / ") + page.input(Input::ReturnTemperature).box()->text() +
                     u' ' + supply.unit()->text();
    p.temperatureDifference = writtenFigure(verdict.dTheta) + QStringLiteral(" K");
    p.flow = page.input(Input::Flow).copyLine();
    if (const QString figures = periodFigures(verdict); !figures.isEmpty()) p.flow += QStringLiteral(", ") + figures;
    p.balance = page.result(Result::CarriedHeat).text()->text();
    p.meterFigure = page.input(Input::MeterFigure).copyLine();
    p.deviation = page.result(Result::Deviation).text()->text();
    p.meterData = meterDataLines(meter);
    p.limitName = limitName(meter);

    p.q = checkFlow(figures, verdict);
    p.dTheta = verdict.dTheta;
    p.deviationFigure = figures.Err;
    if (!verdict.error.none) {
        p.verdictOutcome = verdict.outcome;
        p.limitFigure = verdict.limit;
        p.limit = p.limitName + QStringLiteral(" ±") + writtenTwoDecimals(verdict.limit) + QStringLiteral(" %");
        p.uncertaintyFigure = verdict.uncertainty;
        if (verdict.uncertainty) p.uncertainty = u'±' + writtenTwoDecimals(*verdict.uncertainty) + QStringLiteral(" %");
    }
    p.outcome = outcomeName(p.verdictOutcome);
    if (!figures.steam) p.testPoint = testPoint(meter, p.q, p.dTheta);
    p.testPointName = testPointName(p.testPoint);
    return p;
}

QString cellText(const ReportPoint& point, int number, ReportColumn column) {
    switch (column) {
        case ReportColumn::Number:
            return QString::number(number);
        case ReportColumn::Kind:
            return point.kind;
        case ReportColumn::Temperatures:
            return point.temperatures;
        case ReportColumn::TemperatureDifference:
            return point.temperatureDifference;
        case ReportColumn::Flow:
            return point.flow;
        case ReportColumn::Balance:
            return point.balance;
        case ReportColumn::MeterFigure:
            return point.meterFigure;
        case ReportColumn::Deviation:
            return point.deviation;
        case ReportColumn::Limit:
            return point.limit.isEmpty() ? QStringLiteral("—") : point.limit;
        case ReportColumn::Uncertainty:
            return point.uncertainty.isEmpty() ? QStringLiteral("—") : point.uncertainty;
        case ReportColumn::Outcome:
            return point.outcome;
        case ReportColumn::TestPoint:
            return point.testPointName;
    }
    return {};
}

}  // namespace lumero
