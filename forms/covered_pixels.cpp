#include "forms/covered_pixels.h"

#include "forms/rect_union.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QVarLengthArray>
#include <cmath>
#include <map>
#include <tuple>

namespace forms {

namespace {

void draw(QPainter& painter, CoveredShape shape, const QRectF& edge) {
    if (shape == CoveredShape::Ellipse)
        painter.drawEllipse(edge);
    else
        painter.drawRect(edge);
}

// Paints in `colour` with `pen`, or fills with it where `pen` is Qt::NoPen.
void usePaint(QPainter& painter, const QPen& pen, const QColor& colour) {
    if (pen.style() == Qt::NoPen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
    } else {
        QPen coloured = pen;
        coloured.setColor(colour);
        painter.setPen(coloured);
        painter.setBrush(Qt::NoBrush);
    }
}

QPointF wholePixelAt(const QRectF& edge) {
    return QPointF(std::floor(edge.left()), std::floor(edge.top()));
}

// The rectangle the drawing of a shape placed within its first pixel reaches, with a pixel to
// spare: the outline's stroke (mitred corners reach out) or the shape itself.
QRect reachOf(CoveredShape shape, const QRectF& placed, const QPen& pen) {
    QPainterPath path;
    if (shape == CoveredShape::Ellipse)
        path.addEllipse(placed);
    else
        path.addRect(placed);
    QRectF reach = path.boundingRect();
    if (pen.style() != Qt::NoPen) {
        QPainterPathStroker stroker(pen);
        stroker.setWidth(std::max(pen.widthF(), 1.0));
        reach = stroker.createStroke(path).boundingRect();
    }
    return reach.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace

// The shapes are drawn into a mask and read back as runs of pixels. The few shapes a window
// repaints are kept: the cache is cleared when shapes keep changing size. Only the GUI thread
// paints controls.
const CoveredPixels& coveredPixels(CoveredShape shape, const QRectF& edge, const QPen& pen) {
    using Key = std::tuple<CoveredShape, double, double, double, double, double, int, int, int>;
    static std::map<Key, CoveredPixels> shapes;
    const QRectF placed = edge.translated(-wholePixelAt(edge));
    const Key key{shape,
                  placed.width(),
                  placed.height(),
                  placed.left(),
                  placed.top(),
                  pen.widthF(),
                  static_cast<int>(pen.style()),
                  static_cast<int>(pen.capStyle()),
                  static_cast<int>(pen.joinStyle())};
    if (const auto found = shapes.find(key); found != shapes.end()) return found->second;
    if (shapes.size() >= 64) shapes.clear();

    const QRect reach = reachOf(shape, placed, pen);
    QImage mask(reach.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    usePaint(painter, pen, Qt::black);
    draw(painter, shape, placed.translated(-reach.topLeft()));
    painter.end();
    std::vector<QRect> runs;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            if (!qAlpha(row[x])) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < mask.width() && qAlpha(row[x]))
                ++x;
            runs.emplace_back(reach.left() + first, reach.top() + y, x - first, 1);
        }
    }
    const QRegion pixels = unionOf(runs);
    return shapes
        .emplace(key, CoveredPixels{reach, std::vector<QRect>(pixels.begin(), pixels.end())})
        .first->second;
}

void fillCoveredPixels(QPainter& painter, CoveredShape shape, const QRectF& edge, const QPen& pen,
                       const QColor& colour) {
    const QPointF whole = wholePixelAt(edge);
    const QPoint origin(static_cast<int>(whole.x()), static_cast<int>(whole.y()));
    const CoveredPixels& covered = coveredPixels(shape, edge, pen);
    const QPaintDevice& device = *painter.device();
    if (QRect(0, 0, device.width(), device.height()).contains(covered.reach.translated(origin))) {
        // The runs are filled in one call: a fill per run costs more than the run's pixels. They
        // are moved to the shape's place here: moving the painter there and back costs more.
        usePaint(painter, Qt::NoPen, colour);
        QVarLengthArray<QRect, 32> placed;
        for (const QRect& run : covered.runs)
            placed.append(run.translated(origin));
        painter.drawRects(placed.data(), static_cast<int>(placed.size()));
    } else {
        usePaint(painter, pen, colour);
        draw(painter, shape, edge);
    }
}

} // namespace forms
