// The window picture of 极化: the wires, the battery and the ammeter ring, drawn once by code
// behind the controls.
#pragma once

class QPainter;

namespace polarization {

void drawApparatus(QPainter& painter);

} // namespace polarization
