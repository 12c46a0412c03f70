// The frames of the vapour-pressure/composition diagram of toluene (A) and benzene (B) at
// 79.7 °C: the overview and the nine parts, each part highlighting one line, area or point.
#pragma once

#include <QImage>
#include <vector>

namespace tools {

inline constexpr int overviewWidth = 555, overviewHeight = 485;
inline constexpr int partWidth = 500, partHeight = 480;
inline constexpr int diagramPartCount = 9;

// The pressure (100 kPa) of the liquid line and of the vapour line at a mole fraction of benzene:
// Raoult's law with the pure vapour pressures at 79.7 °C.
double liquidLinePressure(double xBenzene);
double vapourLinePressure(double yBenzene);
// The tie line of the drawn points: the compositions of the liquid L and the vapour G at
// p = 0.6 x 100 kPa.
double tieLineLiquid();
double tieLineVapour();

// Two frames: the whole diagram, then the same with its four points highlighted.
std::vector<QImage> overviewFrames();
// Two frames of part 1 to 9: the part's line, area or point highlighted, then shown plainly.
std::vector<QImage> partFrames(int part);

} // namespace tools
