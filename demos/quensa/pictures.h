// The picture stored with quensa's window: the pointing hand shown over the switch.
#pragma once

#include <QImage>
#include <QPoint>

namespace quensa {

// A 32 x 32 pointing hand on a transparent ground; its forefinger tip is the hot spot.
QImage handCursorPicture();
inline constexpr QPoint handHotSpot{12, 1};

} // namespace quensa
