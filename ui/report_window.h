#pragma once
// "Protokoll": the check's report in a window of its own, not modal, made when
// first opened. Its own fields (line edits named as in kReportFields, the date
// and time filled with when the window was made), the meter data the points
// hold, the table of points, what they conclude together, the picture of the
// points, the decision rule, the water's formulation, the rule of the limit
// and the line that says what the report is not. Ctrl+Shift+C copies it as
// HTML and text, "Prindi…" (Ctrl+P) prints it through the system's print
// dialog, "Eemalda punkt" (Delete in the table) removes the chosen point, and
// Escape closes it; the fields keep what was typed while the main window lives.

#include <QWidget>

#include <array>

#include "ui/report_document.h"
#include "ui/report_printing.h"

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace lumero {

class PointsPicture;
class ReportPoints;

class ReportWindow : public QWidget {
    Q_OBJECT

public:
    ReportWindow(ReportPoints& points, QWidget* parent = nullptr);

    // The report as typed and taken, and as it prints.
    ReportContents contents() const;
    PrintJob printJob() const;

    QTableView* Punktid = nullptr;
    QLabel* Kokkuvote = nullptr;  // what the points conclude together
    QAction* CopyReport = nullptr;
    QAction* PrintReport = nullptr;
    QAction* RemovePoint = nullptr;

    QSize sizeHint() const override;

private:
    void makeFields(QGridLayout& grid);
    void copy();
    void print();
    void removeChosenPoint();
    // The texts that follow the points, after every change of them.
    void showPoints();

    ReportPoints& points_;
    std::array<QLineEdit*, kReportFields.size()> fields_{};
    QLabel* meter_ = nullptr;
    QLabel* rules_ = nullptr;
    PointsPicture* picture_ = nullptr;
};

}  // namespace lumero
