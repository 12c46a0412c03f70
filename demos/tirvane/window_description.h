// The window description of tirvane's Form1: two animated panels of the reversible evaporation
// of conjugate solutions, each with its start/stop button.
#pragma once

#include "forms/window_description.h"

namespace tirvane {

inline constexpr const char* startCaption = "启动";
inline constexpr const char* stopCaption = "停止";

const forms::WindowDescription& windowDescription();

} // namespace tirvane
