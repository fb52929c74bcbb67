#include "ui/report_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/controls/error_report.h"
#include "ui/report_picture.h"
#include "ui/report_points.h"

namespace lumero {

namespace {

// An action of the report window on a shortcut, its handler inside the error
// guard.
template <class Handler>
QAction* reportAction(QWidget* window, const QString& text, const QKeySequence& key, Handler handler) {
    auto* action = new QAction(text, window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [handler] { controls::guarded(handler); });
    window->addAction(action);
    return action;
}

QPushButton* buttonFor(QAction* action, const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

QLabel* wrapped(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ReportWindow::ReportWindow(ReportPoints& points, QWidget* parent) : QWidget(parent, Qt::Window), points_(points) {
    setObjectName(QStringLiteral("Protokoll"));
    setWindowTitle(QStringLiteral("Protokoll"));
    // The face of this class of window (the system's message face on Windows)
    // comes with the polish; the table below takes it from here.
    ensurePolished();

    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    auto* grid = new QGridLayout;
    makeFields(*grid);
    column->addLayout(grid);

    column->addWidget(new QLabel(QStringLiteral("<b>Arvesti andmed</b>")));
    meter_ = wrapped();
    column->addWidget(meter_);

    column->addWidget(new QLabel(QStringLiteral("<b>Mõõtepunktid</b>")));
    Punktid = new QTableView;
    Punktid->setObjectName(QStringLiteral("Punktid"));
    Punktid->setAccessibleName(QStringLiteral("Mõõtepunktid"));
    Punktid->setModel(&points_);
    Punktid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Punktid->setSelectionMode(QAbstractItemView::SingleSelection);
    Punktid->setWordWrap(true);
    Punktid->verticalHeader()->hide();
    Punktid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Punktid->setMinimumHeight(140);
    // The table and its header in the window's own face: the platform's faces
    // for item views and headers (on Windows its theme's) may be ones the
    // system lacks, and under wine a serif stood in for them.
    QFont face = font();
    face.setFamilies({font().family()});
    Punktid->setFont(face);
    Punktid->horizontalHeader()->setFont(face);
    column->addWidget(Punktid);

    CopyReport = reportAction(this, QStringLiteral("Kopeeri protokoll"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                              [this] { copy(); });
    PrintReport = reportAction(this, QStringLiteral("Prindi…"), QKeySequence::Print, [this] { print(); });
    RemovePoint =
        reportAction(this, QStringLiteral("Eemalda punkt"), QKeySequence::Delete, [this] { removeChosenPoint(); });
    RemovePoint->setShortcutContext(Qt::WidgetShortcut);
    Punktid->addAction(RemovePoint);
    QAction* closing = reportAction(this, QStringLiteral("Sulge"), QKeySequence(Qt::Key_Escape), [this] { close(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonFor(RemovePoint, QStringLiteral("&Eemalda punkt"), "EemaldaPunkt"));
    buttons->addStretch();
    buttons->addWidget(buttonFor(CopyReport, QStringLiteral("&Kopeeri"), "Kopeeri"));
    buttons->addWidget(buttonFor(PrintReport, QStringLiteral("&Prindi…"), "Prindi"));
    buttons->addWidget(buttonFor(closing, QStringLiteral("&Sulge"), "Sulge"));
    column->addLayout(buttons);

    Kokkuvote = wrapped();
    Kokkuvote->setObjectName(QStringLiteral("Kokkuvote"));
    QFont bold = Kokkuvote->font();
    bold.setBold(true);
    Kokkuvote->setFont(bold);
    column->addWidget(Kokkuvote);
    picture_ = new PointsPicture;
    column->addWidget(picture_);
    rules_ = wrapped();
    column->addWidget(rules_);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inside);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&points_, signal, this, [this] { showPoints(); });
    showPoints();
    // No larger than the screen it opens on leaves room for.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen != nullptr ? sizeHint().boundedTo(screen->availableGeometry().size() * 0.9) : sizeHint());
}

void ReportWindow::makeFields(QGridLayout& grid) {
    // Two a row where both are short; the references and the remarks across.
    int row = 0, at = 0;
    for (std::size_t i = 0; i < kReportFields.size(); ++i) {
        const ReportField& f = kReportFields[i];
        auto* box = new QLineEdit;
        box->setObjectName(QLatin1String(f.name));
        box->setPlaceholderText(QString::fromUtf8(f.placeholder));
        box->setAccessibleName(QString::fromUtf8(f.label));
        auto* label = new QLabel(QString::fromUtf8(f.label));
        label->setBuddy(box);
        fields_[i] = box;
        const bool across = i >= 8;
        if (across && at != 0) ++row, at = 0;
        grid.addWidget(label, row, at);
        grid.addWidget(box, row, at + 1, 1, across ? 3 : 1);
        if (across || at == 2)
            ++row, at = 0;
        else
            at = 2;
    }
    fields_[1]->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    grid.setColumnStretch(1, 1);
    grid.setColumnStretch(3, 1);
}

QSize ReportWindow::sizeHint() const { return {1040, 860}; }

ReportContents ReportWindow::contents() const {
    ReportContents report;
    for (std::size_t i = 0; i < fields_.size(); ++i) report.fields[i] = fields_[i]->text();
    report.points = points_.points();
    return report;
}

PrintJob ReportWindow::printJob() const {
    const ReportContents report = contents();
    const QString number = report.fields[0];
    return {QStringLiteral("Protokoll") + (number.isEmpty() ? QString() : u' ' + number),
            [report](QPagedPaintDevice& device) { paintReport(device, report); }};
}

void ReportWindow::copy() {
    const ReportContents report = contents();
    auto* data = new QMimeData;
    data->setHtml(reportHtml(report));
    data->setText(reportText(report));
    QApplication::clipboard()->setMimeData(data);
}

void ReportWindow::print() { printWithDialog(this, printJob()); }

void ReportWindow::removeChosenPoint() {
    const QModelIndexList chosen = Punktid->selectionModel()->selectedRows();
    if (!chosen.isEmpty()) points_.remove(chosen.first().row());
}

void ReportWindow::showPoints() {
    const ReportContents report = contents();
    const QStringList meter = meterDataText(report);
    meter_->setText(meter.isEmpty() ? QStringLiteral("—") : meter.join(u'\n'));
    Kokkuvote->setText(reportOutcomeText(report));
    picture_->setPoints(report.points);
    picture_->setVisible(!report.points.empty());
    rules_->setText(QStringList{decisionRuleText(), formulationText(report), limitRuleText(report), testPointRuleText(),
                                legalText()}
                        .join(QStringLiteral("\n\n")));
    Punktid->resizeRowsToContents();
}

}  // namespace lumero
