// Points drawn with a wide pen: round dots DrawWidth pixels across, on either layer and pen.
#include "forms/surface.h"

#include <gtest/gtest.h>
#include <string>

using namespace forms;

namespace {

using colours::red;
using colours::white;

// The dot about (10, 10) as rows of '#' (drawn) and '.' over x 7..12, y 7..12.
std::string dotRows(const Surface& s) {
    std::string rows;
    for (int y = 7; y <= 12; ++y) {
        for (int x = 7; x <= 12; ++x)
            rows += s.pixel(x, y) == white ? '.' : '#';
        rows += '\n';
    }
    return rows;
}

} // namespace

TEST(SurfaceDot, WidePointsAreRoundDotsOfTheirWidth) {
    struct Case {
        int width;
        std::string rows;
    };
    const Case cases[] = {
        {1, "......\n......\n......\n...#..\n......\n......\n"},
        {2, "......\n......\n..##..\n..##..\n......\n......\n"},
        {4, "......\n..##..\n.####.\n.####.\n..##..\n......\n"},
    };
    for (const Case& c : cases)
        for (bool persistent : {false, true}) {
            Surface s(20, 20, white);
            s.autoRedraw = persistent;
            s.drawWidth = c.width;
            s.pset(10.4f, 9.6f, red);
            EXPECT_EQ(dotRows(s), c.rows) << c.width << (persistent ? " persistent" : " screen");
            EXPECT_EQ(s.pixel(10, 10), red);
            EXPECT_FLOAT_EQ(s.currentX, 10.4f);
        }
}

TEST(SurfaceDot, XorDotsUndoThemselvesAndDotsClipAtTheEdge) {
    Surface s(20, 20, white);
    s.drawWidth = 4;
    s.drawMode = DrawModeXorPen;
    s.pset(10, 10, red);
    EXPECT_EQ(s.pixel(10, 10), colours::cyan);
    s.pset(10, 10, red);
    EXPECT_EQ(s.pixel(10, 10), white);
    s.drawMode = DrawModeCopyPen;
    s.pset(0, 0, red);
    s.pset(19, 19, red);
    EXPECT_EQ(s.pixel(0, 0), red);
    EXPECT_EQ(s.pixel(19, 19), red);
}
