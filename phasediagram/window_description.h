// The stored description of the window 相图: its frame, controls, timers and menu tree.
#pragma once

#include "forms/window_description.h"

#include <QImage>
#include <span>

namespace phasediagram {

// The window's description, with its icon.
forms::WindowDescription windowDescription(const QImage& icon);

} // namespace phasediagram
