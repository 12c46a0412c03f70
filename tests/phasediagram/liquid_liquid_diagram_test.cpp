// The liquid-liquid diagram, code "6": drags that follow vertical and sideways moves, the tie-line
// sweep started by a sideways move into the dome, the dome named as one line through its three
// test pieces, and the two areas.
#include "tests/phasediagram/engine_fixture.h"

#include <cmath>
#include <string>

namespace phasediagram::testing {
namespace {

// Points on the dome's boundary worked by hand from its curves as stated.
// The sides, x of y: A-rich 950 − √|401229 − y² + 900·y|, B-rich √|1152242.25 − y² + 1400·y| − 800.
constexpr double aRichAt300 = 187.62; // 950 − √581229
constexpr double aRichAt302 = 187.23; // 950 − √581825
constexpr double bRichAt185 = 373.46; // √1377017.25 − 800
constexpr double bRichAt300 = 417.47; // √1482242.25 − 800
// The cap, x of y: 300 ± √|−52500 − y² + 500·y|.
constexpr double capHalfWidthAt149 = 14.18; // √|−201|, above the top: 285.82 and 314.18
constexpr double capHalfWidthAt185 = 75.99; // √5775
// The line tests' pieces, y of x: A-rich 450 − √|−298771 − x² + 1900·x|, the cap
// 250 − √|−80000 − x² + 600·x|, B-rich 700 − √|1002242.25 − x² − 1600·x|.
constexpr float aRichYAt170 = 381.66f; // 450 − √|−4671|
constexpr float aRichYAt171 = 394.21f; // 450 − √|−3112|
constexpr float aRichYAt190 = 288.36f; // 450 − √26129
constexpr float aRichYAt200 = 246.95f; // 450 − √41229
constexpr float aRichYAt215 = 198.0f;  // 450 − √63504 = 450 − 252
constexpr float capYAt216 = 195.74f;   // 250 − √2944
constexpr float capYAt359 = 169.26f;   // 250 − √6519
constexpr float capYAt360 = 170.0f;    // 250 − √6400 = 250 − 80
constexpr float bRichYAt361 = 157.49f; // 700 − √294321.25
constexpr float bRichYAt400 = 250.29f; // 700 − √202242.25
constexpr float bRichYAt439 = 372.71f; // 700 − √107121.25
constexpr float bRichYAt440 = 376.52f; // 700 − √104642.25
// Within half a pixel a phase point is drawn where it is worked out.
constexpr double halfPixel = 0.5;

const std::string domeLine = "溶解度线, T = f(x(l))";
constexpr forms::Colour grey = forms::colours::silver;

class LiquidLiquidDiagram : public EngineTest {
  protected:
    LiquidLiquidDiagram() { window.ShowGasLiquidDiagram(7); }
    const DiagramEngine::FlashState& flash() { return window.engine().flash; }
    // Moves sideways along the press height in steps until a step starts the sweep; keeps the
    // picture before that step.
    int slideUntilSweep(float fromX, float y, float step) {
        press(fromX, y);
        float x = fromX;
        while (!running(1) && x > 130 && x < 470) {
            beforeLastStep = window.render();
            x += step;
            move(x, y);
        }
        return static_cast<int>(x);
    }
    QImage beforeLastStep;
};

TEST_F(LiquidLiquidDiagram, TheChoiceShowsCurvesButNoMarkers) {
    EXPECT_EQ(window.engine().shown.modeCode, "6");
    EXPECT_EQ(at(300, 150), gradient(300)); // top of the cap
    // On the A-rich side at y 300, in the colour of its x.
    EXPECT_EQ(at(188, 300), gradient(static_cast<float>(aRichAt300)));
    EXPECT_EQ(window.engine().sharedCounter, 10); // the region loop's end
}

TEST_F(LiquidLiquidDiagram, AVerticalDragDrawsConjugatePointsOnTheDomeAndPlainPointsOutside) {
    struct Step {
        float y;
        double left, right; // phaseX1, phaseX2; 0: a plain point
    };
    const Step steps[] = {
        {120, 0, 0},
        // Region 6 reaches above the top of the cap.
        {149, 300 - capHalfWidthAt149, 300 + capHalfWidthAt149},
        {170, 240, 360}, // region 6: the cap, 300 ± √|−52500 − 170² + 500·170| = 300 ± 60
        {185, 300 - capHalfWidthAt185, bRichAt185}, // region 7
        {300, aRichAt300, bRichAt300},              // region 8
    };
    press(300, 100);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        move(300, s.y);
        const int y = static_cast<int>(s.y);
        if (s.left == 0) {
            EXPECT_EQ(at(303, y), gradient(300));
            continue;
        }
        EXPECT_NEAR(flash().phaseX1, s.left, halfPixel);
        EXPECT_NEAR(flash().phaseX2, s.right, halfPixel);
        EXPECT_EQ(at(303, y), grey);
        for (float px : {flash().phaseX1, flash().phaseX2})
            EXPECT_GT(countAround(static_cast<int>(std::lround(px)), y, 3, gradient(px)), 4);
    }
    EXPECT_FALSE(running(1));
}

TEST_F(LiquidLiquidDiagram, AMoveAsFarSidewaysAsDownIsHorizontal) {
    press(300, 100);
    move(310, 110);
    EXPECT_EQ(at(313, 100), gradient(310)); // drawn on the press height at the pointer's x
    EXPECT_NE(at(303, 110), gradient(300));
    move(311, 113); // now further down than sideways
    EXPECT_EQ(at(303, 113), gradient(300));
}

// A sideways drag draws plain points on the press height until a step enters the dome. That step
// draws nothing, takes the conjugate points at the pointer's height and starts the sweep from
// the last point drawn, which moves away from the press point 2 pixels a tick and gives the drag
// back once it leaves 130..470.
TEST_F(LiquidLiquidDiagram, ASidewaysMoveIntoTheDomeStartsTheTieLineSweepFromEitherSide) {
    struct Sweep {
        const char* from;
        float downX, step;
        int entryX;     // the first step inside region 8 at y 300
        int lastStep;   // the last step drawn before it
        int firstBlink; // the first tick that starts with the point between the conjugates
        int ticks;      // until the point passes the end of the sweep
    };
    // Region 8 holds the pixels whose centres (x + 0.5, 300.5) lie inside: at y 300.5 it spans
    // from x 187.6 (edge (201,242)-(187,303)) to 414.4 (edge (430,350)-(400,255)). From the A side
    // the sweep starts at 186, left of phaseX1 187.6: its first tick only wipes the phase points.
    const Sweep sweeps[] = {
        {"A side", 150, 2, 188, 186, 2, 143},  // 186 + 2n > 470
        {"B side", 450, -2, 412, 414, 1, 143}, // 414 - 2n < 130
    };
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.from);
        window.ShowGasLiquidDiagram(7);
        EXPECT_EQ(slideUntilSweep(s.downX, 300, s.step), s.entryX);
        EXPECT_EQ(at(s.lastStep + 3, 300), gradient(static_cast<float>(s.lastStep)));
        EXPECT_EQ(changedAround(beforeLastStep, window.render(), s.entryX, 300, 4), 0);
        EXPECT_NEAR(flash().phaseX1, aRichAt300, halfPixel);
        EXPECT_NEAR(flash().phaseX2, bRichAt300, halfPixel);
        EXPECT_EQ(flash().sysPointX, s.lastStep);
        EXPECT_EQ(flash().markY, 300);

        for (int t = 1; t <= s.firstBlink; ++t)
            tick(1); // the conjugate points blink filled while the point lies between them
        EXPECT_EQ(window.engine().drag.dragging, forms::False);
        for (float px : {flash().phaseX1, flash().phaseX2})
            EXPECT_EQ(at(static_cast<int>(std::lround(px)), 300), gradient(px));
        move(s.downX, 200); // the drag is held: nothing is drawn
        EXPECT_NE(at(static_cast<int>(s.downX) + 3, 200), gradient(s.downX));
        for (int t = s.firstBlink + 1; t <= s.ticks; ++t)
            tick(1);
        EXPECT_FALSE(running(1));
        EXPECT_EQ(window.engine().drag.dragging, forms::True);
        EXPECT_EQ(flash().sysPointX, s.lastStep + s.step * s.ticks);
        release(s.downX, 300);
    }
}

// Pressed inside the dome and moved sideways at once, the drag has drawn nothing: the sweep starts
// on the press's horizontal line at the pointer, not where earlier drawing left the pen.
TEST_F(LiquidLiquidDiagram, ASweepStartedBeforeAnyCircleStartsOnThePressLine) {
    click(300, 100, forms::RightButton); // earlier drawing leaves the pen elsewhere
    press(300, 300);
    move(310, 302);
    ASSERT_TRUE(running(1));
    EXPECT_EQ(flash().sysPointX, 310);
    EXPECT_EQ(flash().markY, 300);
    EXPECT_NEAR(flash().phaseX1, aRichAt302, halfPixel); // the pointer's height, not the press's
    tick(1); // the point between the conjugates moves right, away from the press
    EXPECT_EQ(flash().sysPointX, 312);
}

TEST_F(LiquidLiquidDiagram, ALeftClickNamesTheWholeDomeThroughItsThreePieces) {
    struct Press {
        const char* what;
        float x, y;
        bool named;
    };
    const Press presses[] = {
        {"A side, 6.6 below", 190, 295, true}, // 295 − 288.36
        {"A side, 9.9 off", 200, aRichYAt200 + 9.9f, true},
        {"A side, 10.1 off", 200, aRichYAt200 + 10.1f, false},
        {"A side at 171", 171, aRichYAt171, true},
        {"A side at 170", 170, aRichYAt170, false},
        {"A side at 215", 215, aRichYAt215, false},
        {"cap, 6.6 above", 300, 143.4f, false},
        {"cap, 2.9 below", 300, 152.9f, true},
        {"cap, 3 below", 300, 153, false},
        {"cap at 216", 216, capYAt216, true},
        {"cap at 359", 359, capYAt359, true},
        {"cap at 360", 360, capYAt360, false},
        {"B side, 2.9 off", 400, bRichYAt400 + 2.9f, true},
        {"B side, 6.6 off", 400, bRichYAt400 - 6.6f, false},
        {"B side at 361", 361, bRichYAt361, true},
        {"B side at 439", 439, bRichYAt439, true},
        {"B side at 440", 440, bRichYAt440, false},
        {"B side at 445", 445, 400, false},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        window.ShowGasLiquidDiagram(7);
        const QImage before = window.render();
        click(p.x, p.y);
        EXPECT_EQ(text(1), p.named ? domeLine : "");
        EXPECT_EQ(window.surface().drawWidth, 2); // set before any test
        EXPECT_FALSE(running(2));
        // A named dome is redrawn whole, the width-2 pen thickening every curve.
        const int thickened = changedAround(before, window.render(), 300, 150) +
                              changedAround(before, window.render(), 187, 303) +
                              changedAround(before, window.render(), 418, 300);
        EXPECT_EQ(thickened > 0, p.named);
    }
}

TEST_F(LiquidLiquidDiagram, ARightClickNamesTheOneLiquidAreaOrTheWholeDome) {
    struct Area {
        float x, y;
        std::string text;
        int olive; // olive dots expected around the point: 0 none, 1 some
        bool filled;
    };
    const Area areas[] = {
        {300, 100, "P = 1 [l(A+B)]; F = 2 (T,x)", 0, true},
        {300, 300, "P=2[l(A+B)1,l(A+B)2]; F=1( T\\x1\\x2)", 1, true},
        {300, 165, "P=2[l(A+B)1,l(A+B)2]; F=1( T\\x1\\x2)", 1, true}, // the top of the dome
        {125, 300, "", 0, false}, // the frame's edge lies outside region 1
    };
    for (const Area& area : areas) {
        SCOPED_TRACE(::testing::Message() << area.x << ", " << area.y);
        window.ShowGasLiquidDiagram(7);
        const QImage before = window.render();
        click(area.x, area.y, forms::RightButton);
        EXPECT_EQ(text(1), area.text);
        EXPECT_EQ(changedAround(before, window.render(), 300, 400, 10) > 0,
                  area.filled && area.olive > 0);
        EXPECT_EQ(changedAround(before, window.render(), 450, 100, 10) > 0,
                  area.filled && area.olive == 0);
    }
}

} // namespace
} // namespace phasediagram::testing
