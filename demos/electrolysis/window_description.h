// The window descriptions of 电解: 盐酸电解 (the start-up window) and 铜锌电池.
#pragma once

#include "forms/window_description.h"

namespace electrolysis {

const forms::WindowDescription& hydrochloricAcidDescription();
const forms::WindowDescription& copperZincDescription();

inline constexpr int bubbleCount = 20;

} // namespace electrolysis
