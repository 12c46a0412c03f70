#include "demos/circuit/battery_loop.h"

#include <QPolygon>

namespace circuit {

void drawBatteryLoop(QPainter& painter, const BatteryLoop& loop) {
    painter.save();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(
        QPolygon({{86, 32}, {loop.leftWireX, 32}, {loop.leftWireX, 76}, {56, 76}}));
    painter.drawLine(104, 32, 176, 32);
    painter.drawPolyline(QPolygon(
        {{200, 32}, {loop.rightWireX, 32}, {loop.rightWireX, 76}, {loop.slideWireRightX, 76}}));
    // Battery plates: tall red and short blue by turns.
    for (int i = 0; i < 4; ++i) {
        const bool tall = i % 2 == 0;
        painter.setPen(QPen(tall ? QColor(255, 0, 0) : QColor(0, 0, 192), 2));
        painter.drawLine(86 + 6 * i, tall ? 24 : 28, 86 + 6 * i, tall ? 40 : 36);
    }
    // The switch's contacts.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(176, 32), 2, 2);
    painter.drawEllipse(QPoint(200, 32), 2, 2);
    painter.restore();
}

} // namespace circuit
