// The compound diagrams of the liquid-solid menu, codes "10" (stable compound C at x 270) and
// "11" (unstable compound C at x 200): the compound label, drags through the two-phase areas and
// across both three-phase lines, the compound line that no test answers, line tests at their
// bounds and every area text.
#include "tests/phasediagram/engine_fixture.h"

#include <cmath>
#include <string>

namespace phasediagram::testing {
namespace {

// Points on the liquidus curves, x at a height y, worked by hand from the curves as stated. A
// press on a curve or a liquid point drawn in a two-phase area lies within half a pixel of them.
namespace code10 {
// curve 1, the liquidus of A: x = √|500² − y² + 1000·y − 500²| − 290
constexpr float liquidusA223 = 126.26f;   // √173271 − 290
constexpr float liquidusA223_5 = 126.59f; // √173547.75 − 290
constexpr float liquidusA280 = 159.0f;    // √201600 − 290
constexpr float liquidusA300 = 168.26f;   // √210000 − 290
// curve 2, the liquidus of C on A's side: x = 710 − √|600² − y² + 1218·y − 609²|
constexpr float liquidusCOnA280 = 208.24f; // 710 − √251759
constexpr float liquidusCOnA300 = 195.69f; // 710 − √264519
// curve 3, the liquidus of C on B's side: x = √|650² − y² + 1152·y − 576²| − 260
constexpr float liquidusCOnB280 = 318.69f;   // √334884 − 260
constexpr float liquidusCOnB300 = 328.49f;   // √346324 − 260
constexpr float liquidusCOnB347_9 = 348.66f; // √370470.39 − 260
// curve 4, the liquidus of B: x = 1008 − √|700² − y² + 1176·y − 588²|
constexpr float liquidusB250 = 395.01f; // 1008 − √375756
constexpr float liquidusB300 = 369.99f; // 1008 − √407056
} // namespace code10

namespace code11 {
// curve 1, the liquidus of A: x = √|600² − y² + 1152·y − 576²| − 263
constexpr float liquidusA200 = 204.57f; // √218624 − 263
constexpr float liquidusA250 = 240.71f; // √253724 − 263
constexpr float liquidusA298 = 268.71f; // √282716 − 263
// curve 2, the liquidus of C: x = √|600² − y² + 1508·y − 754²| − 122
constexpr float liquidusC302 = 272.58f;   // √155696 − 122
constexpr float liquidusC302_5 = 273.16f; // √156147.75 − 122
constexpr float liquidusC330 = 302.53f;   // √180224 − 122
// curve 3, the liquidus of B: x = 798 − √|500² − y² + 1070·y − 535²|
constexpr float liquidusB250 = 387.18f; // 798 − √168775
constexpr float liquidusB300 = 356.67f; // 798 − √194775
} // namespace code11

constexpr Integer stable = 2, unstable = 3; // mnuYG items
constexpr forms::Colour grey = forms::colours::silver;
constexpr forms::Colour solidA = forms::rgb(0, 0, 255);
constexpr forms::Colour solidB = forms::rgb(255, 0, 0);
constexpr forms::Colour compound10 = forms::rgb(105, 0, 147);
constexpr forms::Colour compound11 = forms::rgb(56, 0, 196);

class CompoundDiagrams : public EngineTest {
  protected:
    void show(Integer item) { window.ShowLiquidSolidDiagram(item); }
    const DiagramEngine::FlashState& flash() { return window.engine().flash; }
    bool dragging() { return window.engine().drag.dragging != forms::False; }
    // Whether a radius-3 circle in the colour is centred at (x, y): its outline's left and right.
    bool circleAt(double x, int y, forms::Colour colour) const {
        const int cx = static_cast<int>(std::lround(x));
        return at(cx - 3, y) == colour && at(cx + 3, y) == colour;
    }
};

TEST_F(CompoundDiagrams, TheCompoundLabelStandsUnderCInItsColour) {
    struct Label {
        Integer item;
        const char* code;
        float left;
        forms::Colour colour;
        int regionLoopEnd;
    };
    const Label labels[] = {{unstable, "11", 188, compound11, 19},
                            {stable, "10", 258, compound10, 20}};
    for (const Label& l : labels) {
        show(l.item);
        EXPECT_EQ(window.engine().shown.modeCode, l.code);
        const forms::Control& label = window.control("题", 6);
        EXPECT_TRUE(label.visible);
        EXPECT_EQ(label.left, l.left);
        EXPECT_EQ(label.foreColour, l.colour);
        EXPECT_EQ(label.foreColour, gradient(l.left + 12)); // the composition colour of C's x
        EXPECT_EQ(window.engine().sharedCounter, l.regionLoopEnd);
        EXPECT_EQ(window.surface().fillColour, forms::colours::white);
    }
    show(1);
    EXPECT_FALSE(window.control("题", 6).visible);
}

// A vertical drag at downX from fromY down to toY in 1-pixel steps; checks at the step at y.
struct DragCheck {
    float y;
    enum { Liquid, TwoSolids, Plain } kind;
    float liquidX = 0; // Liquid: the liquid point, on its curve
    double solidX = 0; // Liquid: the pure solid; TwoSolids: the second solid
    forms::Colour solidColour = 0;
};

struct DragCase {
    const char* what;
    Integer item;
    float downX;
    std::vector<DragCheck> checks;
};

TEST_F(CompoundDiagrams, AVerticalDragDrawsLiquidAndSolidPointsAndTheSolidPairsBelowTheLines) {
    const DragCase cases[] = {
        {"10 at x 200",
         stable,
         200,
         {{300, DragCheck::Liquid, code10::liquidusCOnA300, 270, compound10},
          {380, DragCheck::TwoSolids, 0, 125, solidA}}},
        {"10 at x 150", stable, 150, {{300, DragCheck::Liquid, code10::liquidusA300, 125, solidA}}},
        {"10 at x 400",
         stable,
         400,
         {{300, DragCheck::Liquid, code10::liquidusB300, 475, solidB},
          {400, DragCheck::TwoSolids, 0, 475, solidB}}},
        {"10 at x 300",
         stable,
         300,
         {{300, DragCheck::Liquid, code10::liquidusCOnB300, 270, compound10},
          {150, DragCheck::Plain}}},
        {"11 at x 150",
         unstable,
         150,
         {{250, DragCheck::Liquid, code11::liquidusA250, 125, solidA},
          {350, DragCheck::TwoSolids, 0, 125, solidA}}},
        {"11 at x 250",
         unstable,
         250,
         {{330, DragCheck::Liquid, code11::liquidusC330, 200, compound11},
          {400, DragCheck::TwoSolids, 0, 475, solidB}}},
        {"11 at x 420",
         unstable,
         420,
         {{300, DragCheck::Liquid, code11::liquidusB300, 475, solidB}, {150, DragCheck::Plain}}},
    };
    for (const DragCase& c : cases) {
        for (const DragCheck& check : c.checks) {
            SCOPED_TRACE(::testing::Message() << c.what << ", y " << check.y);
            show(c.item);
            press(c.downX, check.y - 1);
            move(c.downX, check.y);
            const int y = static_cast<int>(check.y);
            const double compoundX = c.item == stable ? 270 : 200;
            const forms::Colour compound = c.item == stable ? compound10 : compound11;
            switch (check.kind) {
            case DragCheck::Liquid: {
                const double liquid = check.liquidX;
                EXPECT_NEAR(flash().phaseX2, liquid, 0.5);
                EXPECT_GT(countAround(static_cast<int>(std::lround(liquid)), y, 3,
                                      gradient(static_cast<float>(liquid))),
                          4);
                EXPECT_TRUE(circleAt(check.solidX, y, check.solidColour));
                EXPECT_EQ(at(static_cast<int>(c.downX) + 3, y), grey);
                break;
            }
            case DragCheck::TwoSolids:
                EXPECT_TRUE(circleAt(compoundX, y, compound));
                EXPECT_TRUE(circleAt(check.solidX, y, check.solidColour));
                EXPECT_EQ(at(static_cast<int>(c.downX) + 3, y), grey);
                break;
            case DragCheck::Plain:
                EXPECT_EQ(at(static_cast<int>(c.downX) + 3, y), gradient(c.downX));
                break;
            }
            release(c.downX, check.y);
        }
    }
}

TEST_F(CompoundDiagrams, TheCompoundLineAnswersNoTestAndDrawsPlainPointsInTheCompoundColour) {
    struct Column {
        Integer item;
        float x, fromY, toY;
        forms::Colour colour;
    };
    const Column columns[] = {{stable, 270, 250, 400, compound10},
                              {unstable, 200, 310, 420, compound11}};
    for (const Column& c : columns) {
        SCOPED_TRACE(c.x);
        show(c.item);
        press(c.x, c.fromY - 1);
        for (float y = c.fromY; y <= c.toY; y += 1) {
            move(c.x, y);
            ASSERT_FALSE(running(2) || running(3)) << y;
            ASSERT_EQ(at(static_cast<int>(c.x) + 3, static_cast<int>(y)), c.colour) << y;
        }
        release(c.x, c.toY);
        EXPECT_EQ(text(1), "");
        click(c.x, 330); // on the compound line, between the curves' tests
        EXPECT_EQ(text(1), "");
        click(c.x, 400, forms::RightButton);
        EXPECT_EQ(text(1), "");
    }
}

// A drag step onto a three-phase line at press x downX, y within the tolerance.
struct LineCrossing {
    Integer item;
    float downX, y;
    bool flashes;
    float x1 = 0, x2 = 0, x3 = 0, lineY = 0;
};

TEST_F(CompoundDiagrams, ADragAcrossEitherThreePhaseLineFlashesItForElevenTicks) {
    const LineCrossing crossings[] = {
        // Code "10": lines at y 328 (127 < downX < 268) and 350 (272 < downX < 473), 1 px.
        {stable, 127, 328, false},
        {stable, 128, 328, true, 125, 180, 270, 328},
        {stable, 200, 327.2f, true, 125, 180, 270, 328},
        {stable, 200, 326.6f, false}, // rounds to 327 outside region 6, 1.4 px off the line
        {stable, 267, 328, true, 125, 180, 270, 328},
        {stable, 268, 328, false},
        {stable, 272, 350, false},
        {stable, 273, 350, true, 270, 350, 475, 350},
        {stable, 472, 350, true, 270, 350, 475, 350},
        {stable, 473, 350, false},
        // Code "11": lines at y 300 (127 < downX < 268) and 360 (202 < downX < 473), 2 px.
        {unstable, 127, 300, false},
        {unstable, 150, 298.6f, true, 125, 200, 270, 300},
        {unstable, 267, 300, true, 125, 200, 270, 300},
        {unstable, 268, 300, false},
        {unstable, 202, 360, false},
        {unstable, 203, 360, true, 200, 330, 475, 360},
        {unstable, 250, 359.4f, true, 200, 330, 475, 360},
        {unstable, 472, 360, true, 200, 330, 475, 360},
        {unstable, 473, 360, false},
    };
    for (const LineCrossing& c : crossings) {
        SCOPED_TRACE(::testing::Message()
                     << "item " << c.item << " at (" << c.downX << ", " << c.y << ")");
        show(c.item);
        press(c.downX, c.y - 0.5f);
        move(c.downX, c.y);
        EXPECT_FALSE(running(2));
        ASSERT_EQ(running(3), c.flashes);
        if (!c.flashes) {
            EXPECT_EQ(at(static_cast<int>(c.downX) + 3, static_cast<int>(std::lround(c.y))),
                      gradient(c.downX));
            release(c.downX, c.y);
            continue;
        }
        EXPECT_EQ(flash().phaseX1, c.x1);
        EXPECT_EQ(flash().phaseX2, c.x2);
        EXPECT_EQ(flash().phaseX3, c.x3);
        EXPECT_EQ(flash().markY, c.lineY);
        EXPECT_EQ(flash().sysPointX, c.downX);
        for (int t = 1; t <= 10; ++t)
            tick(3);
        EXPECT_TRUE(running(3));
        EXPECT_FALSE(dragging());
        tick(3);
        EXPECT_FALSE(running(3));
        EXPECT_TRUE(dragging());
        release(c.downX, c.y);
    }
}

TEST_F(CompoundDiagrams, ADragOntoAMeltingPointFlashesIt) {
    struct SquareDrag {
        Integer item;
        float x, fromY, toY, flashY;
    };
    const SquareDrag drags[] = {
        {stable, 125, 210, 221, 221},   {stable, 475, 125, 135, 135},
        {stable, 270, 190, 201, 201}, // C melts without decomposing
        {unstable, 125, 110, 120, 120}, {unstable, 475, 145, 154, 154},
    };
    for (const SquareDrag& d : drags) {
        SCOPED_TRACE(::testing::Message() << "item " << d.item << " x " << d.x);
        show(d.item);
        press(d.x, d.fromY);
        move(d.x, d.toY);
        ASSERT_TRUE(running(2));
        EXPECT_EQ(flash().phaseX1, d.x);
        EXPECT_EQ(flash().markY, d.flashY);
        release(d.x, d.toY);
    }
}

struct LeftClick {
    const char* what;
    Integer item;
    float x, y;
    std::string text;
    float flashX = 0, flashY = 0;
};

TEST_F(CompoundDiagrams, ALeftClickNamesLinesAtTheirBoundsThenPointSquares) {
    const std::string line = "三相线, F = 0";
    const std::string a = "A溶解度线, T=f(x(l))";
    const std::string c = "C溶解度线, T=f(x(l))";
    const std::string b = "B溶解度线, T = f(x(l))";
    const std::string liquid = "三相点之一, l(A+B)";
    const std::string solidC = "三相点之一, s(C)";
    const LeftClick clicks[] = {
        {"10 curve 1", stable, code10::liquidusA280, 280, a},
        {"10 curve 1 at 223", stable, code10::liquidusA223, 223, ""},
        {"10 curve 1 at 223.5", stable, code10::liquidusA223_5, 223.5f, a},
        {"10 curve 2", stable, code10::liquidusCOnA280, 280, c},
        {"10 curve 3", stable, code10::liquidusCOnB280, 280, c},
        {"10 curve 3 at 347.9", stable, code10::liquidusCOnB347_9, 347.9f, c},
        {"10 curve 4", stable, code10::liquidusB250, 250, b},
        {"10 curve 4, 3 off", stable, code10::liquidusB250 + 3.05f, 250, ""},
        {"10 line 328 at 128", stable, 128, 328, ""},
        {"10 line 328 at 129", stable, 129, 328, line},
        {"10 line 328 at 177", stable, 177, 328, line},
        {"10 square 15 at 178", stable, 178, 328, liquid, 180, 328},
        {"10 square 15", stable, 180, 328, liquid, 180, 328},
        {"10 right of square 15", stable, 182, 328, ""},
        {"10 line 328 at 183", stable, 183, 328, line},
        {"10 line 328 at 267", stable, 267, 330.9f, line},
        {"10 square 16", stable, 268, 328, solidC, 270, 328},
        {"10 square 17", stable, 270, 350, solidC, 270, 350},
        {"10 right of square 17", stable, 272, 350, ""},
        {"10 line 350 at 273", stable, 273, 350, line},
        {"10 line 350 at 300", stable, 300, 350, line},
        {"10 square 18 at 348", stable, 348, 350, liquid, 350, 350},
        {"10 line 350 at 353", stable, 353, 352.9f, line},
        {"10 line 350 at 471", stable, 471, 350, line},
        {"10 line 350 at 472", stable, 472, 350, ""},
        {"10 square 19", stable, 475, 350, "三相点之一, s(B)", 475, 350},
        {"10 square 14", stable, 125, 328, "三相点之一, s(A)", 125, 328},
        {"10 square 11", stable, 125, 221, "P = 2[l(A),s(A)]; F = 0", 125, 221},
        {"10 square 12", stable, 475, 135, "P = 2[l(B),s(B)]; F = 0", 475, 135},
        {"10 square 13", stable, 270, 201, "P = 2[l(A+B),s(C)]; F = 0", 270, 201},
        {"11 curve 1", unstable, code11::liquidusA200, 200, a},
        // Curve 1 ends its test at 298, where the press (268.7, 298) lies in square 16.
        {"11 curve 1 at 298", unstable, code11::liquidusA298, 298, liquid, 270, 300},
        {"11 curve 2", unstable, code11::liquidusC330, 330, c},
        {"11 curve 2 at 302", unstable, code11::liquidusC302, 302, ""},
        {"11 curve 2 at 302.5", unstable, code11::liquidusC302_5, 302.5f, c},
        {"11 curve 3", unstable, code11::liquidusB250, 250, b},
        {"11 line 300 at 128", unstable, 128, 300, ""},
        {"11 line 300 at 129", unstable, 129, 300, line},
        {"11 line 300 at 197", unstable, 197, 300, line},
        {"11 square 15 at 198", unstable, 198, 300, solidC, 200, 300},
        {"11 square 15", unstable, 200, 300, solidC, 200, 300},
        {"11 right of square 15", unstable, 202, 300, ""},
        {"11 line 300 at 203", unstable, 203, 300, line},
        {"11 square 16", unstable, 270, 300, liquid, 270, 300},
        {"11 line 360 at 203", unstable, 203, 360, line},
        {"11 line 360 at 300", unstable, 300, 360, line},
        {"11 square 18", unstable, 330, 360, liquid, 330, 360},
        {"11 right of square 18", unstable, 332, 360, ""},
        {"11 line 360 at 471", unstable, 471, 362.9f, line},
        {"11 line 360 at 472", unstable, 472, 360, ""},
        {"11 square 17", unstable, 200, 360, solidC, 200, 360},
        {"11 square 14", unstable, 125, 300, "三相点之一, s(A)", 125, 300},
        {"11 square 19", unstable, 475, 360, "三相点之一, s(B)", 475, 360},
        {"11 square 11", unstable, 125, 120, "P = 2[l(A),s(A)]; F = 0", 125, 120},
        {"11 square 12", unstable, 475, 154, "P = 2[l(B),s(B)]; F = 0", 475, 154},
    };
    for (const LeftClick& k : clicks) {
        SCOPED_TRACE(k.what);
        show(k.item);
        click(k.x, k.y);
        EXPECT_EQ(text(1), k.text);
        EXPECT_EQ(window.surface().drawWidth, 2);
        ASSERT_EQ(running(2), k.flashY != 0);
        if (k.flashY == 0) continue;
        EXPECT_EQ(flash().phaseX1, k.flashX);
        EXPECT_EQ(flash().markY, k.flashY);
        click(300, 80); // the next press stops the flash
    }
}

TEST_F(CompoundDiagrams, ANamedThreePhaseLineIsRedrawnOverItsWholeRange) {
    struct Redraw {
        Integer item;
        float x, y;
        int fromX, toX;
    };
    const Redraw redraws[] = {
        {stable, 300, 350, 272, 472},
        {stable, 150, 328, 128, 268},
        {unstable, 300, 360, 202, 472},
        {unstable, 150, 300, 128, 268},
    };
    for (const Redraw& r : redraws) {
        SCOPED_TRACE(::testing::Message() << "item " << r.item << " y " << r.y);
        show(r.item);
        const QImage before = window.render();
        click(r.x, r.y);
        EXPECT_EQ(text(1), "三相线, F = 0");
        const int lineY = static_cast<int>(r.y);
        EXPECT_GT(changedAround(before, window.render(), r.fromX, lineY, 1), 0);
        EXPECT_GT(changedAround(before, window.render(), r.toX, lineY, 1), 0);
    }
}

struct RightClick {
    Integer item;
    float x, y;
    std::string text;
    bool olive;
};

TEST_F(CompoundDiagrams, ARightClickNamesEveryAreaAndFillsIt) {
    const RightClick clicks[] = {
        {stable, 300, 120, "P = 1 [l(A+B)]; F = 2 (T,x)", false},
        {stable, 140, 290, "P=2[s(A),l(A+B)]; F=1[T\\x(l)]", true},
        {stable, 240, 300, "P=2[l(A+B),s(C)]; F=1[T\\x(l)]", true},
        {stable, 300, 320, "P=2[s(C),l(A+B)]; F=1[T\\x(l)]", true},
        {stable, 420, 300, "P=2[l(A+B),s(B)]; F=1[T\\x(l)]", true},
        {stable, 200, 380, "P=2[s(A),s(C)]; F=1(T)", true},
        {stable, 380, 400, "P=2[s(C),s(B)]; F=1(T)", true},
        {stable, 270, 380, "", false},    // the compound line
        {stable, 200, 328, "", false},    // the three-phase line
        {stable, 350.5f, 350, "", false}, // rounds to 350, between regions 8 and 10
        {unstable, 300, 120, "P = 1 [l(A+B)]; F = 2 (T,x)", false},
        {unstable, 150, 250, "P=2[s(A),l(A+B)]; F=1[T\\x(l)]", true},
        {unstable, 250, 330, "P=2[s(C),l(A+B)]; F=1[T\\x(l)]", true},
        {unstable, 420, 300, "P=2[l(A+B),s(B)]; F=1[T\\x(l)]", true},
        {unstable, 160, 380, "P=2[s(A),s(C)]; F=1(T)", true},
        {unstable, 350, 400, "P=2[s(C),s(B)]; F=1(T)", true},
        {unstable, 200, 400, "", false},                         // the compound line
        {unstable, 199.5f, 400, "", false},                      // rounds to 200
        {unstable, 198.5f, 400, "P=2[s(A),s(C)]; F=1(T)", true}, // rounds to 198
    };
    for (const RightClick& c : clicks) {
        SCOPED_TRACE(::testing::Message()
                     << "item " << c.item << " at (" << c.x << ", " << c.y << ")");
        show(c.item);
        const QImage before = window.render();
        click(c.x, c.y, forms::RightButton);
        EXPECT_EQ(text(1), c.text);
        EXPECT_EQ(
            countAround(static_cast<int>(c.x), static_cast<int>(c.y), 8, forms::colours::olive) > 0,
            c.olive);
        if (c.text.empty()) {
            EXPECT_EQ(changedAround(before, window.render(), static_cast<int>(c.x),
                                    static_cast<int>(c.y), 30),
                      0);
        }
    }
}

} // namespace
} // namespace phasediagram::testing
