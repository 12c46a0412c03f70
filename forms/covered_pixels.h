// The pixels the painter covers drawing a shape, found once and reused: moved by whole pixels, a
// shape covers the same pixels, so a shape painted at every frame is filled from rectangles
// instead of being drawn again along its curve or stroke.
#pragma once

#include <QColor>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <vector>

class QPainter;

namespace forms {

enum class CoveredShape { Rectangle, Ellipse };

// The pixels of a shape's outline drawn with `pen`, or of its fill where `pen` is Qt::NoPen,
// relative to the whole pixel at or above and left of the shape's top left corner, as
// rectangles; and the rectangle the drawing reaches.
struct CoveredPixels {
    QRect reach;
    std::vector<QRect> runs;
};
const CoveredPixels& coveredPixels(CoveredShape shape, const QRectF& edge, const QPen& pen);

// Paints in `colour` the pixels the painter covers drawing the shape's outline with `pen`, or
// its fill where `pen` is Qt::NoPen. Near the device's edge, where the painter counts pixels
// otherwise, the shape is drawn. The painter keeps the pen and brush it was painted with: the
// shapes that use it set their own for each part and put back the caller's once, at their end.
void fillCoveredPixels(QPainter& painter, CoveredShape shape, const QRectF& edge, const QPen& pen,
                       const QColor& colour);

} // namespace forms
