// The check's report: its points are what the window showed when each was
// taken, its outcome follows the rule over all of them, and it leaves as the
// clipboard's HTML and text and as printed pages (a PDF read back).

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/common/report_recorder.h"
#include "tests/common/shown_form.h"
#include "ui/check_page.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/form1.h"
#include "ui/print/report_printer.h"
#include "ui/report_points.h"
#include "ui/report_window.h"

using lumero::MeterData;

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Class 2, qp 2,5 m³/h, qi 0,025 m³/h, Δθmin 3 K, Δθmax 100 K, U(G) 1 %,
// U(Δθ) 0,1 K: its test points lie at 3 … 3,6 K and 2,25 … 2,5 m³/h (P1),
// 10 … 20 K and 0,25 … 0,275 m³/h (P2), 95 … 100 K and 0,025 … 0,0275 m³/h (P3).
MeterData testMeter() {
    MeterData m{lumero::AccuracyClass::Two, 2.5L, 3};
    m.qi = 0.025L;
    m.dtMax = 100;
    m.uG = 1;
    m.uDt = 0.1L;
    return m;
}

// The window's own texts, found by the names the window is described with.
template <class Widget = QLabel>
QString shown(const QWidget& window, const char* name) {
    const auto* w = window.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w != nullptr ? w->text() : QString();
}

// An input row as the window shows it: "G = 2,4 m³/h".
QString shownRow(const QWidget& window, const lumero::InputField& f) {
    return shown(window, f.captionName) + u' ' + shown<QLineEdit>(window, f.boxName) + u' ' + shown(window, f.unitName);
}

void type(QWidget& window, const char* box, const char* text) {
    auto* edit = window.findChild<QLineEdit*>(QLatin1String(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setText(utf8(text));
}

QString verdictWords(const QWidget& window) {
    return window.findChild<lumero::controls::VerdictMark*>(QStringLiteral("VerdictErr"))->Hint();
}

// A cell of the report's table as the window shows it.
QString cell(const lumero::ReportPoints& points, int row, lumero::ReportColumn column) {
    for (std::size_t c = 0; c < lumero::kReportColumns.size(); ++c)
        if (lumero::kReportColumns[c].column == column)
            return points.data(points.index(row, static_cast<int>(c))).toString();
    return {};
}

struct PointCase {
    const char* name;
    bool period;
    std::function<void(MeterData&)> meter;
    std::vector<std::pair<const char*, const char*>> boxes;
    // What the report must say of it.
    const char* limitName;  // "—" without a verdict
    const char* testPoint;
    const char* outcome;
    lumero::Formulation formulation = lumero::Formulation::Ifc67;
};

// Each point's cells are the window's captions and words as they stood when
// it was taken, whatever the window shows afterwards.
TEST(ReportPoint, ItsCellsAreTheWindowsCaptionsAndWords) {
    using lumero::ReportColumn;
    const PointCase cases[] = {
        {"power, P1",
         false,
         {},
         {{"T1sis", "53,3"}, {"T2sis", "50"}, {"Gsis", "2,4"}, {"Qsis", "9,3"}},
         "E",
         "P1",
         "piires"},
        {"power, P2",
         false,
         {},
         {{"T1sis", "65"}, {"T2sis", "50"}, {"Gsis", "0,26"}, {"Qsis", "4,65"}},
         "E",
         "P2",
         "otsust ei saa teha"},
        {"power, P3",
         false,
         {},
         {{"P1sis", "10"}, {"T1sis", "147"}, {"T2sis", "50"}, {"Gsis", "0,0265"}, {"Qsis", "2,74"}},
         "E",
         "P3",
         "üle piiri"},
        {"power in MW, in service, the meter's temperatures",
         false,
         [](MeterData& m) {
             m.powerUnit = lumero::PowerUnit::MW;
             m.limit = lumero::Limit::TwiceE;
             m.temperatures = lumero::TemperatureSource::MeterDisplay;
         },
         {{"Qsis", "0,02300"}},
         "2 (Ef + Ec)",
         "—",
         "piires"},
        {"period, cooling, P1",
         true,
         [](MeterData& m) {
             m.kind = lumero::MeterKind::Cooling;
             m.flowTime = 2;
             m.stepE = 0.01L;
             m.stepV = 0.001L;
         },
         {{"T1sis", "6"}, {"T2sis", "9,3"}, {"Gsis", "4,8"}, {"Qsis", "18,3"}},
         "E",
         "P1",
         "piires"},
        {"the meter's flow, in GJ/h",
         false,
         [](MeterData& m) {
             m.powerUnit = lumero::PowerUnit::GJh;
             m.flow = lumero::FlowSource::MeterReading;
         },
         {{"Qsis", "0,0790"}},
         "Et + Ec",
         "—",
         "üle piiri"},
        {"no verdict below Δθmin", false, {}, {{"T1sis", "52"}, {"T2sis", "50"}}, "—", "—", "otsust pole"},
        {"power, P1, IAPWS-IF97",
         false,
         {},
         {{"T1sis", "53,3"}, {"T2sis", "50"}, {"Gsis", "2,4"}, {"Qsis", "9,3"}},
         "E",
         "P1",
         "piires",
         lumero::Formulation::If97},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        lumero::TForm1 form;
        MeterData meter = testMeter();
        if (c.meter) c.meter(meter);
        form.page().setMeterData(meter);
        if (c.period) form.page().setKind(lumero::kPeriodCheck);
        form.page().setFormulation(c.formulation);
        for (const auto& [box, text] : c.boxes) type(form, box, text);
        const lumero::CheckKind& kind = form.page().kind();
        const QString words = verdictWords(form);
        const QString flowRow = shownRow(form, kind.input(lumero::Input::Flow));
        const QString meterRow = shownRow(form, kind.input(lumero::Input::MeterFigure));
        const QString balance = shown(form, "QeTXT"), deviation = shown(form, "ErrTXT");
        // The formulation as its mark shows it (none stands for IFC-67).
        const QString mark = form.page().formulationMark()->text();
        const QString formulation = mark.isEmpty() ? QStringLiteral("IFC-67") : mark;
        const QString temperatures = shown<QLineEdit>(form, "T1sis") + QStringLiteral(" / ") +
                                     shown<QLineEdit>(form, "T2sis") + u' ' + shown(form, "StaticText6");

        form.AddPoint->trigger();
        // The window moves on; the point stays as it was.
        type(form, "Gsis", "7");
        type(form, "T1sis", "90");

        const lumero::ReportPoints& points = form.reportPoints();
        ASSERT_EQ(points.rowCount(), 1);
        EXPECT_EQ(cell(points, 0, ReportColumn::Number), "1");
        EXPECT_TRUE(cell(points, 0, ReportColumn::Kind).startsWith(utf8(kind.name)));
        EXPECT_EQ(cell(points, 0, ReportColumn::Kind).contains(QStringLiteral("jahutus")),
                  meter.kind == lumero::MeterKind::Cooling);
        EXPECT_EQ(cell(points, 0, ReportColumn::Temperatures), temperatures);
        EXPECT_EQ(cell(points, 0, ReportColumn::Balance), balance);
        EXPECT_EQ(cell(points, 0, ReportColumn::MeterFigure), meterRow);
        EXPECT_EQ(cell(points, 0, ReportColumn::Deviation), deviation);
        // The flow as its box showed it; over a period with t and q̄ as the
        // verdict's words name them.
        const QString flow = cell(points, 0, ReportColumn::Flow);
        EXPECT_TRUE(flow.startsWith(flowRow)) << flow.toStdString();
        if (c.period) {
            EXPECT_TRUE(words.contains(flow.mid(flowRow.size() + 2))) << flow.toStdString();
        }
        // The limit, U and the outcome are the verdict's.
        const QString limit = cell(points, 0, ReportColumn::Limit), u = cell(points, 0, ReportColumn::Uncertainty);
        const QString outcome = cell(points, 0, ReportColumn::Outcome);
        EXPECT_EQ(outcome, utf8(c.outcome)) << words.toStdString();
        if (QLatin1String(c.limitName) != QLatin1String("—")) {
            EXPECT_TRUE(limit.startsWith(utf8(c.limitName) + QStringLiteral(" ±"))) << limit.toStdString();
            EXPECT_TRUE(words.contains(limit.mid(limit.indexOf(u'±')))) << limit.toStdString();
            EXPECT_TRUE(words.contains(QStringLiteral("U ") + u)) << u.toStdString();
            EXPECT_TRUE(words.endsWith(outcome) || words.contains(QStringLiteral("hälve on ") + outcome) ||
                        words.contains(outcome + QStringLiteral(", hälve on piiri lähedal")))
                << words.toStdString();
        } else {
            EXPECT_EQ(limit, "—");
            EXPECT_EQ(u, "—");
            EXPECT_TRUE(words.startsWith(QStringLiteral("Otsust pole"))) << words.toStdString();
        }
        EXPECT_EQ(cell(points, 0, ReportColumn::TestPoint), utf8(c.testPoint));
        EXPECT_EQ(points.points()[0].formulation, formulation);
        EXPECT_TRUE(words.contains(cell(points, 0, ReportColumn::TemperatureDifference).chopped(2)) ||
                    cell(points, 0, ReportColumn::Limit) != "—");
        EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join(u'\n').toStdString();
    }
}

// The report of the three test points of a meter (the tests below): P1
// within, P2 inconclusive, P3 outside, with the fields typed.
struct ThreePoints : ShownForm<> {
    void SetUp() override {
        ShownForm<>::SetUp();
        form->page().setMeterData(testMeter());
        const std::vector<std::vector<std::pair<const char*, const char*>>> points = {
            {{"T1sis", "53,3"}, {"T2sis", "50"}, {"Gsis", "2,4"}, {"Qsis", "9,3"}},
            {{"T1sis", "65"}, {"Gsis", "0,26"}, {"Qsis", "4,65"}},
            {{"P1sis", "10"}, {"T1sis", "147"}, {"Gsis", "0,0265"}, {"Qsis", "2,74"}},
        };
        for (const auto& boxes : points) {
            for (const auto& [box, text] : boxes) type(*form, box, text);
            form->AddPoint->trigger();
        }
        form->ShowReport->trigger();
        report = form->Protokoll;
        ASSERT_NE(report, nullptr);
        for (const lumero::ReportField& f : lumero::kReportFields) {
            auto* box = report->findChild<QLineEdit*>(QLatin1String(f.name));
            ASSERT_NE(box, nullptr) << f.name;
            box->setText(QStringLiteral("%1 väärtus").arg(QLatin1String(f.name)));
        }
    }
    // Every cell of the table as the window shows it.
    QStringList cells() const {
        QStringList all;
        const lumero::ReportPoints& points = form->reportPoints();
        for (int row = 0; row < points.rowCount(); ++row)
            for (int column = 0; column < points.columnCount(); ++column)
                all << points.data(points.index(row, column)).toString();
        return all;
    }
    lumero::ReportWindow* report = nullptr;
};

TEST_F(ThreePoints, TheWindowSaysWhatTheyConcludeAndOpensWithTheTimeInItsDate) {
    EXPECT_EQ(report->objectName(), "Protokoll");
    EXPECT_FALSE(report->isModal());
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->Punktid->model()->rowCount(), 3);
    EXPECT_EQ(report->Kokkuvote->text(), utf8("Kokkuvõte: arvesti on üle piiri (punkt 3)"));

    // Without the point outside: the check cannot tell at P2.
    report->Punktid->selectRow(2);
    report->RemovePoint->trigger();
    EXPECT_EQ(report->Punktid->model()->rowCount(), 2);
    EXPECT_EQ(report->Kokkuvote->text(),
              utf8("Kokkuvõte: otsust ei saa teha, hälve on piiri lähedal (punkt 2); ükski punkt pole üle piiri"));
    report->Punktid->selectRow(1);
    report->RemovePoint->trigger();
    EXPECT_EQ(report->Kokkuvote->text(), utf8("Kokkuvõte: arvesti on piires kõigis punktides (1)"));
    // A point without a verdict leaves the report without one.
    type(*form, "T1sis", "52");
    type(*form, "T2sis", "50");
    form->AddPoint->trigger();
    EXPECT_EQ(report->Kokkuvote->text(), utf8("Kokkuvõte: otsust pole, punkt 2 on otsuseta"));
    // The water's formulation of each point, where they differ with the points.
    EXPECT_EQ(lumero::formulationText(report->contents()), utf8("Vee omadused: IFC-67"));
    form->page().setFormulation(lumero::Formulation::If97);
    form->AddPoint->trigger();
    EXPECT_EQ(lumero::formulationText(report->contents()),
              utf8("Vee omadused: IFC-67 (punktid 1, 2), IAPWS-IF97 (punkt 3)"));
    EXPECT_EQ(form->reportPoints().data(form->reportPoints().index(1, 0)).toString(), "2");

    // The date's field opened with the time the window was made.
    lumero::ReportWindow fresh(form->reportPoints());
    const QDateTime written = QDateTime::fromString(fresh.findChild<QLineEdit*>(QStringLiteral("Kuupaev"))->text(),
                                                    QStringLiteral("dd.MM.yyyy HH:mm"));
    ASSERT_TRUE(written.isValid());
    EXPECT_LE(std::abs(written.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST_F(ThreePoints, EscapeClosesTheWindowAndItsFieldsStay) {
    QApplication::setActiveWindow(report);
    ASSERT_TRUE(QTest::qWaitForWindowActive(report));
    QTest::keyClick(report->findChild<QLineEdit*>(QStringLiteral("Koht")), Qt::Key_Escape);
    EXPECT_FALSE(report->isVisible());
    form->ShowReport->trigger();
    EXPECT_EQ(form->Protokoll, report) << "made once";
    EXPECT_EQ(report->findChild<QLineEdit*>(QStringLiteral("Koht"))->text(), utf8("Koht väärtus"));
}

TEST_F(ThreePoints, TheCopyHoldsTheFieldsAndThePointsAsTablesAndAsText) {
    QApplication::clipboard()->clear();
    report->CopyReport->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasHtml());
    const QString html = copied->html(), text = copied->text();
    EXPECT_GE(html.count(QStringLiteral("<table")), 2);
    for (const lumero::ReportField& f : lumero::kReportFields) {
        const QString typed = QStringLiteral("%1 väärtus").arg(QLatin1String(f.name));
        EXPECT_TRUE(html.contains(QStringLiteral("<td>") + typed + QStringLiteral("</td>"))) << f.name;
        EXPECT_TRUE(text.contains(utf8(f.label) + QStringLiteral(": ") + typed)) << f.name;
    }
    for (const QString& c : cells()) {
        EXPECT_TRUE(html.contains(QStringLiteral("<td>") + c.toHtmlEscaped() + QStringLiteral("</td>")))
            << c.toStdString();
        EXPECT_TRUE(text.contains(c)) << c.toStdString();
    }
    // A row of the text is the row of the table, its cells parted by tabs.
    QStringList first;
    for (int column = 0; column < form->reportPoints().columnCount(); ++column) first << cells()[column];
    EXPECT_TRUE(text.contains(u'\n' + first.join(u'\t') + u'\n'));
}

// The text of a PDF, every blank left out: a cell's words stay together
// however the page wraps them.
QString pdfText(const QString& file) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The words of each page of a PDF that begin lower than `bottom` points from
// the page's top.
std::vector<QStringList> wordsBelow(const QString& file, double bottom) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(60000));
    std::vector<QStringList> pages;
    const QRegularExpression item(QStringLiteral("<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    for (auto m = item.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())); m.hasNext();) {
        const auto found = m.next();
        if (found.captured(0).startsWith(QStringLiteral("<page")))
            pages.emplace_back();
        else if (!pages.empty() && found.captured(1).toDouble() > bottom)
            pages.back() << found.captured(2);
    }
    return pages;
}

// Beneath each page's text there is its foot and nothing else: the report's
// number and "n/N". The text ends 15 + 8 mm above the foot of an A4 page.
void expectOnlyTheFootBelowTheText(const QString& file, const QString& number) {
    const double bottom = 842 - 23 * 72 / 25.4;
    const std::vector<QStringList> pages = wordsBelow(file, bottom);
    ASSERT_GE(pages.size(), 2U);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QStringList foot = (QStringLiteral("Protokoll nr ") + number).split(u' ');
        foot << QStringLiteral("%1/%2").arg(i + 1).arg(pages.size());
        QStringList found = pages[i];
        found.sort();
        foot.sort();
        EXPECT_EQ(found, foot) << "page " << i + 1 << ": " << pages[i].join(u' ').toStdString();
    }
}

QString solid(const QString& text) { return QString(text).remove(QRegularExpression(QStringLiteral("\\s"))); }

// The printed report holds every field, every point's figures, what they
// conclude, the rules it judged by and the pages' numbers.
void expectPrinted(const ThreePoints& test, const QString& file) {
    const QString printed = pdfText(file);
    ASSERT_FALSE(printed.isEmpty());
    const lumero::ReportContents report = test.report->contents();
    for (const QString& field : report.fields) EXPECT_TRUE(printed.contains(solid(field))) << field.toStdString();
    for (const QString& c : test.cells()) EXPECT_TRUE(printed.contains(solid(c))) << c.toStdString();
    for (const lumero::ReportPoint& point : report.points) {
        for (const QString& line : point.inputs + point.results + QStringList{point.verdict})
            EXPECT_TRUE(printed.contains(solid(line))) << line.toStdString();
    }
    for (const QString& text : {lumero::reportOutcomeText(report), lumero::decisionRuleText(),
                                lumero::formulationText(report), lumero::limitRuleText(report), lumero::legalText()})
        EXPECT_TRUE(printed.contains(solid(text))) << text.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Allkiri:")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(
        facts.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
        << facts.toStdString();
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(facts).captured(1).toInt();
    EXPECT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(printed.contains(QStringLiteral("%1/%2").arg(page).arg(pages))) << page;
}

TEST_F(ThreePoints, PrintedToAPdfItHoldsEveryFieldAndPointTheRulesAndPageNumbers) {
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "the PDF is read back by the Windows test of the package (tests/windows)";
#endif
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("protokoll.pdf"));
    const lumero::PrintJob job = report->printJob();
    QPrinter printer(QPrinter::HighResolution);
    lumero::preparePrinter(printer, job);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    lumero::printOn(printer, job);
    expectPrinted(*this, file);
    expectOnlyTheFootBelowTheText(file, report->contents().fields[0]);
}

// With more points the picture no longer fits under the table on the first
// page: it moves to the next, whole, and the first page's foot stays clear.
TEST_F(ThreePoints, APictureThatMovesToTheNextPageLeavesTheFirstPagesFootClear) {
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "the PDF is read back by the Windows test of the package (tests/windows)";
#endif
    for (const char* flow : {"0,027", "0,026", "2,45"}) {
        type(*form, "Gsis", flow);
        form->AddPoint->trigger();
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kuus.pdf"));
    const lumero::PrintJob job = report->printJob();
    QPrinter printer(QPrinter::HighResolution);
    lumero::preparePrinter(printer, job);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    lumero::printOn(printer, job);
    expectOnlyTheFootBelowTheText(file, report->contents().fields[0]);
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("4·P3"))) << "the fourth point's name in the picture";
}

// "Prindi…" through the print dialog, to the dialog's own PDF printer.
TEST_F(ThreePoints, PrintedThroughTheDialogToItsPdfPrinter) {
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "the system's print dialog does not show under wine without a printer";
#endif
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("dialog.pdf"));
    bool seen = false;
    QTimer::singleShot(0, report, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen = true;
        // Qt's own dialog: its list of printers ends with the PDF file printer.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers != nullptr && name != nullptr) {
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
        }
        dialog->accept();
    });
    report->PrintReport->trigger();
    ASSERT_TRUE(seen) << "no print dialog";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(pdfText(file).contains(solid(utf8("Arvesti kontrolli protokoll"))));
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join(u'\n').toStdString();
}

}  // namespace
