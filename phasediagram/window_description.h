// The stored description of the window 相图: its frame, controls, timers and menu tree.
#pragma once

#include "forms/window_description.h"

#include <QImage>
#include <span>

namespace phasediagram {

// The view button Command1 and its colour while the pointer is over it.
inline constexpr forms::Colour viewButtonColour = 0x00C0C0FF;
inline constexpr forms::Colour viewButtonHoverColour = 0x00C0C000;

// The window's description, with its icon.
forms::WindowDescription windowDescription(const QImage& icon);

} // namespace phasediagram
