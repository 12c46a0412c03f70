// The window description of the self-test window 自测: the start button, the item caption, the
// mark and verdict labels, the hidden item labels, the answer options and the item clock.
#pragma once

#include "forms/window_description.h"

namespace phasediagram::selftest {

// Colours of the answer options at rest and under the pointer.
inline constexpr forms::Colour optionBack = 0x00FFFF00;
// The design colour of "1" to "3", and of every option once the pointer has passed the window.
inline constexpr forms::Colour optionRestingBack = 0x00FFFF80;
inline constexpr forms::Colour optionRestingText = 0x00800000;
inline constexpr forms::Colour resultText = 0x00C00000;

// The cover 成绩(2) over the degree-of-freedom row, and its full height as the verdict.
inline constexpr float coverHeight = 25;
inline constexpr float verdictHeight = 50;

const forms::WindowDescription& windowDescription();

} // namespace phasediagram::selftest
