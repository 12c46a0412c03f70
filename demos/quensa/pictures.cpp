#include "demos/quensa/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace quensa {

QImage handCursorPicture() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A hand with the forefinger stretched up to the hot spot and the other fingers bent.
    QPainterPath hand;
    hand.moveTo(10, 17);
    hand.lineTo(10, 3);
    hand.quadTo(12, 0, 14, 3);
    hand.lineTo(14, 12);
    hand.quadTo(16, 10, 18, 12);
    hand.quadTo(20, 10, 22, 13);
    hand.quadTo(24, 11, 26, 14);
    hand.lineTo(26, 24);
    hand.quadTo(25, 30, 20, 31);
    hand.lineTo(13, 31);
    hand.quadTo(9, 29, 7, 24);
    hand.lineTo(4, 19);
    hand.quadTo(5, 16, 8, 18);
    hand.closeSubpath();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    for (int x : {14, 18, 22})
        p.drawLine(x, 13, x, 18);
    return image;
}

} // namespace quensa
