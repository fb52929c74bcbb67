#include "ui/report_points.h"

#include <algorithm>

namespace lumero {

ReportPoints::ReportPoints(QObject* parent) : QAbstractTableModel(parent) {}

void ReportPoints::add(ReportPoint point) {
    const int row = static_cast<int>(points_.size());
    beginInsertRows({}, row, row);
    points_.push_back(std::move(point));
    endInsertRows();
}

void ReportPoints::remove(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    points_.erase(points_.begin() + row);
    endRemoveRows();
    // The numbers of the rows after it change.
    if (row < rowCount()) emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

ReportOutcome ReportPoints::outcome() const {
    std::vector<std::optional<Outcome>> outcomes;
    for (const ReportPoint& point : points_) outcomes.push_back(point.verdictOutcome);
    return reportOutcome(outcomes);
}

int ReportPoints::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int ReportPoints::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kReportColumns.size());
}

QVariant ReportPoints::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const ReportPoint& point = points_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return cellText(point, index.row() + 1, kReportColumns[static_cast<std::size_t>(index.column())].column);
        case Qt::ToolTipRole:
            return (point.inputs + point.results + point.notes + QStringList{point.verdict}).join(u'\n');
        default:
            return {};
    }
}

QVariant ReportPoints::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString::number(section + 1);
    if (section < 0 || section >= columnCount()) return {};
    return QString::fromUtf8(kReportColumns[static_cast<std::size_t>(section)].header);
}

}  // namespace lumero
