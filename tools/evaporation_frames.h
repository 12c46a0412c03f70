// The frames of the two evaporation animations: a cylinder under a loaded piston, in which two
// conjugate liquid layers evaporate reversibly at constant pressure.
#pragma once

#include <QImage>
#include <vector>

namespace tools {

enum class VapourComposition {
    BetweenLiquids, // the vapour's composition lies between those of the two layers
    BesideLiquids   // it lies beyond both, on the side of the upper layer
};

inline constexpr int evaporationWidth = 250;
inline constexpr int evaporationHeight = 345;
inline constexpr int evaporationFrameCount = 59;

std::vector<QImage> evaporationFrames(VapourComposition variant);

// The window's background (579 x 345): the two cylinders, the vertical heading and the vertical
// captions of the two variants.
QImage evaporationBackground();

} // namespace tools
