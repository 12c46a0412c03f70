// The point squares of a diagram: each special point answers clicks and drags in a small square
// about the point its release flashes.
#pragma once

#include "phasediagram/engine/diagram_tables.h"

#include <vector>

namespace phasediagram {

// The square of a special point: its corners 2 pixels either side of the release point, given
// from the top-left corner clockwise.
inline DiagramRegion pointSquare(const SpecialPoint& point) {
    const int x = static_cast<int>(point.releaseFlash.x);
    const int y = static_cast<int>(point.releaseFlash.y);
    return {point.square, {{x - 2, y - 2}, {x + 2, y - 2}, {x + 2, y + 2}, {x - 2, y + 2}}};
}

// Appends the square of every special point to the regions, in the order of the points.
inline void addPointSquares(DiagramTables& d) {
    for (const SpecialPoint& point : d.specialPoints)
        d.regions.push_back(pointSquare(point));
}

} // namespace phasediagram
