// The union of many rectangles as a region, in one sweep.
#pragma once

#include <QRect>
#include <QRegion>
#include <span>

namespace forms {

// The same region as uniting the rectangles one by one, empty ones left out, at a fraction of the
// cost: each union of a region allocates and merges its bands again, while the sweep cuts the
// plane into bands once and hands the region its rectangles in its own order.
QRegion unionOf(std::span<const QRect> rects);

} // namespace forms
