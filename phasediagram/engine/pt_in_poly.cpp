#include "phasediagram/engine/pt_in_poly.h"

#include <QPoint>
#include <stdexcept>
#include <string>
#include <vector>

namespace phasediagram {

void ptInPoly::SetPtValue(forms::Integer i, forms::Integer x, forms::Integer y) {
    if (i < 1 || i > maxPoints)
        throw std::out_of_range("polygon vertex " + std::to_string(i) + " outside 1..26");
    pts[static_cast<size_t>(i - 1)] = {x, y};
}

void ptInPoly::RgnMake(forms::Integer n) {
    if (n < 1 || n > maxPoints)
        throw std::out_of_range("polygon of " + std::to_string(n) + " vertices outside 1..26");
    std::vector<QPoint> vertices;
    vertices.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        vertices.emplace_back(pts[static_cast<size_t>(i)].x, pts[static_cast<size_t>(i)].y);
    hRgn.emplace(vertices);
}

forms::Boolean ptInPoly::InPoly(forms::Integer x, forms::Integer y) const {
    return hRgn && hRgn->contains(x, y) ? forms::True : forms::False;
}

void ptInPoly::RgnDelete() {
    hRgn.reset();
}

} // namespace phasediagram
