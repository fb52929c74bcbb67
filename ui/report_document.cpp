#include "ui/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>

#include "ui/report_picture.h"

namespace lumero {

namespace {

constexpr char kTitle[] = "Arvesti kontrolli protokoll";
// Where the printed report holds the picture of the points.
constexpr char kPictureMarker[] = "\u2063punktide pilt\u2063";

QString utf8(const char* text) { return QString::fromUtf8(text); }
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// "punkt 2", "punktid 1, 3": the numbers of the points that have `has`.
template <class Has>
QString pointsWhere(const ReportContents& report, Has has) {
    QStringList numbers;
    for (std::size_t i = 0; i < report.points.size(); ++i)
        if (has(report.points[i])) numbers << QString::number(i + 1);
    return (numbers.size() == 1 ? QStringLiteral("punkt ") : QStringLiteral("punktid ")) +
           numbers.join(QStringLiteral(", "));
}

// The distinct values of a point's text, each with the points that have it
// where there are more than one.
template <class Text>
QStringList distinct(const ReportContents& report, Text text) {
    std::vector<QString> values;
    for (const ReportPoint& point : report.points)
        if (std::find(values.begin(), values.end(), text(point)) == values.end()) values.push_back(text(point));
    QStringList lines;
    for (const QString& value : values)
        lines << (values.size() == 1 ? value
                                     : value + QStringLiteral(" (") + pointsWhere(report, [&](const ReportPoint& p) {
                                           return text(p) == value;
                                       }) + u')');
    return lines;
}

// A point as the copied check has it: its inputs, results, notes and the
// verdict's words.
QString pointDetails(const ReportPoint& point) {
    return (QStringList{point.kind + QStringLiteral(", ") + point.formulation} + point.inputs + point.results +
            point.notes + QStringList{point.verdict})
        .join(QStringLiteral("; "));
}

// The field of that object name as typed.
QString field(const ReportContents& report, const char* name) {
    for (std::size_t i = 0; i < kReportFields.size(); ++i)
        if (qstrcmp(kReportFields[i].name, name) == 0) return report.fields[i];
    return {};
}

QString signatureLine(const ReportContents& report) {
    const QString checker = field(report, "Kontrollija");
    return QStringLiteral("Kontrollija: %1    Allkiri: ____________________    Kuupäev: ______________")
        .arg(checker.isEmpty() ? QStringLiteral("____________________") : checker);
}

QString html(const ReportContents& report, bool pictureMarker) {
    QString h = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>").arg(utf8(kTitle));
    h += QStringLiteral("<h2>%1</h2>").arg(utf8(kTitle));
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    for (std::size_t i = 0; i < kReportFields.size(); ++i)
        h += QStringLiteral("<tr><th align=\"left\" width=\"30%\">%1</th><td>%2</td></tr>")
                 .arg(escaped(utf8(kReportFields[i].label)), escaped(report.fields[i]));
    h += QStringLiteral("</table><h3>Arvesti andmed</h3><p>");
    QStringList meter;
    for (const QString& line : meterDataText(report)) meter << escaped(line);
    h += meter.join(QStringLiteral("<br>"));
    h += QStringLiteral("</p><h3>Mõõtepunktid</h3>");
    h += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
        "style=\"font-size: 7.5pt\"><thead><tr>");
    for (const ReportColumnHeader& c : kReportColumns) h += QStringLiteral("<th>%1</th>").arg(escaped(utf8(c.header)));
    h += QStringLiteral("</tr></thead><tbody>");
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        h += QStringLiteral("<tr>");
        for (const ReportColumnHeader& c : kReportColumns)
            h += QStringLiteral("<td>%1</td>")
                     .arg(escaped(cellText(report.points[i], static_cast<int>(i) + 1, c.column)));
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</tbody></table>");
    h += QStringLiteral("<p><b>%1</b></p>").arg(escaped(reportOutcomeText(report)));
    if (pictureMarker && !report.points.empty()) h += QStringLiteral("<p>%1</p>").arg(utf8(kPictureMarker));
    h += QStringLiteral("<h3>Punktid üksikasjus</h3>");
    for (std::size_t i = 0; i < report.points.size(); ++i)
        h += QStringLiteral("<p>%1. %2</p>").arg(i + 1).arg(escaped(pointDetails(report.points[i])));
    for (const QString& rule :
         {decisionRuleText(), formulationText(report), limitRuleText(report), testPointRuleText()})
        h += QStringLiteral("<p>%1</p>").arg(escaped(rule));
    h += QStringLiteral("<p><i>%1</i></p>").arg(escaped(legalText()));
    h += QStringLiteral("<p><br>%1</p></body></html>").arg(escaped(signatureLine(report)));
    return h;
}

}  // namespace

QString reportOutcomeText(const ReportContents& report) {
    const auto outcomeIs = [](Outcome o) { return [o](const ReportPoint& p) { return p.verdictOutcome == o; }; };
    std::vector<std::optional<Outcome>> outcomes;
    for (const ReportPoint& point : report.points) outcomes.push_back(point.verdictOutcome);
    switch (reportOutcome(outcomes)) {
        case ReportOutcome::NoChecks:
            return QStringLiteral("Kokkuvõte: punkte pole; „Lisa punkt“ (Ctrl+Shift+L) võtab akna kontrolli punktiks");
        case ReportOutcome::Within:
            return QStringLiteral("Kokkuvõte: arvesti on piires kõigis punktides (%1)").arg(report.points.size());
        case ReportOutcome::Outside:
            return QStringLiteral("Kokkuvõte: arvesti on üle piiri (%1)")
                .arg(pointsWhere(report, outcomeIs(Outcome::Outside)));
        case ReportOutcome::Inconclusive:
            return QStringLiteral(
                       "Kokkuvõte: otsust ei saa teha, hälve on piiri lähedal (%1); ükski punkt pole üle piiri")
                .arg(pointsWhere(report, outcomeIs(Outcome::Inconclusive)));
        case ReportOutcome::Incomplete:
            break;
    }
    return QStringLiteral("Kokkuvõte: otsust pole, %1 on otsuseta").arg(pointsWhere(report, [](const ReportPoint& p) {
        return !p.verdictOutcome;
    }));
}

QStringList meterDataText(const ReportContents& report) {
    return distinct(report, [](const ReportPoint& p) { return p.meterData.join(QStringLiteral("; ")); });
}

QString decisionRuleText() {
    return QStringLiteral(
        "Otsustusreegel: punkt on piires, kui |hälve| ≤ L − U, üle piiri, kui |hälve| > L + U, ja nende vahel ei saa "
        "otsust teha (kaitseribad, ILAC G8, JCGM 106); L ja U on kumbki kahe komakohaga nagu aknas, ilma U-ta on punkt "
        "piires, kui |hälve| ≤ L. Arvesti on üle piiri, kui mõni punkt on üle piiri, muidu ei saa otsust teha, kui "
        "mõnes punktis ei saa, ja on piires ainult siis, kui kõik punktid on piires.");
}

QString formulationText(const ReportContents& report) {
    return QStringLiteral("Vee omadused: ") +
           distinct(report, [](const ReportPoint& p) { return p.formulation; }).join(QStringLiteral(", "));
}

QString limitRuleText(const ReportContents& report) {
    QString s = QStringLiteral(
        "Piiri reegel: suurim lubatud viga E = Ef + Et + Ec (direktiiv 2014/32/EL lisa VI, MI-004; EN 1434-1), "
        "Ef = 1 + 0,01·qp/q, 2 + 0,02·qp/q või 3 + 0,05·qp/q klassis 1, 2 või 3 (kuni 5 %), Et = 0,5 + 3·Δθmin/Δθ, "
        "Ec = 0,5 + Δθmin/Δθ; q on vooluhulk, perioodi kontrollis q̄ = V / t. Piir L hõlmab osi, mida kontroll "
        "katab (arvesti enda temperatuuridega Ef + Ec, arvesti enda vooluhulgaga Et + Ec, mõlemaga Ec), kasutusel "
        "arvestil nende kahekordset (2 E)");
    const QStringList used = distinct(report, [](const ReportPoint& p) { return p.limitName; });
    if (!used.isEmpty()) s += QStringLiteral(". Piir: ") + used.join(QStringLiteral(", "));
    return s;
}

QString testPointRuleText() {
    return QStringLiteral(
        "Katsepunktid (EN 1434-5, OIML R 75-2): P1 Δθmin ≤ Δθ ≤ 1,2 Δθmin ja 0,9 qp ≤ q ≤ qp; P2 10 K ≤ Δθ ≤ 20 K ja "
        "0,1 qp ≤ q ≤ 0,11 qp; P3 Δθmax − 5 K ≤ Δθ ≤ Δθmax ja qi ≤ q ≤ 1,1 qi; jahutusarvestil P1 ja P3; „—“: punkt "
        "pole neist ükski (P3 vajab arvesti andmetes qi ja Δθmax).");
}

QString legalText() {
    return QStringLiteral(
        "See on kontroll Lumero arvutuse järgi, mitte seaduslik taatlus, kui märkustes pole öeldud "
        "teisiti.");
}

QString reportHtml(const ReportContents& report) { return html(report, false); }

QString reportText(const ReportContents& report) {
    QStringList lines{utf8(kTitle), QString()};
    for (std::size_t i = 0; i < kReportFields.size(); ++i)
        lines << utf8(kReportFields[i].label) + QStringLiteral(": ") + report.fields[i];
    lines << QString() << QStringLiteral("Arvesti andmed") << meterDataText(report);
    lines << QString() << QStringLiteral("Mõõtepunktid");
    QStringList header;
    for (const ReportColumnHeader& c : kReportColumns) header << utf8(c.header);
    lines << header.join(u'\t');
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        QStringList row;
        for (const ReportColumnHeader& c : kReportColumns)
            row << cellText(report.points[i], static_cast<int>(i) + 1, c.column);
        lines << row.join(u'\t');
    }
    lines << reportOutcomeText(report) << QString() << QStringLiteral("Punktid üksikasjus");
    for (std::size_t i = 0; i < report.points.size(); ++i)
        lines << QString::number(i + 1) + QStringLiteral(". ") + pointDetails(report.points[i]);
    lines << QString() << decisionRuleText() << formulationText(report) << limitRuleText(report) << testPointRuleText()
          << legalText() << QString() << signatureLine(report);
    return lines.join(u'\n') + u'\n';
}

void paintReport(QPagedPaintDevice& device, const ReportContents& report) {
    QPainter painter(&device);
    const double mm = device.logicalDpiY() / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    const double footer = 8 * mm;
    const double textHeight = page.height() - footer;

    // A face every printer's system has, named: a window's face may be a
    // screen face that the printer's font engine replaces by a serif one.
    QFont face;
    face.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    face.setPointSizeF(9);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(face);
    document.setDocumentMargin(0);
    PointsPictureObject picture(report.points, face);
    document.documentLayout()->registerHandler(PointsPictureObject::kObjectType, &picture);
    document.setHtml(html(report, true));
    if (QTextCursor at = document.find(utf8(kPictureMarker)); !at.isNull()) {
        QTextCharFormat object;
        object.setObjectType(PointsPictureObject::kObjectType);
        const double width = page.width();
        object.setProperty(PointsPictureObject::kSizeProperty,
                           QSizeF(width, width * kPointsPictureSize.height() / kPointsPictureSize.width()));
        at.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
    // The pages laid out last, the picture in place: a change after the layout
    // leaves the text after it undrawn.
    document.setPageSize(QSizeF(page.width(), textHeight));

    const int pages = document.pageCount();
    const QString number = field(report, "ProtNr");
    const QString foot = QStringLiteral("Protokoll") + (number.isEmpty() ? QString() : QStringLiteral(" nr ") + number);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) device.newPage();
        painter.save();
        const QRectF clip(0, i * textHeight, page.width(), textHeight);
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(face);
        painter.setPen(Qt::black);
        const QRectF place(0, textHeight, page.width(), footer);
        painter.drawText(place, Qt::AlignLeft | Qt::AlignBottom, foot);
        painter.drawText(place, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1/%2").arg(i + 1).arg(pages));
    }
}

}  // namespace lumero
