#include "demos/polarization/pictures.h"

#include "demos/circuit/battery_loop.h"

#include <QPainter>
#include <QPolygon>

namespace polarization {

void drawApparatus(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The battery loop through the knife switch and the whole slide wire.
    circuit::drawBatteryLoop(p, {.leftWireX = 40, .rightWireX = 248, .slideWireRightX = 232});
    // The cell circuit: through the ammeter to the negative electrode, and from the slider's
    // lead to the positive one.
    p.drawLine(40, 76, 40, 112);
    p.drawPolyline(QPolygon({{71, 122}, {76, 122}, {76, 176}}));
    p.drawLine(204, 96, 204, 176);
    // The ammeter ring.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(21, 122), 10, 10);
}

} // namespace polarization
