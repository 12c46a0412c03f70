#include "demos/lumrid/pictures.h"

#include "demos/roundtrip/formula_picture.h"

#include <QLinearGradient>
#include <QPainter>

namespace lumrid {

namespace {

const QColor wireDark(64, 64, 64);
const QColor wireLight(176, 176, 176);
const QColor filmBlue(96, 160, 255);
const QColor filmSheen(176, 208, 255);

constexpr int filmWidth = 379, filmHeight = 140;
// Rows of the rails and columns of the fixed bar; the film cover hides rows 5 to 132 beyond
// the wire, so the rails stay in sight along the whole frame.
constexpr int railTop = 1, railBottom = 133, railThickness = 4, barWidth = 6;

// A metal rod with a light edge, as the wire frame is drawn.
void rod(QPainter& p, QRect area, Qt::Orientation along) {
    QLinearGradient shade(area.topLeft(),
                          along == Qt::Horizontal ? area.bottomLeft() : area.topRight());
    shade.setColorAt(0, wireLight);
    shade.setColorAt(1, wireDark);
    p.fillRect(area, shade);
}

} // namespace

QImage filmPicture() {
    QImage image(filmWidth, filmHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRect film(barWidth, railTop + railThickness, filmWidth - barWidth,
                     railBottom - railTop - railThickness);
    QLinearGradient sheen(film.topLeft(), film.bottomLeft());
    sheen.setColorAt(0, filmBlue);
    sheen.setColorAt(0.35, filmSheen);
    sheen.setColorAt(0.6, filmBlue);
    sheen.setColorAt(1, filmBlue.darker(120));
    p.fillRect(film, sheen);
    rod(p, QRect(0, railTop, filmWidth, railThickness), Qt::Horizontal);
    rod(p, QRect(0, railBottom, filmWidth, railThickness), Qt::Horizontal);
    rod(p, QRect(0, railTop, barWidth, railBottom + railThickness - railTop), Qt::Vertical);
    return image;
}

QImage wirePicture() {
    QImage image(5, filmHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    rod(p, QRect(0, 0, 5, filmHeight), Qt::Vertical);
    return image;
}

QImage threadPicture() {
    QImage image(300, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, 2, image.width() - 1, 2);
    return image;
}

QImage tensionRatioPicture() {
    return roundtrip::formulaPicture({74, 27}, {{"σ_{环}/σ_{液}"}},
                                     roundtrip::resultFormulaStyle());
}

QImage filmTensionPicture() {
    return roundtrip::formulaPicture({85, 41}, {{"σ_{液} = \\frac{4mg}{L}"}},
                                     roundtrip::resultFormulaStyle());
}

QImage irreversibleResultPicture() {
    return roundtrip::formulaPicture(
        {569, 64},
        {{"W_{收} = \\frac{1}{2}σ_{液}(A_{1} − A_{2})",
          "W_{扩} = \\frac{3}{2}σ_{液}(A_{2} − A_{1})"},
         {"W_{总} = σ_{液}(A_{2} − A_{1}) = 4mg(h_{2} − h_{1})", "Q_{总} = −W_{总}"}},
        roundtrip::resultFormulaStyle());
}

QImage reversibleResultPicture() {
    return roundtrip::formulaPicture(
        {295, 64},
        {{"W_{收} = σ_{液}(A_{1} − A_{2})", "W_{扩} = σ_{液}(A_{2} − A_{1})"},
         {"W_{总} = 0", "Q_{总} = 0"}},
        roundtrip::resultFormulaStyle());
}

} // namespace lumrid
