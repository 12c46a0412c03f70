// The window description of the conjugate-solution evaporation demonstration: a cylinder with two
// liquid layers under a piston, two variants and the leg button.
#pragma once

#include "forms/window_description.h"

namespace halvek {

inline constexpr const char* evaporateCaption = "可逆蒸发";
inline constexpr const char* condenseCaption = "可逆冷凝";

const forms::WindowDescription& windowDescription();

} // namespace halvek
