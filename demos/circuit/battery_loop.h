// The battery loop of the circuit windows' pictures: the battery, the knife switch's contacts and
// the wires from the battery through the switch to both ends of the slide wire.
#pragma once

#include <QPainter>

namespace circuit {

// Where the loop's wires run down to the slide wire (which lies at y 76 from x 56).
struct BatteryLoop {
    int leftWireX;       // the wire from the battery down to the slide wire's left end
    int rightWireX;      // the wire from the switch down beside the slide wire's right end
    int slideWireRightX; // where that wire turns in to meet the slide wire
};

// Draws the loop in black with 2-pixel wires; the painter's state is left as it was.
void drawBatteryLoop(QPainter& painter, const BatteryLoop& loop);

} // namespace circuit
