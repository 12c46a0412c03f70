// The pictures stored with vasko's window, drawn once by code.
#pragma once

#include <QImage>

namespace vasko {

// Red arrows across the cylinder's left wall, from the heat source into the gas (44 x 24).
QImage forwardArrowPicture();
QImage returnArrowPicture();
// A mound of sand grains on the pan (115 x 13) and a column of them (14 x 194).
QImage sandHeapPicture();
QImage sandColumnPicture();
// The work formulas shown at the end of a run, one picture per variant.
QImage oneStepResultPicture();
QImage twoStepResultPicture();
QImage threeStepResultPicture();
QImage reversibleResultPicture();

} // namespace vasko
