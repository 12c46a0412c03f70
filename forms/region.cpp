#include "forms/region.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

namespace {
struct Crossing {
    double x;
    int direction; // +1 downward edge, -1 upward edge
};
} // namespace

PolygonRegion::PolygonRegion(std::span<const QPoint> vertices) {
    if (vertices.size() < 3) return;
    int minX = vertices[0].x(), maxX = minX, minY = vertices[0].y(), maxY = minY;
    for (const QPoint& p : vertices) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (maxX == minX || maxY == minY) return;
    left_ = minX;
    top_ = minY;
    width_ = maxX - minX;
    height_ = maxY - minY;
    inside_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), false);

    std::vector<Crossing> crossings;
    for (int row = 0; row < height_; ++row) {
        const double sampleY = top_ + row + 0.5;
        crossings.clear();
        for (size_t i = 0; i < vertices.size(); ++i) {
            const QPoint a = vertices[i];
            const QPoint b = vertices[(i + 1) % vertices.size()];
            if (a.y() == b.y()) continue;
            const bool down = a.y() < b.y();
            const double y0 = down ? a.y() : b.y();
            const double y1 = down ? b.y() : a.y();
            if (sampleY < y0 || sampleY >= y1) continue;
            const double t = (sampleY - a.y()) / static_cast<double>(b.y() - a.y());
            crossings.push_back({a.x() + t * (b.x() - a.x()), down ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].direction;
            if (winding == 0) continue;
            // Pixels whose centre lies in [crossing i, crossing i+1).
            const int first = static_cast<int>(std::ceil(crossings[i].x - 0.5));
            const int last = static_cast<int>(std::ceil(crossings[i + 1].x - 0.5)) - 1;
            for (int x = std::max(first, left_); x <= std::min(last, left_ + width_ - 1); ++x)
                inside_[static_cast<size_t>(row) * width_ + (x - left_)] = true;
        }
    }
}

bool PolygonRegion::contains(int x, int y) const {
    const int column = x - left_;
    const int row = y - top_;
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return false;
    return inside_[static_cast<size_t>(row) * width_ + column];
}

} // namespace forms
