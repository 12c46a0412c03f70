#include "forms/hand_pointer.h"

#include <QPainter>

namespace forms {

QPainterPath pointingHandOutline() {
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
    return hand;
}

void drawFingerCreases(QPainter& p) {
    struct Crease {
        int x, top;
    };
    static constexpr Crease creases[] = {{14, 13}, {18, 14}, {22, 15}};
    for (const Crease& crease : creases)
        p.drawLine(crease.x, crease.top, crease.x, 19);
}

QImage handPointerImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(pointingHandOutline());
    drawFingerCreases(p);
    return image;
}

} // namespace forms
