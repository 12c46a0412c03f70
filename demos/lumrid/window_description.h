// The window description of lumrid's Form1: the film in its wire frame, the thread over the
// pulley to the weight pan, the work diagram, the two variants and the leg button.
#pragma once

#include "forms/window_description.h"

namespace lumrid {

inline constexpr const char* contractCaption = "开始收缩";
inline constexpr const char* expandCaption = "开始扩张";

const forms::WindowDescription& windowDescription();

} // namespace lumrid
