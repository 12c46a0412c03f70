#include "phasediagram/engine/pt_in_poly.h"

#include <gtest/gtest.h>
#include <stdexcept>

using phasediagram::ptInPoly;

namespace {

ptInPoly polygon(std::initializer_list<std::pair<int, int>> points) {
    ptInPoly region;
    forms::Integer i = 1;
    for (const auto& [x, y] : points)
        region.SetPtValue(i++, static_cast<forms::Integer>(x), static_cast<forms::Integer>(y));
    region.RgnMake(static_cast<forms::Integer>(points.size()));
    return region;
}

} // namespace

TEST(PtInPoly, NewAndPlaceholderRegionsHitNothingInTheFrame) {
    const ptInPoly fresh;
    const ptInPoly placeholder = polygon({{1, 1}, {2, 1}, {2, 2}});
    for (int x = 120; x <= 480; x += 4)
        for (int y = 70; y <= 430; y += 4) {
            EXPECT_FALSE(
                fresh.InPoly(static_cast<forms::Integer>(x), static_cast<forms::Integer>(y)));
            EXPECT_FALSE(
                placeholder.InPoly(static_cast<forms::Integer>(x), static_cast<forms::Integer>(y)));
        }
}

TEST(PtInPoly, SquareHoldsLeftAndTopEdgesButNotRightAndBottom) {
    const ptInPoly square = polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    EXPECT_EQ(square.InPoly(10, 10), forms::True);
    EXPECT_EQ(square.InPoly(15, 15), forms::True);
    EXPECT_EQ(square.InPoly(19, 19), forms::True);
    EXPECT_EQ(square.InPoly(20, 15), forms::False);
    EXPECT_EQ(square.InPoly(15, 20), forms::False);
    EXPECT_EQ(square.InPoly(9, 15), forms::False);
    EXPECT_EQ(square.InPoly(15, 9), forms::False);
}

TEST(PtInPoly, UnsetVerticesCountAsOrigin) {
    ptInPoly triangle;
    triangle.SetPtValue(1, 40, 0);
    triangle.SetPtValue(2, 40, 40);
    triangle.RgnMake(3); // the third vertex was never set: (0, 0)
    EXPECT_EQ(triangle.InPoly(30, 10), forms::True);
    EXPECT_EQ(triangle.InPoly(10, 30), forms::False);
}

TEST(PtInPoly, WindingRuleFillsTheCentreOfAStar) {
    // A five-pointed star drawn in one stroke: its centre has winding number 2.
    const ptInPoly star = polygon({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
    EXPECT_EQ(star.InPoly(50, 50), forms::True);
}

TEST(PtInPoly, RgnMakeReplacesAndRgnDeleteReleases) {
    ptInPoly region = polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    region.SetPtValue(1, 100, 100);
    region.SetPtValue(2, 110, 100);
    region.SetPtValue(3, 110, 110);
    region.SetPtValue(4, 100, 110);
    region.RgnMake(4);
    EXPECT_EQ(region.InPoly(15, 15), forms::False);
    EXPECT_EQ(region.InPoly(105, 105), forms::True);
    region.RgnDelete();
    EXPECT_EQ(region.InPoly(105, 105), forms::False);
}

TEST(PtInPoly, VertexIndexOutsideOneToTwentySixIsARangeError) {
    ptInPoly region;
    EXPECT_THROW(region.SetPtValue(0, 1, 1), std::out_of_range);
    EXPECT_THROW(region.SetPtValue(27, 1, 1), std::out_of_range);
    EXPECT_NO_THROW(region.SetPtValue(26, 1, 1));
    EXPECT_THROW(region.RgnMake(27), std::out_of_range);
}
