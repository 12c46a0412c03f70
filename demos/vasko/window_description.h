// The window description of vasko's Form1: the cylinder on its heat source, the pulley with the
// weight pan, the p-V work diagram, the four variants and the leg button.
#pragma once

#include "forms/window_description.h"

namespace vasko {

inline constexpr const char* expandCaption = "启动膨胀";
inline constexpr const char* compressCaption = "启动压缩";

const forms::WindowDescription& windowDescription();

} // namespace vasko
