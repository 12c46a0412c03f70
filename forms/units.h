// Twips and pixels, and the one rule that maps fractional positions to pixels.
#pragma once

#include "forms/numeric.h"

namespace forms {

inline constexpr int twipsPerPixel = 15;

// Twips of a pixel measure, to the nearest whole twip, for description tables written in pixels.
constexpr float px(double pixels) {
    return static_cast<float>(static_cast<int>(pixels * twipsPerPixel + (pixels < 0 ? -0.5 : 0.5)));
}

constexpr float twipsToPixels(double twips) {
    return static_cast<float>(twips / twipsPerPixel);
}

// A fractional position shows at the nearest whole pixel, halves to the even neighbour (as CInt).
inline int pixelOf(double position) {
    return static_cast<int>(roundHalfEven(position));
}

} // namespace forms
