#include "demos/circuit/hand_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace circuit {

QImage handPicture() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainterPath hand;
    hand.moveTo(10, 16);
    hand.lineTo(10, 3);
    hand.quadTo(12, 0, 14, 3);
    hand.lineTo(14, 13);
    hand.quadTo(16, 11, 18, 13);
    hand.quadTo(20, 11, 22, 14);
    hand.quadTo(24, 12, 26, 15);
    hand.lineTo(26, 24);
    hand.quadTo(25, 30, 20, 31);
    hand.lineTo(13, 31);
    hand.quadTo(9, 29, 7, 24);
    hand.lineTo(4, 18);
    hand.quadTo(5, 15, 8, 17);
    hand.closeSubpath();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the bent fingers.
    p.drawLine(14, 13, 14, 19);
    p.drawLine(18, 14, 18, 19);
    p.drawLine(22, 15, 22, 19);
    return image;
}

} // namespace circuit
