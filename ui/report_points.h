#pragma once
// The report's points, as a table of Qt's item views: a row a point in the
// order they were taken, a column each of the report's table. They live as
// long as the window that took them, like the meter data; a point can be
// removed, and the rows after it move up.

#include <QAbstractTableModel>

#include <vector>

#include "calc/check_report.h"
#include "ui/report_point.h"

namespace lumero {

class ReportPoints : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ReportPoints(QObject* parent = nullptr);

    void add(ReportPoint point);
    void remove(int row);
    const std::vector<ReportPoint>& points() const { return points_; }
    // The outcome of all the points together.
    ReportOutcome outcome() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // A cell's text as the window wrote it; its hint the point's check as the
    // copied check has it (inputs, results, notes and the verdict's words).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<ReportPoint> points_;
};

}  // namespace lumero
