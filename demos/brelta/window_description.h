// The window description of brelta's window 相图: the vapour-pressure diagram of toluene and
// benzene in an animated-picture control, and its vertical title.
#pragma once

#include "forms/window_description.h"

namespace brelta {

const forms::WindowDescription& windowDescription();

} // namespace brelta
