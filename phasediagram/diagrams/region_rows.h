// Helpers that build a diagram's hit regions: polygons joined from points traced along its curves,
// and the point squares, in which each special point answers clicks and drags about the point its
// release flashes.
#pragma once

#include "phasediagram/engine/diagram_tables.h"

#include <initializer_list>
#include <vector>

namespace phasediagram {

// The points of the parts one after the other.
inline std::vector<QPoint> joined(std::initializer_list<std::vector<QPoint>> parts) {
    std::vector<QPoint> points;
    for (const std::vector<QPoint>& part : parts)
        points.insert(points.end(), part.begin(), part.end());
    return points;
}

// The points in the opposite order.
inline std::vector<QPoint> reversed(const std::vector<QPoint>& points) {
    return {points.rbegin(), points.rend()};
}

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
