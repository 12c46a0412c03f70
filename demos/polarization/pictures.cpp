#include "demos/polarization/pictures.h"

#include <QPainter>
#include <QPolygon>

namespace polarization {

QImage apparatus() {
    QImage image(592, 353, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The battery loop through the knife switch and the whole slide wire.
    p.drawPolyline(QPolygon({{86, 32}, {40, 32}, {40, 76}, {56, 76}}));
    p.drawLine(104, 32, 176, 32);
    p.drawPolyline(QPolygon({{200, 32}, {248, 32}, {248, 76}, {232, 76}}));
    // The cell circuit: through the ammeter to the negative electrode, and from the slider's
    // lead to the positive one.
    p.drawLine(40, 76, 40, 112);
    p.drawPolyline(QPolygon({{71, 122}, {76, 122}, {76, 176}}));
    p.drawLine(204, 96, 204, 176);
    // Battery plates: tall red and short blue by turns.
    for (int i = 0; i < 4; ++i) {
        const bool tall = i % 2 == 0;
        p.setPen(QPen(tall ? QColor(255, 0, 0) : QColor(0, 0, 192), 2));
        p.drawLine(86 + 6 * i, tall ? 24 : 28, 86 + 6 * i, tall ? 40 : 36);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(176, 32), 2, 2);
    p.drawEllipse(QPoint(200, 32), 2, 2);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(21, 122), 10, 10);
    return image;
}

} // namespace polarization
