// The pointing-hand pointer the circuit windows show over their hot areas.
#pragma once

#include <QImage>
#include <QPoint>

namespace circuit {

// A 32 x 32 hand with the forefinger stretched up; its tip is the hot spot.
QImage handPicture();
inline constexpr QPoint handHotSpot{12, 1};

} // namespace circuit
