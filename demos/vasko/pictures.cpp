/*
 * Draws vasko's pictures in code. The two arrows share one path, mirrored for the return
 * direction. The sand heap and the sand column are sand-filled areas with grains scattered from a
 * fixed seed. The four result pictures are rows of formula markup set by roundtrip::formulaPicture
 * in the shared navy style.
 */
#include "demos/vasko/pictures.h"

#include "demos/roundtrip/formula_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <random>

namespace vasko {

namespace {

const QColor sourceOrange(255, 128, 0);                          // heat source and gas
const QColor wallOlive = forms::toQColor(forms::colours::olive); // cylinder wall
const QColor sand(222, 184, 135);
// Grain i takes shade i % 3, cycling through the three.
const QColor sandShades[] = {QColor(160, 120, 70), QColor(245, 222, 179), QColor(190, 150, 95)};

// The arrow's picture shows what lies behind it in the window: the heat source up to x 16, a
// white gap, the cylinder wall from x 23 to 35 and the gas beyond.
QImage arrowPicture(bool pointsRight) {
    QImage image(44, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 16, 24, sourceOrange);
    p.fillRect(23, 0, 12, 24, wallOlive);
    p.fillRect(35, 0, 9, 24, sourceOrange);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2, 9);
    arrow.lineTo(29, 9);
    arrow.lineTo(29, 3);
    arrow.lineTo(42, 12);
    arrow.lineTo(29, 21);
    arrow.lineTo(29, 15);
    arrow.lineTo(2, 15);
    arrow.closeSubpath();
    // Mirrors x across the 44-pixel width, so x becomes 44 − x and the tip at 42 lands at 2; only
    // the arrow flips, since the strips were painted before the transform.
    if (!pointsRight) p.setTransform(QTransform(-1, 0, 0, 1, 44, 0));
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.setBrush(forms::toQColor(forms::colours::red));
    p.drawPath(arrow);
    return image;
}

// Grains scattered over a sand-coloured area, the same on every run.
void sprinkleGrains(QPainter& p, const QPainterPath& area, int count) {
    p.fillPath(area, sand);
    // The fixed seed gives the same sequence and hence the same grains; count is the number of
    // tries, and points outside the area are dropped, so fewer grains appear.
    std::minstd_rand random(7);
    const QRectF box = area.boundingRect();
    std::uniform_real_distribution<qreal> x(box.left(), box.right());
    std::uniform_real_distribution<qreal> y(box.top(), box.bottom());
    for (int i = 0; i < count; ++i) {
        const QPointF at(x(random), y(random));
        if (!area.contains(at)) continue;
        p.fillRect(QRectF(at, QSizeF(1, 1)), sandShades[i % 3]);
    }
}

} // namespace

QImage forwardArrowPicture() {
    return arrowPicture(true);
}

QImage returnArrowPicture() {
    return arrowPicture(false);
}

QImage sandHeapPicture() {
    QImage image(115, 13, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QPainterPath heap;
    heap.moveTo(0, 13);
    // The curves rise from the bottom corners to a flat top at x 57.5, the middle of the 115-pixel
    // width, and fall back symmetrically.
    heap.cubicTo(30, 12, 40, 1, 57.5, 1);
    heap.cubicTo(75, 1, 85, 12, 115, 13);
    heap.closeSubpath();
    sprinkleGrains(p, heap, 500);
    return image;
}

QImage sandColumnPicture() {
    QImage image(14, 194, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QPainterPath column;
    // The column leaves a one-pixel white edge on each side: 12 of the 14 pixels.
    column.addRect(1, 0, 12, 194);
    sprinkleGrains(p, column, 1200);
    return image;
}

QImage oneStepResultPicture() {
    return roundtrip::formulaPicture(
        {513, 65},
        {{"W_{膨} = −p_{0}(V_{2} − V_{1})", "W_{压} = p_{0}(V_{2} − V_{1}) + 6mg(h_{2} − h_{1})"},
         {"W_{总} = 6mg(h_{2} − h_{1})", "Q_{总} = −W_{总}"}},
        roundtrip::resultFormulaStyle());
}

QImage twoStepResultPicture() {
    return roundtrip::formulaPicture(
        {624, 65},
        {{"W_{膨} = −p_{0}(V_{2} − V_{1}) − 3mg(h′ − h_{1})", "W_{总} = 3mg(h_{2} − h_{1})"},
         {"W_{压} = p_{0}(V_{2} − V_{1}) + 3mg(h_{2} − h_{1}) + 3mg(h′ − h_{1})",
          "Q_{总} = −W_{总}"}},
        roundtrip::resultFormulaStyle());
}

QImage threeStepResultPicture() {
    return roundtrip::formulaPicture(
        {727, 65},
        {{"W_{膨} = −p_{0}(V_{2} − V_{1}) − 2mg(h′ − h_{1}) − 2mg(h″ − h_{1})",
          "W_{总} = 2mg(h_{2} − h_{1})"},
         {"W_{压} = p_{0}(V_{2} − V_{1}) + 2mg(h_{2} − h_{1}) + 2mg(h″ − h_{1}) + 2mg(h′ − h_{1})",
          "Q_{总} = −W_{总}"}},
        roundtrip::resultFormulaStyle());
}

QImage reversibleResultPicture() {
    return roundtrip::formulaPicture(
        {635, 46},
        {{"W_{膨} = −\\int_{V_{1}}^{V_{2}}(p − dp)dV", "W_{压} = \\int_{V_{1}}^{V_{2}}(p + dp)dV",
          "W_{总} = 0", "Q_{总} = 0"}},
        roundtrip::resultFormulaStyle());
}

} // namespace vasko
