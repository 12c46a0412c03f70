#include "forms/rect_union.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

using forms::unionOf;

namespace {

QRegion unitedOneByOne(const std::vector<QRect>& rects) {
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}

// The region's rectangles, in its order: equal regions of one shape list the same ones.
std::vector<QRect> rectsOf(const QRegion& region) {
    return {region.begin(), region.end()};
}

} // namespace

TEST(RectUnion, GivesTheRegionOfUnitingTheRectanglesOneByOne) {
    const std::vector<std::vector<QRect>> cases = {
        {},
        {QRect(3, 4, 0, 5)},                        // empty
        {QRect(3, 4, 10, 5)},                       // one
        {QRect(0, 0, 10, 10), QRect(2, 2, 3, 3)},   // one inside another
        {QRect(0, 0, 10, 10), QRect(10, 0, 5, 10)}, // touching side by side
        {QRect(0, 0, 10, 10), QRect(0, 10, 10, 4)}, // touching one above the other
        {QRect(0, 0, 10, 10), QRect(30, 20, 5, 5)}, // apart
        {QRect(0, 0, 10, 10), QRect(5, 5, 10, 10), QRect(-3, 12, 40, 1)},
        {QRect(193, 0, 40, 169), QRect(516, 73, 24, 45), QRect(199, 204, 6, 189)},
    };
    for (const auto& rects : cases) {
        const QRegion expected = unitedOneByOne(rects);
        EXPECT_EQ(unionOf(rects), expected);
        EXPECT_EQ(rectsOf(unionOf(rects)), rectsOf(expected));
    }
}

// Many random heaps of small and large, overlapping and touching rectangles on a coarse grid.
TEST(RectUnion, AgreesWithOneByOneUnionsOnRandomRectangles) {
    QRandomGenerator random(20261215);
    for (int round = 0; round < 500; ++round) {
        std::vector<QRect> rects(random.bounded(1, 12));
        for (QRect& r : rects)
            r = QRect(random.bounded(-4, 20) * 5, random.bounded(-4, 20) * 5,
                      random.bounded(0, 12) * 5, random.bounded(0, 12) * 5);
        SCOPED_TRACE(round);
        const QRegion expected = unitedOneByOne(rects);
        EXPECT_EQ(rectsOf(unionOf(rects)), rectsOf(expected));
    }
}
