// The window pictures of 电解's two windows: the wires, the battery and the meter rings, drawn
// once by code behind the controls.
#pragma once

class QPainter;

namespace electrolysis {

void drawHydrochloricAcidApparatus(QPainter& painter);
void drawCopperZincApparatus(QPainter& painter);

} // namespace electrolysis
