#include "forms/region.h"

#include <gtest/gtest.h>
#include <vector>

using forms::PolygonRegion;

TEST(PolygonRegion, LeftAndTopEdgesInsideRightAndBottomOutside) {
    const std::vector<QPoint> square{{10, 20}, {14, 20}, {14, 24}, {10, 24}};
    const PolygonRegion region(square);
    for (int y = 18; y <= 26; ++y)
        for (int x = 8; x <= 16; ++x)
            EXPECT_EQ(region.contains(x, y), x >= 10 && x < 14 && y >= 20 && y < 24)
                << x << "," << y;
}

TEST(PolygonRegion, WindingRuleFillsOverlaps) {
    // A pentagram: the centre has winding number 2 and must be inside.
    const std::vector<QPoint> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    const PolygonRegion region(star);
    EXPECT_TRUE(region.contains(50, 50));
    EXPECT_TRUE(region.contains(50, 10));
    EXPECT_FALSE(region.contains(5, 80));
}

TEST(PolygonRegion, DegenerateAndEmptyPolygonsHitNothing) {
    EXPECT_FALSE(PolygonRegion().contains(0, 0));
    const std::vector<QPoint> flat{{0, 0}, {10, 0}, {20, 0}};
    EXPECT_FALSE(PolygonRegion(flat).contains(5, 0));
}
