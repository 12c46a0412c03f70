// A polygon hit region: rasterised once with the winding rule, then answered by a look-up.
#pragma once

#include <QPoint>
#include <span>
#include <vector>

namespace forms {

// Pixels follow the usual window-system edge rule: a pixel belongs to the region when its centre
// lies inside the polygon, so left and top edges are inside and right and bottom edges outside.
class PolygonRegion {
  public:
    PolygonRegion() = default;
    explicit PolygonRegion(std::span<const QPoint> vertices);

    bool contains(int x, int y) const;
    bool empty() const { return width_ == 0; }

  private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> inside_; // row-major over the bounding box
};

} // namespace forms
