// Drawing helpers of the generated pictures: hard-edged shapes and text, so every frame keeps to
// a few exact colours that a GIF palette holds.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace tools {

// A white picture of the given size.
QImage blankPicture(int width, int height);

// A font of the courseware's families without smoothing (family as the windows name it).
QFont plainFont(const char* family, double points, bool bold = false, bool italic = false);

// A phase symbol with a subscript, such as l₁, written from its baseline's left end.
void phaseSymbol(QPainter& p, QPoint baseline, const QString& letter, const QString& index,
                 double points);

// Text written top to bottom, one character under the other, from its top centre.
void verticalText(QPainter& p, QPoint topCentre, const QString& text, int step);

// A line with a filled arrow head at its end.
void arrow(QPainter& p, QPointF from, QPointF to, int head);

} // namespace tools
