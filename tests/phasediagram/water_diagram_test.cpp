// The water diagram "0": its picture, left and right clicks, and drags.
#include "tests/phasediagram/engine_fixture.h"

#include <cmath>
#include <string>

namespace phasediagram::testing {
namespace {

// Each test starts on a freshly shown water diagram, so tests that loop over cases call
// ShowWaterDiagram again to reset the picture and state between cases.
class WaterDiagram : public EngineTest {
  protected:
    WaterDiagram() { window.ShowWaterDiagram(); }
};

// A point of each curve, as the diagram plots it.
struct CurvePoint {
    // Matched against LeftClick::redrawn to tell which of these points must change after a click.
    int curve;
    int x, y;
};
const CurvePoint curvePoints[] = {
    {1, 212, 200}, // melting: x = 200 * 3 / 25 + 188
    {2, 300, 311}, // vaporisation: y = 310.7 at x 300
    {3, 182, 400}, // sublimation: x = 182.2 at y 400
    {4, 194, 360}, // supercooled liquid: x = 194.2 at y 360
};

TEST_F(WaterDiagram, DrawsItsCurvesMarkersAndRegions) {
    EXPECT_EQ(window.engine().shown.modeCode, "0");
    EXPECT_EQ(at(212, 200), gradient(212));
    EXPECT_EQ(at(300, 311), gradient(300));
    // sqrt(33184) is about 182.17, the 182.2 of curvePoints, so the expected colour is the
    // gradient at that x rather than at pixel 182.
    EXPECT_EQ(at(182, 400), gradient(static_cast<float>(std::sqrt(33184.0))));
    // The markers: white discs with rims in their own colours.
    EXPECT_EQ(at(230, 347), white);
    EXPECT_GT(countAround(230, 347, 4, forms::rgb(50, 0, 200)), 8);
    EXPECT_EQ(at(450, 150), white);
    EXPECT_GT(countAround(450, 150, 4, forms::rgb(200, 0, 50)), 8);
    // Regions 1..12 were made afresh, counted with sharedCounter.
    EXPECT_EQ(window.engine().sharedCounter, 13);
    EXPECT_TRUE(window.engine().regions[1]->InPoly(150, 300));
    EXPECT_TRUE(window.engine().regions[2]->InPoly(300, 200));
    EXPECT_TRUE(window.engine().regions[3]->InPoly(300, 400));
    EXPECT_TRUE(window.engine().regions[11]->InPoly(230, 347));
    EXPECT_TRUE(window.engine().regions[12]->InPoly(450, 150));
    // Regions 4 to 10 must not cover the mid-plot point (300, 300).
    for (int k = 4; k <= 10; ++k)
        EXPECT_FALSE(window.engine().regions[k]->InPoly(300, 300)) << k;
}

struct LeftClick {
    float x, y;
    std::string text;
    int redrawn; // curve redrawn thick, 0 for none
};

TEST_F(WaterDiagram, LeftClickNamesTheLineAtThePressPointAndRedrawsItThick) {
    // The hit tolerance lies between 4 and 6 pixels: presses 4 pixels either side of the melting
    // curve at x 212 hit it, 6 pixels right misses.
    const LeftClick cases[] = {
        {216, 200, "P= 2(s,l); F=1[p=f(T)]", 1}, // 4 pixels right of the melting curve
        {218, 200, "", 0},                       // 6 pixels right of it: a miss
        {208, 200, "P= 2(s,l); F=1[p=f(T)]", 1},
        {300, 311, "P= 2(l,g); F=1[p=f(T)]", 2},
        {194, 360, "P=2[l(过冷),g];F=1", 4},
        {182, 400, "P= 2[s,g]; F=1[p=f(T)]", 3},
        {300, 200, "", 0},
    };
    for (const LeftClick& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.x));
        // Redrawing here keeps a thick curve from the previous case out of the before image.
        window.ShowWaterDiagram();
        const QImage before = window.render();
        click(c.x, c.y);
        EXPECT_EQ(text(2), c.text);
        EXPECT_EQ(text(1), "");
        const QImage after = window.render();
        // A curve's point changes exactly when it is the redrawn curve, so a miss (redrawn 0)
        // leaves all four unchanged.
        for (const CurvePoint& p : curvePoints)
            EXPECT_EQ(changedAround(before, after, p.x, p.y) > 0, p.curve == c.redrawn) << p.curve;
        EXPECT_FALSE(running(2));
        EXPECT_EQ(window.engine().drag.dragging, forms::False);
    }
}

// The line is chosen at the press: (216, 200) is 4 pixels from the melting curve, while the
// release point (300, 200) is a miss.
TEST_F(WaterDiagram, ALinePressedAndReleasedElsewhereIsNamedAtThePress) {
    press(216, 200);
    release(300, 200);
    EXPECT_EQ(text(2), "P= 2(s,l); F=1[p=f(T)]");
}

// The blink alternates filled and hollow on each tick and does not stop by itself: after 20 more
// ticks it still runs, until a press stops it, clears the text and starts a drag.
TEST_F(WaterDiagram, LeftClickOnTheTriplePointBlinksItUntilTheNextPress) {
    click(230, 347);
    EXPECT_EQ(text(2), "P= 3(s,l,g); F = 0");
    ASSERT_TRUE(running(2));
    tick(2);
    EXPECT_EQ(at(230, 347), gradient(230)); // filled
    tick(2);
    EXPECT_EQ(at(230, 347), white); // hollow again
    for (int i = 0; i < 20; ++i)
        tick(2);
    EXPECT_TRUE(running(2));
    press(300, 200);
    EXPECT_FALSE(running(2));
    EXPECT_EQ(text(2), "");
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
}

TEST_F(WaterDiagram, LeftClickOnTheCriticalPointBlinksIt) {
    click(450, 150);
    EXPECT_EQ(text(2), "临界点");
    tick(2);
    EXPECT_EQ(at(450, 150), gradient(450));
}

struct RightClick {
    float x, y;
    std::string text;
    Colour fill;
    int insideX, insideY; // a pixel of the area that the fill covers
};

// A right click fills with two-pixel dots, so the draw width is left at 2.
TEST_F(WaterDiagram, RightClickNamesTheAreaAndFillsItInItsOwnColour) {
    const RightClick cases[] = {
        {150, 300, "P = 1(s); F = 2(T,p)", 0x00FFFF80, 141, 301},
        {300, 200, "P = 1(l); F = 2(T,p)", 0x00FF8080, 351, 251},
        {300, 400, "P = 1(g); F = 2(T,p)", 0x008080FF, 401, 301},
    };
    for (const RightClick& c : cases) {
        SCOPED_TRACE(c.text);
        window.ShowWaterDiagram();
        click(c.x, c.y, forms::RightButton);
        EXPECT_EQ(text(2), c.text);
        EXPECT_EQ(at(c.insideX, c.insideY), c.fill);
        EXPECT_EQ(window.surface().drawWidth, 2);
        EXPECT_EQ(window.engine().drag.dragging, forms::False);
    }
}

TEST_F(WaterDiagram, GasFillDotsOnlyThePointsOfItsRegion) {
    click(300, 400, forms::RightButton);
    const Colour gas = 0x008080FF;
    // Two-pixel dots every second pixel cover the area up to the last grid point inside it.
    EXPECT_EQ(at(450, 300), gas);
    EXPECT_NE(at(451, 300), gas);
    EXPECT_EQ(at(300, 422), gas);
    EXPECT_NE(at(300, 423), gas);
    EXPECT_EQ(at(165, 420), gas);
    EXPECT_NE(at(155, 420), gas);
    // The liquid and solid areas keep their white.
    EXPECT_EQ(at(300, 200), white);
    EXPECT_EQ(at(150, 300), white);
}

// x 124 lies left of every area, so the press leaves the picture unchanged as well as the text
// empty.
TEST_F(WaterDiagram, RightClickOutsideTheAreasNamesAndFillsNothing) {
    const QImage before = window.render();
    click(124, 300, forms::RightButton);
    EXPECT_EQ(text(2), "");
    EXPECT_EQ(before, window.render());
}

// From the press (300, 200), a move to (301, 220) has dy 20 > dx 1, so the circle goes to (300,
// 220) with its rim at x 303; the move to (330, 205) is mostly sideways, so it is drawn at y 200.
// The drag state keeps the raw move point (420, 205), not the drawn centre (420, 200).
TEST_F(WaterDiagram, VerticalStepsDrawAtThePressXAndHorizontalOnesAtThePressY) {
    press(300, 200);
    move(301, 220); // mostly down
    EXPECT_EQ(at(303, 220), Colour{0x00FF0000});
    EXPECT_EQ(at(300, 220), white);
    move(330, 205); // mostly sideways
    EXPECT_EQ(at(333, 200), Colour{0x00FF0000});
    move(420, 205); // sideways into the gas area: the circle takes the gas colour
    EXPECT_EQ(at(423, 200), Colour{0x008080FF});
    EXPECT_EQ(window.engine().drag.prevX, 420);
    EXPECT_EQ(window.engine().drag.prevY, 205);
    EXPECT_EQ(window.engine().drag.pointDragged, forms::True);
    EXPECT_FALSE(running(2));
}

// (362, 261) lies in both liquid and gas regions; the gas circle, region 3, is drawn after region
// 2 and so shows on the rim.
TEST_F(WaterDiagram, WhereTwoAreasOverlapBothCirclesAreDrawnTheLaterOnTop) {
    ASSERT_TRUE(window.engine().regions[2]->InPoly(362, 261));
    ASSERT_TRUE(window.engine().regions[3]->InPoly(362, 261));
    press(362, 200);
    move(362, 261);
    EXPECT_EQ(at(365, 261), Colour{0x008080FF});
}

TEST_F(WaterDiagram, OutsideTheAreasADragStepDrawsNothing) {
    press(124, 300);
    const QImage before = window.render();
    move(124, 320);
    EXPECT_EQ(before, window.render());
}

// The vertical step draws at (227, 346), inside the square around the triple point (230, 347); the
// flash marks x 230 at y 350, and dragging is off until the ten ticks end it, after which dragging
// is back on.
TEST_F(WaterDiagram, DraggingIntoTheTriplePointSquareFlashesBelowTheMarker) {
    press(227, 330);
    move(227, 346);
    ASSERT_TRUE(running(2));
    EXPECT_EQ(window.engine().flash.phaseX1, 230);
    EXPECT_EQ(window.engine().flash.markY, 350);
    tick(2);
    EXPECT_EQ(at(230, 350), gradient(230));
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    for (int i = 2; i <= 10; ++i)
        tick(2);
    EXPECT_FALSE(running(2));
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
}

// (452, 146) is near the critical point (450, 150), yet no flash starts.
TEST_F(WaterDiagram, TheCriticalPointSquareIsNotTestedOnADrag) {
    press(452, 200);
    move(452, 146);
    EXPECT_FALSE(running(2));
}

TEST_F(WaterDiagram, TouchingTheMeltingCurveDropsDottedLinesFromTheLastPoint) {
    press(210, 150);
    move(210, 170); // a liquid circle at (210, 170)
    EXPECT_FALSE(running(2));
    // 183 lies within a pixel of the melting curve, so this step counts as touching it; the flash
    // and the grey dotted lines start from the previous circle at (210, 170), not from y 183.
    move(210, 183); // on the melting curve: melt(183) = 209.96
    ASSERT_TRUE(running(2));
    EXPECT_EQ(window.engine().flash.phaseX1, 210);
    EXPECT_EQ(window.engine().flash.markY, 170);
    const Colour grey = 0x00808080;
    int down = 0, across = 0;
    for (int y = 190; y <= 425; ++y)
        down += at(210, y) == grey;
    for (int x = 125; x <= 205; ++x)
        across += at(x, 170) == grey;
    EXPECT_GT(down, 40);
    EXPECT_GT(across, 20);
    // The dotted style is set back to 0 after the lines are drawn.
    EXPECT_EQ(window.surface().drawStyle, 0);
    tick(2);
    EXPECT_EQ(at(210, 170), gradient(210));
}

TEST_F(WaterDiagram, AfterWipeBoardDragsAndClicksStillWork) {
    // WipeBoard clears the picture but keeps mode "0", so presses and clicks still find their
    // regions and curves.
    window.WipeBoard();
    EXPECT_EQ(window.engine().shown.modeCode, "0");
    EXPECT_NE(at(212, 200), gradient(212));
    press(300, 200);
    move(300, 220);
    EXPECT_EQ(at(303, 220), Colour{0x00FF0000});
    release(300, 220);
    click(216, 200);
    EXPECT_EQ(text(2), "P= 2(s,l); F=1[p=f(T)]");
}

} // namespace
} // namespace phasediagram::testing
