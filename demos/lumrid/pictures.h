// The pictures stored with lumrid's window, drawn once by code.
#pragma once

#include <QImage>

namespace lumrid {

// The blue film in its wire frame (379 x 140): rails along the top and bottom, the fixed bar on
// the left, the film between them.
QImage filmPicture();
// The movable wire across the frame (5 x 140).
QImage wirePicture();
// The thread from the wire to the pulley, long enough for the widest thread box (300 x 5).
QImage threadPicture();
// Captions of the work diagram: the axis quantity σ环/σ液 (74 x 27) and the film tension
// σ液 = 4mg/L (85 x 41).
QImage tensionRatioPicture();
QImage filmTensionPicture();
// The work formulas shown at the end of a run, one picture per variant.
QImage irreversibleResultPicture();
QImage reversibleResultPicture();

} // namespace lumrid
