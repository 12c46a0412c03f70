#include "forms/covered_pixels.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace forms;

namespace {

QImage blank() {
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// Filling the pixels a shape covers paints exactly what drawing the shape paints: ellipses of
// several sizes on whole and half pixels, filled and outlined with thin and wide pens, and wide
// rectangle outlines, at several places, past the image's edge, clipped and not.
TEST(CoveredPixels, FillingThemPaintsWhatDrawingThePainterPaints) {
    struct Case {
        CoveredShape shape;
        QRectF edge;
        double penWidth; // negative: the fill
    };
    const Case cases[] = {
        {CoveredShape::Ellipse, {10.5, 12.5, 32, 24}, -1},
        {CoveredShape::Ellipse, {10.5, 12.5, 32, 24}, 0},
        {CoveredShape::Ellipse, {3, 4, 3, 3}, -1},
        {CoveredShape::Ellipse, {3, 4, 3, 3}, 0},
        {CoveredShape::Ellipse, {20, 30, 40, 40}, 5},
        {CoveredShape::Ellipse, {20.5, 30, 15, 41}, 10},
        {CoveredShape::Ellipse, {0.5, 0.5, 1, 1}, -1},
        {CoveredShape::Rectangle, {40, 20, 4, 30}, 10},
        {CoveredShape::Rectangle, {40.5, 20.5, 2, 2}, 6},
    };
    const QPointF moves[] = {{0, 0}, {57, 41}, {90, 70}, {-12, -9}};
    for (const Case& c : cases)
        for (const QPointF& move : moves)
            for (const bool clipped : {false, true}) {
                const QRectF edge = c.edge.translated(move);
                SCOPED_TRACE(::testing::Message()
                             << static_cast<int>(c.shape) << " " << edge.x() << "," << edge.y()
                             << " " << edge.width() << "x" << edge.height() << " pen " << c.penWidth
                             << (clipped ? " clipped" : ""));
                const QPen pen = c.penWidth < 0 ? QPen(Qt::NoPen)
                                                : QPen(Qt::blue, c.penWidth, Qt::SolidLine,
                                                       Qt::SquareCap, Qt::MiterJoin);
                QImage drawn = blank(), filled = blank();
                {
                    QPainter painter(&drawn);
                    if (clipped) painter.setClipRect(QRect(15, 25, 60, 30));
                    painter.setPen(pen);
                    painter.setBrush(c.penWidth < 0 ? QBrush(Qt::blue) : QBrush(Qt::NoBrush));
                    if (c.shape == CoveredShape::Ellipse)
                        painter.drawEllipse(edge);
                    else
                        painter.drawRect(edge);
                }
                {
                    QPainter painter(&filled);
                    if (clipped) painter.setClipRect(QRect(15, 25, 60, 30));
                    fillCoveredPixels(painter, c.shape, edge, pen, Qt::blue);
                }
                EXPECT_EQ(filled, drawn);
            }
}
