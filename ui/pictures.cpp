#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace lumero {

QPixmap handlePicture() {
    QImage img(21, 21, QImage::Format_RGB32);
    img.fill(QColor(230, 0, 16));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(247, 255, 9));
    // The two shafts of the cross, then a head at each end.
    p.drawRect(9, 5, 3, 11);
    p.drawRect(5, 9, 11, 3);
    p.drawPolygon(QPolygon({QPoint(10, 1), QPoint(14, 5), QPoint(6, 5)}));     // up
    p.drawPolygon(QPolygon({QPoint(10, 19), QPoint(14, 15), QPoint(6, 15)}));  // down
    p.drawPolygon(QPolygon({QPoint(1, 10), QPoint(5, 6), QPoint(5, 14)}));     // left
    p.drawPolygon(QPolygon({QPoint(19, 10), QPoint(15, 6), QPoint(15, 14)}));  // right
    p.end();
    return QPixmap::fromImage(img);
}

QIcon applicationIcon() {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 2, 0, 30);
    shade.setColorAt(0, QColor(255, 0, 0));
    shade.setColorAt(1, QColor(46, 0, 209));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(0.5, 3.5, 31, 25));
    // The drop: a pointed top over a round bottom.
    QPainterPath drop;
    drop.moveTo(16, 7);
    drop.cubicTo(18, 12, 22, 15, 22, 19);
    drop.arcTo(QRectF(10, 13, 12, 12), 0, -180);
    drop.cubicTo(10, 15, 14, 12, 16, 7);
    p.setBrush(QColor(255, 255, 144));
    p.drawPath(drop);
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

}  // namespace lumero
