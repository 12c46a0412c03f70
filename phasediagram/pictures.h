// Pictures stored with the window 相图, drawn once by code.
#pragma once

#include "forms/hand_pointer.h"

#include <QImage>
#include <QPoint>

namespace phasediagram {

// 600 × 500: the decorative border, the empty diagram frame and the captions that the masks
// cover.
QImage backgroundPicture();

// 32 × 32 pointing hand, hot spot at the fingertip.
QImage handCursorImage();
using forms::handHotSpot;

// 32 × 32 black-and-white hand holding a dashed eraser box, hot spot in the box.
QImage eraserCursorImage();
inline constexpr QPoint eraserHotSpot{13, 9};

// The program icon: a small two-component diagram.
QImage programIcon();

} // namespace phasediagram
