#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace lumero {

std::function<QPixmap(qreal)> handlePicture() {
    return [](qreal ratio) {
        const int side = static_cast<int>(std::ceil(21 * ratio));
        QImage img(side, side, QImage::Format_RGB32);
        img.fill(QColor(230, 0, 16));
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(247, 255, 9));
        // The corners below, filled without smoothing at 1:1, light the pixels
        // the handle has always had. At another ratio the same points stand for
        // the middles of those pixels, so the heads stay centred on the shafts,
        // and the edges fall on the screen's own pixels.
        const qreal middle = ratio == 1 ? 0 : 0.5;
        p.scale(ratio, ratio);
        // The two shafts of the cross, then a head at each end.
        p.drawRect(QRectF(9, 5, 3, 11));
        p.drawRect(QRectF(5, 9, 11, 3));
        const auto head = [&](QPointF tip, QPointF side1, QPointF side2) {
            const QPointF shift(middle, middle);
            p.drawPolygon(QPolygonF({tip + shift, side1 + shift, side2 + shift}));
        };
        head({10, 1}, {14, 5}, {6, 5});     // up
        head({10, 19}, {14, 15}, {6, 15});  // down
        head({1, 10}, {5, 6}, {5, 14});     // left
        head({19, 10}, {15, 6}, {15, 14});  // right
        p.end();
        QPixmap picture = QPixmap::fromImage(img);
        picture.setDevicePixelRatio(ratio);
        return picture;
    };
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
