// The stored description of the about window 关于.
#pragma once

#include "forms/window_description.h"

#include <QImage>

namespace phasediagram::about {

forms::WindowDescription windowDescription(const QImage& icon);

} // namespace phasediagram::about
