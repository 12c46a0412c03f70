#include "tools/drawing.h"

#include "forms/font.h"

#include <QPolygonF>
#include <cmath>

namespace tools {

QImage blankPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont plainFont(const char* family, double points, bool bold, bool italic) {
    QFont font = forms::toQFont({.name = family, .points = points, .bold = bold, .italic = italic});
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void phaseSymbol(QPainter& p, QPoint baseline, const QString& letter, const QString& index,
                 double points) {
    const QFont main = plainFont("Times New Roman", points, false, true);
    p.setFont(main);
    p.drawText(baseline, letter);
    const int advance = QFontMetrics(main).horizontalAdvance(letter);
    p.setFont(plainFont("Times New Roman", points * 0.65));
    p.drawText(baseline + QPoint(advance + 1, static_cast<int>(points * 0.35)), index);
}

void verticalText(QPainter& p, QPoint topCentre, const QString& text, int step) {
    const QFontMetrics metrics(p.font());
    int y = topCentre.y() + metrics.ascent();
    for (const QChar c : text) {
        p.drawText(QPoint(topCentre.x() - metrics.horizontalAdvance(c) / 2, y), QString(c));
        y += step;
    }
}

void arrow(QPainter& p, QPointF from, QPointF to, int head) {
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF back(std::cos(angle) * head, std::sin(angle) * head);
    const QPointF side(-back.y() / 2, back.x() / 2);
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF{to, to - back + side, to - back - side});
    p.restore();
}

} // namespace tools
