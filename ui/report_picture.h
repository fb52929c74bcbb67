#pragma once
// The picture of a report's points: each point's deviation with its ±U bar in
// its outcome's colour and shape, in a column of its own beside its own limit
// ±L and bands (each point was judged at its own flow and Δθ, so no envelope
// of one of them holds for the others), with its number, its test point, its
// flow and its Δθ below it. Drawn on any painter: the report window, the
// printed page.

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QTextObjectInterface>
#include <QWidget>

#include <vector>

#include "ui/report_point.h"

class QPainter;

namespace lumero {

// The picture's size as it is laid out; drawn into any rectangle of its
// proportions, scaled.
inline constexpr QSizeF kPointsPictureSize{760, 300};

// Paints the points' picture into `place`, its texts in `font`'s family.
void paintPointsPicture(QPainter& p, const QRectF& place, const std::vector<ReportPoint>& points, const QFont& font);

// The same picture in a window's layout.
class PointsPicture : public QWidget {
public:
    explicit PointsPicture(QWidget* parent = nullptr);
    void setPoints(std::vector<ReportPoint> points);
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ReportPoint> points_;
};

// The same picture as an object of a text document, for the printed report:
// its size is the format's kSizeProperty, in the document's units.
class PointsPictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    static constexpr int kSizeProperty = QTextFormat::UserProperty + 1;

    PointsPictureObject(std::vector<ReportPoint> points, QFont font);
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    std::vector<ReportPoint> points_;
    QFont font_;
};

}  // namespace lumero
