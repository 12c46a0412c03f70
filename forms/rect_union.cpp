#include "forms/rect_union.h"

#include <QVarLengthArray>
#include <algorithm>

namespace forms {

namespace {

// A rectangle by its edges, the right and bottom ones just past its last pixels.
struct Box {
    int left, right, top, bottom;
};

// A run of pixels [from, to) along a row.
struct Span {
    int from, to;
    bool operator==(const Span&) const = default;
};

// The working lists hold a few entries for a usual frame's damage: kept on the stack, they cost
// no allocation at every event.
template <class T> using Few = QVarLengthArray<T, 32>;

// The runs the boxes cover along a row, joined where they overlap or touch; the boxes are sorted
// by their left edges.
void spansAcross(const Few<Box>& boxes, Few<Span>& spans) {
    spans.clear();
    for (const Box& b : boxes) {
        if (!spans.empty() && b.left <= spans.back().to)
            spans.back().to = std::max(spans.back().to, b.right);
        else
            spans.push_back({b.left, b.right});
    }
}

} // namespace

QRegion unionOf(std::span<const QRect> rects) {
    Few<Box> boxes;
    for (const QRect& r : rects)
        if (!r.isEmpty()) boxes.push_back({r.left(), r.right() + 1, r.top(), r.bottom() + 1});
    if (boxes.empty()) return {};
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
    Few<int> edges;
    for (const Box& b : boxes) {
        edges.push_back(b.top);
        edges.push_back(b.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // The plane is cut into bands at every top and bottom edge; the boxes across a band are
    // those that start at or above it and end below it. A region keeps its rectangles in bands
    // from top to bottom, each band's from left to right, and a band that repeats the one just
    // above it, touching it, is joined to it.
    Few<Box> across;
    Few<Span> spans, above;
    Few<QRect> banded;
    qsizetype next = 0, aboveFirst = 0;
    int aboveBottom = 0;
    for (qsizetype i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        across.erase(std::remove_if(across.begin(), across.end(),
                                    [top](const Box& b) { return b.bottom <= top; }),
                     across.end());
        for (; next < boxes.size() && boxes[next].top == top; ++next)
            across.insert(
                std::upper_bound(across.begin(), across.end(), boxes[next],
                                 [](const Box& a, const Box& b) { return a.left < b.left; }),
                boxes[next]);
        spansAcross(across, spans);
        if (spans.empty()) continue;
        if (top == aboveBottom && spans == above) {
            for (auto r = banded.begin() + aboveFirst; r != banded.end(); ++r)
                r->setBottom(bottom - 1);
        } else {
            aboveFirst = banded.size();
            for (const Span& s : spans)
                banded.emplace_back(QPoint(s.from, top), QPoint(s.to - 1, bottom - 1));
            std::swap(above, spans);
        }
        aboveBottom = bottom;
    }
    QRegion region;
    region.setRects(banded.data(), static_cast<int>(banded.size()));
    return region;
}

} // namespace forms
