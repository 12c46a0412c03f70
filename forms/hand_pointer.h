// The pointing hand that windows show over their hot areas: a 32 x 32 pointer image with the
// forefinger stretched up to its hot spot.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>

class QPainter;

namespace forms {

inline constexpr QPoint handHotSpot{12, 1};

// The outline of the hand, the other fingers bent.
QPainterPath pointingHandOutline();
// The creases between the bent fingers, in the painter's pen.
void drawFingerCreases(QPainter& p);
// The plain hand: white, outlined and creased in black, on a transparent ground.
QImage handPointerImage();

} // namespace forms
