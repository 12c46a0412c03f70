// One polygon hit region of the phase-diagram window: up to 26 vertices, built into a region
// that answers point queries by a look-up.
#pragma once

#include "forms/numeric.h"
#include "forms/region.h"

#include <array>
#include <cstdint>
#include <optional>

namespace phasediagram {

class ptInPoly {
  public:
    static constexpr int maxPoints = 26;

    // Stores vertex i (1..26); any other i is a range error (std::out_of_range).
    void SetPtValue(forms::Integer i, forms::Integer x, forms::Integer y);
    // Replaces the region with the polygon of vertices 1..n (3..26), closed back to vertex 1 and
    // filled by the winding rule. Vertices never set count as (0, 0).
    void RgnMake(forms::Integer n);
    // True when the pixel (x, y) lies in the region; False while there is none.
    forms::Boolean InPoly(forms::Integer x, forms::Integer y) const;
    // Releases the region; nothing hits until the next RgnMake.
    void RgnDelete();

  private:
    struct Point {
        std::int32_t x = 0, y = 0;
    };
    std::array<Point, maxPoints> pts{};
    std::optional<forms::PolygonRegion> hRgn;
};

} // namespace phasediagram
