// The diagrams with a horizontal three-phase line, codes "7", "8" and "9", under the gas-liquid
// menu and the liquid-solid menu: drags through the two-phase areas and across the line (its
// flash of 11 ticks holds the drag), point squares, the line tests in table order at their strict
// bounds, and every area text with its fill, region edges included.
#include "tests/phasediagram/engine_fixture.h"

#include <cmath>
#include <string>

namespace phasediagram::testing {
namespace {

// Points on the curves, x at a height y, worked by hand from the curves as stated. A press on a
// curve or a phase point drawn in a two-phase area lies within half a pixel of them.
namespace code7 {
// curve 1, the vapour line on A's side: x = √|−148608 − y² + 1176·y| − 90
constexpr float vapourA203 = 131.16f;   // √48911 − 90 = 131.16
constexpr float vapourA203_5 = 132.03f; // √49295.75 − 90 = 132.03
constexpr float vapourA300 = 247.92f;   // √114192 − 90 = 247.92
// curve 2, the vapour line on B's side: x = 709 − √|−106671 − y² + 1240·y|
constexpr float vapourB152 = 466.71f;   // 709 − √58705 = 466.71
constexpr float vapourB250 = 333.73f;   // 709 − √140829 = 333.73
constexpr float vapourB326_9 = 271.03f; // 709 − √191821.39 = 271.03
// curve 4, the liquid line on A's side: x = 425 − √|81700 − y² + 240·y|
constexpr float liquidA250 = 143.58f; // 425 − √79200 = 143.58
constexpr float liquidA300 = 172.61f; // 425 − √63700 = 172.61
// curve 5, the liquid line on B's side: x = √|170775 − y² + 150·y| + 60
constexpr float liquidB147_5 = 473.7f; // √171143.75 + 60 = 473.7
constexpr float liquidB250 = 441.8f;   // √145775 + 60 = 441.8
// curve 6, the solubility line on A's side: x = 687 − √|520² − y² + 1000·y − 500²|
constexpr float solubilityA333 = 194.55f; // 687 − √242511 = 194.55
constexpr float solubilityA380 = 181.04f; // 687 − √256000 = 181.04
// curve 7, the solubility line on B's side: x = √|520² − y² + 1050·y − 525²| − 86
constexpr float solubilityB380 = 413.37f;   // √249375 − 86 = 413.37
constexpr float solubilityB400 = 418.75f;   // √254775 − 86 = 418.75
constexpr float solubilityB423_9 = 424.08f; // √260178.79 − 86 = 424.08
} // namespace code7

namespace code8 {
// curve 1, the vapour line on A's side: x = 718 − √|696² − y² + 1530·y − 765²|
constexpr float vapourA253 = 246.54f; // 718 − √222272 = 246.54
constexpr float vapourA300 = 200.13f; // 718 − √268191 = 200.13
constexpr float vapourA320 = 182.84f; // 718 − √286391 = 182.84
// curve 2, the vapour line on B's side: x = 686 − √|600² − y² + 1324·y − 662²|
constexpr float vapourB200 = 303.17f; // 686 − √146556 = 303.17
constexpr float vapourB248 = 251.71f; // 686 − √188604 = 251.71
// curve 4, the liquid line on A's side: x = √|695² − y² − 420·y − 210²| − 202
constexpr float liquidA252_5 = 316.77f; // √269118.75 − 202 = 316.77
constexpr float liquidA300 = 270.15f;   // √222925 − 202 = 270.15
constexpr float liquidA320 = 247.58f;   // √202125 − 202 = 247.58
constexpr float liquidA397_5 = 135.59f; // √113968.75 − 202 = 135.59
constexpr float liquidA398 = 134.69f;   // √113361 − 202 = 134.69
// curve 5, the liquid line on B's side: x = √|450² − y² − 40·y − 400| + 40
constexpr float liquidB102 = 473.15f; // √187616 + 40 = 473.15
constexpr float liquidB200 = 432.56f; // √154100 + 40 = 432.56
// curve 6, the solubility line on A's side: x = 1059 − √|800² − y² + 1110·y − 555²|
constexpr float solubilityA350 = 285.71f; // 1059 − √597975 = 285.71
constexpr float solubilityA380 = 278.38f; // 1059 − √609375 = 278.38
// curve 7, the solubility line on B's side: x = √|588² − y² + 940·y − 470²| − 144
constexpr float solubilityB350 = 431.62f; // √331344 − 144 = 431.62
constexpr float solubilityB380 = 437.07f; // √337644 − 144 = 437.07
constexpr float solubilityB424 = 442.2f;  // √343628 − 144 = 442.2
} // namespace code8

// A menu choice: a gas-liquid item, or a liquid-solid item showing the same picture.
struct Choice {
    bool liquidSolid;
    Integer item;
};
constexpr Choice qy8{false, 8}, yg7{true, 7};   // code "7"
constexpr Choice qy9{false, 9}, yg8{true, 8};   // code "8"
constexpr Choice qy11{false, 11}, yg1{true, 1}; // code "9"

std::ostream& operator<<(std::ostream& os, Choice c) {
    return os << (c.liquidSolid ? "mnuYG(" : "mnuQY(") << c.item << ")";
}

constexpr forms::Colour grey = forms::colours::silver;
constexpr forms::Colour pureA = forms::rgb(1, 0, 255);
constexpr forms::Colour pureB = forms::rgb(255, 0, 1);

class ThreePhaseDiagrams : public EngineTest {
  protected:
    void show(Choice c) {
        if (c.liquidSolid)
            window.ShowLiquidSolidDiagram(c.item);
        else
            window.ShowGasLiquidDiagram(c.item);
    }
    const DiagramEngine::FlashState& flash() { return window.engine().flash; }
    bool dragging() { return window.engine().drag.dragging != forms::False; }
    // Pixels of the square of half-width 3 about (x, y) in the composition colour of their x.
    int gradientDotsAround(int x, int y) const {
        int count = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                count += at(x + dx, y + dy) == gradient(static_cast<float>(x + dx));
        return count;
    }
};

TEST_F(ThreePhaseDiagrams, EachChoiceShowsItsCodeAndMarkers) {
    struct Shown {
        Choice choice;
        const char* code;
        int markerX, markerY;
        forms::Colour colour;
    };
    const Shown shown[] = {
        {qy8, "7", 196, 330, forms::rgb(50, 0, 200)},
        {yg7, "7", 475, 148, forms::rgb(255, 0, 0)},
        {qy9, "8", 250, 250, forms::rgb(120, 0, 180)},
        {yg8, "8", 320, 250, forms::rgb(155, 0, 200)},
        {qy11, "9", 125, 330, forms::rgb(0, 0, 255)},
        {yg1, "9", 270, 330, forms::rgb(155, 0, 200)},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(::testing::Message() << s.choice);
        show(s.choice);
        EXPECT_EQ(window.engine().shown.modeCode, s.code);
        EXPECT_EQ(window.engine().sharedCounter, 16); // the region loop's end
        EXPECT_EQ(at(s.markerX - 3, s.markerY), s.colour);
    }
}

// A phase point of a drag step: on a curve, drawn in the composition colour of its x, or a pure
// phase of code "9" at a fixed x in its own colour.
struct PhasePoint {
    double x;
    bool pure = false;
};

// One vertical drag step from a press 10 pixels above the pointer.
struct DragStep {
    const char* what;
    Choice choice;
    float downX, y;
    PhasePoint first, second; // first drawn first
};

TEST_F(ThreePhaseDiagrams, ADragInATwoPhaseAreaDrawsBothPhasePointsAndTheGreySystemPoint) {
    const DragStep steps[] = {
        {"7, region 6", qy8, 230, 300, {code7::vapourA300}, {code7::liquidA300}},
        {"7, region 7", qy8, 350, 250, {code7::vapourB250}, {code7::liquidB250}},
        {"7, region 8", qy8, 230, 380, {code7::solubilityB380}, {code7::solubilityA380}},
        {"7, region 6, liquid-solid", yg7, 230, 300, {code7::vapourA300}, {code7::liquidA300}},
        {"8, region 6", qy9, 220, 320, {code8::liquidA320}, {code8::vapourA320}},
        {"8, region 7", qy9, 400, 200, {code8::liquidB200}, {code8::vapourB200}},
        {"8, region 8", yg8, 350, 380, {code8::solubilityB380}, {code8::solubilityA380}},
        {"9, region 6", qy11, 230, 300, {code7::vapourA300}, {125, true}},
        {"9, region 7", qy11, 400, 250, {code7::vapourB250}, {475, true}},
        {"9, region 8", yg1, 300, 380, {475, true}, {125, true}},
    };
    for (const DragStep& s : steps) {
        SCOPED_TRACE(s.what);
        show(s.choice);
        press(s.downX, s.y - 10);
        move(s.downX, s.y);
        const int y = static_cast<int>(s.y);
        EXPECT_EQ(at(static_cast<int>(s.downX) + 3, y), grey);
        // The circles take the composition colour of their x, the pure phases their own.
        for (const PhasePoint& p : {s.first, s.second}) {
            const forms::Colour colour =
                p.pure ? (p.x < 300 ? pureA : pureB) : gradient(static_cast<float>(p.x));
            EXPECT_GT(countAround(static_cast<int>(std::lround(p.x)), y, 3, colour), 4) << p.x;
        }
        if (!s.first.pure) {
            EXPECT_NEAR(flash().phaseX2, s.first.x, 0.5);
        }
        if (!s.second.pure) {
            EXPECT_NEAR(flash().phaseX1, s.second.x, 0.5);
        }
        EXPECT_FALSE(running(2) || running(3));
        release(s.downX, s.y);
    }
}

TEST_F(ThreePhaseDiagrams, PureCirclesOfCodeNineAreNotTheMarkersColours) {
    show(qy11);
    press(300, 370);
    move(300, 380);
    EXPECT_EQ(at(472, 380), pureB);
    EXPECT_EQ(at(128, 380), pureA);
    EXPECT_EQ(at(303, 380), grey);
}

TEST_F(ThreePhaseDiagrams, ADragOutsideTheTwoPhaseAreasDrawsAPlainPoint) {
    show(qy9);
    press(220, 300);
    for (float y = 301; y <= 360; y += 1)
        move(220, y); // region 6 down to about y 340 on the A-rich liquid line
    EXPECT_EQ(at(223, 330), grey);
    EXPECT_EQ(at(223, 360), gradient(220)); // region 2, one liquid phase
    show(qy8);
    press(300, 100);
    move(300, 120); // region 1, the vapour
    EXPECT_EQ(at(303, 120), gradient(300));
}

// A drag step onto the three-phase line at press x downX.
struct LineCrossing {
    Choice choice;
    float downX, lineY;
    bool flashes;
    float x1, x2, x3;
};

TEST_F(ThreePhaseDiagrams, ADragAcrossTheThreePhaseLineFlashesItForElevenTicks) {
    const LineCrossing crossings[] = {
        {qy8, 196, 330, false},
        {qy8, 197, 330, false},
        {qy8, 198, 330, true, 196, 395, 270},
        {yg7, 230, 330, true, 196, 395, 270},
        {qy8, 270, 330, true, 196, 395, 270},
        {qy8, 393, 330, true, 196, 395, 270},
        {qy8, 394, 330, false},
        {qy9, 251, 250, false},
        {qy9, 252, 250, true, 250, 320, 400},
        {yg8, 320, 250, true, 250, 320, 400},
        {qy9, 398, 250, true, 250, 320, 400},
        {qy9, 399, 250, false},
        {qy11, 127, 330, false},
        {qy11, 128, 330, true, 125, 475, 270},
        {yg1, 472, 330, true, 125, 475, 270},
        {qy11, 473, 330, false},
    };
    for (const LineCrossing& c : crossings) {
        SCOPED_TRACE(::testing::Message() << c.choice << " downX " << c.downX);
        show(c.choice);
        press(c.downX, c.lineY - 5);
        move(c.downX, c.lineY + 0.4f); // rounds onto the line, between the areas' polygons
        EXPECT_FALSE(running(2));
        ASSERT_EQ(running(3), c.flashes);
        if (!c.flashes) {
            EXPECT_EQ(at(static_cast<int>(c.downX) - 3, static_cast<int>(c.lineY)),
                      gradient(c.downX)); // the left of a plain circle
            release(c.downX, c.lineY);
            continue;
        }
        EXPECT_EQ(flash().phaseX1, c.x1);
        EXPECT_EQ(flash().phaseX2, c.x2);
        EXPECT_EQ(flash().phaseX3, c.x3);
        EXPECT_EQ(flash().sysPointX, c.downX);
        EXPECT_EQ(flash().markY, c.lineY);
        tick(3); // the three phase points and then the system point blink, filled first
        for (float x : {c.x1, c.x2, c.x3, c.downX})
            if (x == c.downX || std::abs(x - c.downX) > 8) {
                EXPECT_EQ(at(static_cast<int>(x), static_cast<int>(c.lineY)), gradient(x)) << x;
            }
        for (int t = 2; t <= 10; ++t)
            tick(3);
        EXPECT_TRUE(running(3));
        EXPECT_FALSE(dragging()); // held: a move draws nothing
        const QImage held = window.render();
        move(c.downX, c.lineY + 20);
        EXPECT_EQ(changedAround(held, window.render(), static_cast<int>(c.downX),
                                static_cast<int>(c.lineY) + 20, 4),
                  0);
        tick(3); // the eleventh tick gives the drag back
        EXPECT_FALSE(running(3));
        EXPECT_TRUE(dragging());
        release(c.downX, c.lineY + 20);
    }
}

TEST_F(ThreePhaseDiagrams, ADragOntoABoilingPointSquareFlashesItsDragPoint) {
    struct SquareDrag {
        Choice choice;
        float x, fromY, toY;
        float flashX, flashY;
    };
    const SquareDrag drags[] = {
        {qy8, 475, 170, 149, 475, 150}, // 2 pixels below the click's point (475, 148)
        {yg1, 475, 170, 149, 475, 150}, {qy8, 125, 185, 200, 125, 200},
        {qy9, 125, 385, 400, 125, 400}, {qy9, 475, 120, 100, 475, 100},
    };
    for (const SquareDrag& d : drags) {
        SCOPED_TRACE(::testing::Message() << d.choice << " to (" << d.x << ", " << d.toY << ")");
        show(d.choice);
        press(d.x, d.fromY);
        move(d.x, d.toY);
        ASSERT_TRUE(running(2));
        EXPECT_EQ(flash().phaseX1, d.flashX);
        EXPECT_EQ(flash().markY, d.flashY);
        for (int t = 1; t <= 10; ++t)
            tick(2);
        EXPECT_FALSE(running(2));
        EXPECT_TRUE(dragging());
        release(d.x, d.toY);
    }
}

// A left press and release, with the line tests run at the press and the squares at the release.
struct LeftClick {
    const char* what;
    Choice choice;
    float x, y;
    std::string text;
    float flashX = 0, flashY = 0; // the point a named square blinks; 0: no flash
};

TEST_F(ThreePhaseDiagrams, ALeftClickTriesTheLinesInTableOrderThenTheSquares) {
    const std::string line = "三相线, F = 0";
    const std::string vapourLine = "气相线, T = f(x(g))";
    const std::string liquidLine = "液相线, T = f(x(l))";
    const std::string solidLine = "固相线, T = f(x(s))";
    const std::string solubility = "液相溶解度线, T = f(x(l))";
    const std::string solidSolubility = "固相溶解度线, T = f(x(s))";
    const LeftClick clicks[] = {
        // Code "7": the curves, their strict ranges, and both menus' names.
        {"7 curve 1", qy8, code7::vapourA300, 300, vapourLine},
        {"7 curve 1, liquid-solid", yg7, code7::vapourA300, 300, "液相线, T=f(x(l))"},
        {"7 curve 1 at 203", qy8, code7::vapourA203, 203, ""},
        {"7 curve 1 at 203.5", qy8, code7::vapourA203_5, 203.5f, vapourLine},
        {"7 curve 1, 2.9 off", qy8, code7::vapourA300 + 2.9f, 300, vapourLine},
        {"7 curve 1, 3.1 off", qy8, code7::vapourA300 - 3.1f, 300, ""},
        {"7 curve 2", qy8, code7::vapourB250, 250, vapourLine},
        {"7 curve 2, liquid-solid", yg7, code7::vapourB250, 250, liquidLine},
        {"7 curve 2 at 152", qy8, code7::vapourB152, 152, ""},
        {"7 curve 2 at 326.9", qy8, code7::vapourB326_9, 326.9f, vapourLine},
        {"7 curve 4", qy8, code7::liquidA250, 250, liquidLine},
        {"7 curve 4, liquid-solid", yg7, code7::liquidA250, 250, solidLine},
        {"7 curve 5", qy8, code7::liquidB250, 250, liquidLine},
        {"7 curve 5 at 147.5", yg7, code7::liquidB147_5, 147.5f, solidLine},
        {"7 curve 6", qy8, code7::solubilityA380, 380, solubility},
        {"7 curve 6 at 333", qy8, code7::solubilityA333, 333, ""},
        {"7 curve 7, liquid-solid", yg7, code7::solubilityB400, 400, solidSolubility},
        {"7 curve 7 at 423.9", qy8, code7::solubilityB423_9, 423.9f, solubility},
        // Code "7": the three-phase line leaves out x up to 200, 268..272 and from 395.
        {"7 line at 201", qy8, 201, 330, line},
        {"7 line at 200", qy8, 200, 330, ""},
        {"7 line, 2.9 below", yg7, 300, 332.9f, line},
        {"7 line, 3 below", qy8, 300, 333, ""},
        {"7 line at 267", qy8, 267, 330, line},
        {"7 square 13 at 268", qy8, 268, 330, "三相点之一, g(A+B)", 270, 330},
        {"7 square 13 at 270", yg7, 270, 330, "三相点之一, l(A+B)", 270, 330},
        {"7 right of square 13", qy8, 272, 330, ""},
        {"7 line at 273", qy8, 273, 330, line},
        {"7 line at 394", qy8, 394, 330, line},
        {"7 square 15 at 395", qy8, 395, 330, "三相点之一, l(A+B)", 395, 330},
        {"7 square 14", qy8, 196, 330, "三相点之一, l(A+B)", 196, 330},
        {"7 square 14, liquid-solid", yg7, 196, 330, "三相点之一, s(A+B)", 196, 330},
        {"7 square 11", qy8, 125, 200, "P = 2[g(A),l(A)]; F = 0", 125, 200},
        {"7 square 11, liquid-solid", yg7, 125, 200, "P = 2[l(A),s(A)]; F = 0", 125, 200},
        // (475, 148) lies within 3 pixels of curve 5 (473.6 at y 148), which is tried first.
        {"7 curve 5 before square 12", qy8, 475, 148, liquidLine},
        // Code "8".
        {"8 curve 1", qy9, code8::vapourA300, 300, vapourLine},
        {"8 curve 1, liquid-solid", yg8, code8::vapourA300, 300, "液相线, T=f(x(l))"},
        {"8 curve 1 at 253", qy9, code8::vapourA253, 253, ""},
        {"8 curve 2", qy9, code8::vapourB200, 200, vapourLine},
        {"8 curve 2, liquid-solid", yg8, code8::vapourB200, 200, liquidLine},
        {"8 curve 2 at 248", qy9, code8::vapourB248, 248, ""},
        {"8 curve 4", qy9, code8::liquidA300, 300, liquidLine},
        {"8 curve 4, liquid-solid", yg8, code8::liquidA300, 300, solidLine},
        {"8 curve 4 at 397.5", qy9, code8::liquidA397_5, 397.5f, liquidLine},
        {"8 curve 4 at 398", qy9, code8::liquidA398, 398, ""},
        // At y 252 curve 4 (x 317.2) lies within the three-phase line's test, tried before it.
        {"8 line before curve 4", qy9, code8::liquidA252_5, 252.5f, line},
        {"8 curve 5", qy9, code8::liquidB200, 200, liquidLine},
        {"8 curve 5 at 102", yg8, code8::liquidB102, 102, ""},
        {"8 curve 6", qy9, code8::solubilityA350, 350, solubility},
        {"8 curve 7, liquid-solid", yg8, code8::solubilityB350, 350, solidSolubility},
        {"8 curve 7 at 424", qy9, code8::solubilityB424, 424, ""},
        {"8 line at 300", qy9, 300, 250, line},
        {"8 line at 300, liquid-solid", yg8, 300, 250, line},
        {"8 line at 253", qy9, 253, 250, line},
        {"8 right of square 14", qy9, 252, 250, ""},
        {"8 line at 317", qy9, 317, 250, line},
        {"8 square 13 at 318", qy9, 318, 250, "三相点之一, l(A+B)", 320, 250},
        {"8 square 13", qy9, 320, 250, "三相点之一, l(A+B)", 320, 250},
        {"8 square 13, liquid-solid", yg8, 320, 250, "三相点之一, s(A+B)", 320, 250},
        {"8 right of square 13", qy9, 322, 250, ""},
        {"8 line at 397", qy9, 397, 250, line},
        {"8 square 15 at 398", qy9, 398, 250, "三相点之一, l(A+B)", 400, 250},
        {"8 square 14", qy9, 250, 250, "三相点之一, g(A+B)", 250, 250},
        {"8 square 14, liquid-solid", yg8, 250, 250, "三相点之一, l(A+B)", 250, 250},
        {"8 square 12", qy9, 476, 100, "P = 2[g(B),l(B)]; F = 0", 475, 100},
        {"8 square 11, liquid-solid", yg8, 124, 400, "P = 2[l(A),s(A)]; F = 0", 125, 400},
        // Code "9".
        {"9 curve 1", qy11, code7::vapourA300, 300, vapourLine},
        {"9 curve 1, liquid-solid", yg1, code7::vapourA300, 300, "A溶解度线, T=f(x(l))"},
        {"9 curve 2, liquid-solid", yg1, code7::vapourB250, 250, "B溶解度线, T = f(x(l))"},
        {"9 line at 129", qy11, 129, 330, ""},
        {"9 line at 131", qy11, 131, 330, line},
        {"9 line at 469", yg1, 469, 330, line},
        {"9 line at 470", qy11, 470, 330, ""},
        {"9 square 14", qy11, 125, 330, "三相点之一, l(A)", 125, 330},
        {"9 square 14, liquid-solid", yg1, 125, 330, "三相点之一, s(A)", 125, 330},
        {"9 square 15", qy11, 475, 330, "三相点之一, l(B)", 475, 330},
        {"9 square 15, liquid-solid", yg1, 475, 330, "三相点之一, s(B)", 475, 330},
        {"9 square 13", qy11, 270, 330, "三相点之一, g(A+B)", 270, 330},
    };
    for (const LeftClick& c : clicks) {
        SCOPED_TRACE(c.what);
        show(c.choice);
        click(c.x, c.y);
        EXPECT_EQ(text(1), c.text);
        EXPECT_EQ(window.surface().drawWidth, 2);
        EXPECT_FALSE(dragging());
        ASSERT_EQ(running(2), c.flashY != 0);
        if (c.flashY == 0) continue;
        EXPECT_EQ(flash().phaseX1, c.flashX);
        EXPECT_EQ(flash().markY, c.flashY);
        click(300, 80); // the next press stops the flash
    }
}

TEST_F(ThreePhaseDiagrams, AClickOnTheSquareOfBFlashesTheMarkerItself) {
    show(qy8);
    press(475, 146); // above the range of curve 5's line test
    release(475, 148);
    EXPECT_EQ(text(1), "P = 2[g(B),l(B)]; F = 0");
    ASSERT_TRUE(running(2));
    EXPECT_EQ(flash().markY, 148);
}

TEST_F(ThreePhaseDiagrams, ANamedLineIsRedrawnThickOverItsWholePlottedRange) {
    struct Redraw {
        Choice choice;
        float x, y;
        int endX1, endX2, lineY; // pixels near both ends of the redrawn line
    };
    const Redraw redraws[] = {
        {qy9, 300, 250, 252, 398, 250},
        {yg8, 300, 250, 252, 398, 250},
        {qy11, 131, 330, 128, 472, 330},
        {qy8, 300, 330, 199, 392, 330},
    };
    for (const Redraw& r : redraws) {
        SCOPED_TRACE(::testing::Message() << r.choice);
        show(r.choice);
        const QImage before = window.render();
        click(r.x, r.y);
        EXPECT_EQ(text(1), "三相线, F = 0");
        EXPECT_GT(changedAround(before, window.render(), r.endX1, r.lineY, 1), 0);
        EXPECT_GT(changedAround(before, window.render(), r.endX2, r.lineY, 1), 0);
    }
}

// A right click: the text of the area under the release and its fill, olive for two-phase areas
// and the composition gradient for one-phase areas.
struct RightClick {
    Choice choice;
    float x, y;
    std::string text;
    bool olive;
};

TEST_F(ThreePhaseDiagrams, ARightClickNamesEveryAreaInTheWordingOfItsMenuAndFillsIt) {
    const std::string upper = "P = 1 [g(A+B)]; F = 2 (T,x)";
    const std::string upperSolid = "P = 1 [l(A+B)]; F = 2 (T,x)";
    const std::string side = "P = 1 [l(A+B)]; F = 2 (T,x)";
    const std::string sideSolid = "P = 1 [s(A+B)]; F = 2 (T,x)";
    const std::string lens = "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]";
    const std::string lensSolid = "P=2[l(A+B),s(A+B)]; F=1[T\\x(l)\\x(s)]";
    const std::string below = "P=2[l(A+B),l(A+B)]; F=1[T\\x(l1)\\x(l2)]";
    const std::string belowSolid = "P=2[s(A+B),s(A+B)];F=1[T\\x(s1)\\x(s2)]";
    const RightClick clicks[] = {
        {qy8, 300, 120, upper, false},
        {yg7, 300, 120, upperSolid, false},
        {qy8, 140, 380, side, false},
        {yg7, 140, 380, sideSolid, false},
        {qy8, 460, 380, side, false},
        {yg7, 460, 380, sideSolid, false},
        {qy8, 200, 300, lens, true},
        {yg7, 200, 300, lensSolid, true},
        {qy8, 380, 280, lens, true},
        {yg7, 380, 280, lensSolid, true},
        {qy8, 300, 380, below, true},
        {yg7, 300, 380, belowSolid, true},
        {qy9, 300, 120, upper, false},
        {yg8, 300, 120, upperSolid, false},
        {qy9, 150, 410, side, false},
        {yg8, 150, 410, sideSolid, false},
        {qy9, 460, 300, side, false},
        {yg8, 460, 300, sideSolid, false},
        {qy9, 220, 320, lens, true},
        {yg8, 220, 320, lensSolid, true},
        {qy9, 400, 200, lens, true},
        {yg8, 400, 200, lensSolid, true},
        {qy9, 350, 350, below, true},
        {yg8, 350, 350, belowSolid, true},
        {qy11, 300, 120, upper, false},
        {yg1, 300, 120, upperSolid, false},
        {qy11, 200, 300, "P=2[g(A+B),l(A)]; F=1[T\\x(g)]", true},
        {yg1, 200, 300, "P=2[l(A+B),s(A)]; F=1[T\\x(l)]", true},
        {qy11, 400, 280, "P=2[g(A+B),l(B)]; F=1[T\\x(g)]", true},
        {yg1, 400, 280, "P=2[l(A+B),s(B)]; F=1[T\\x(l)]", true},
        {qy11, 300, 380, "P=2[l(A),l(B)]; F=1(T)", true},
        {yg1, 300, 380, "P=2[s(A),s(B)]; F=1(T)", true},
    };
    for (const RightClick& c : clicks) {
        SCOPED_TRACE(::testing::Message() << c.choice << " at (" << c.x << ", " << c.y << ")");
        show(c.choice);
        click(c.x, c.y, forms::RightButton);
        EXPECT_EQ(text(1), c.text);
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        EXPECT_EQ(countAround(x, y, 8, forms::colours::olive) > 0, c.olive);
        if (!c.olive) {
            EXPECT_GT(gradientDotsAround(x, y), 0);
        }
    }
}

// Region tests round the pointer to whole pixels, halves to even, and a pixel on a polygon's left
// or top edge is inside, on its right or bottom edge outside.
TEST_F(ThreePhaseDiagrams, PressesOnRegionEdgesFollowTheRoundingAndEdgeRules) {
    const std::string below9 = "P=2[l(A),l(B)]; F=1(T)";
    const std::string below8 = "P=2[l(A+B),l(A+B)]; F=1[T\\x(l1)\\x(l2)]";
    const std::string sideA8 = "P = 1 [l(A+B)]; F = 2 (T,x)";
    const RightClick clicks[] = {
        // Code "9", region 8 from (126, 331) to (474, 424).
        {qy11, 300, 330.5f, "", false},    // rounds to 330, the line between the areas
        {qy11, 300, 330.6f, below9, true}, // rounds to 331, the top edge
        {qy11, 300, 331.5f, below9, true}, // rounds to 332
        {qy11, 125.5f, 400, below9, true}, // rounds to 126, the left edge
        {qy11, 124.5f, 400, "", false},    // rounds to 124
        {qy11, 472.5f, 400, below9, true}, // rounds to 472
        {qy11, 473.5f, 400, "", false},    // rounds to 474, the right edge
        // Code "8": the line at y 250 between the lenses lies in no area.
        {qy9, 300, 250, "", false},
        {qy9, 350, 250.5f, "", false},     // rounds to 250
        {qy9, 350, 251.49f, "", false},    // rounds to 251
        {qy9, 350, 251.5f, below8, true},  // rounds to 252, the top edge of region 8
        {qy9, 350, 252.5f, below8, true},  // rounds to 252
        {qy9, 126, 410, sideA8, false},    // region 2's left edge
        {qy9, 125.5f, 410, sideA8, false}, // rounds to 126
    };
    for (const RightClick& c : clicks) {
        SCOPED_TRACE(::testing::Message() << c.choice << " at (" << c.x << ", " << c.y << ")");
        show(c.choice);
        const QImage before = window.render();
        click(c.x, c.y, forms::RightButton);
        EXPECT_EQ(text(1), c.text);
        EXPECT_EQ(countAround(300, 380, 8, forms::colours::olive) > 0, c.olive);
        if (c.text.empty()) {
            EXPECT_EQ(changedAround(before, window.render(), 300, 380, 40), 0);
        }
    }
}

TEST_F(ThreePhaseDiagrams, TheBottomBandOfCodeNineIsFilledWholeInOlive) {
    show(qy11);
    click(460, 420, forms::RightButton);
    EXPECT_EQ(text(1), "P=2[l(A),l(B)]; F=1(T)");
    // The olive grid runs every 8 pixels from (125, 75): rows 331..419, columns 125..469.
    for (auto [x, y] : {std::pair{133, 339}, {469, 339}, {133, 419}, {469, 419}, {301, 379}})
        EXPECT_EQ(at(x, y), forms::colours::olive) << x << ", " << y;
}

} // namespace
} // namespace phasediagram::testing
