// Naming on made-up diagrams: lines at the press point, point squares at the release point,
// areas on a right click with their fills, and the fully miscible areas.
#include "tests/phasediagram/engine_fixture.h"

namespace phasediagram::testing {
namespace {

constexpr Colour olive = forms::colours::olive;

class EngineNaming : public EngineTest {
  protected:
    EngineNaming() {
        window.engine().diagrams["8"] = &sampleDiagram();
        window.ShowGasLiquidDiagram(9);
    }
};

TEST_F(EngineNaming, ALineIsFoundAtThePressAndRedrawnThick) {
    const QImage before = window.render();
    press(210, 359);   // line A: y = 400 - 0.2 * 210 = 358
    release(200, 200); // over square 11: the line alone is named
    EXPECT_EQ(text(1), "line A");
    EXPECT_FALSE(running(2));
    EXPECT_EQ(window.surface().drawWidth, 2);
    // The 2-pixel dots reach the pixel above each point of the curve.
    EXPECT_EQ(at(299, 339), gradient(300));
    EXPECT_GT(changedAround(before, window.render(), 300, 340), 1);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    EXPECT_EQ(window.engine().drag.pointDragged, forms::False);
    EXPECT_EQ(window.pointer, forms::Pointer::Custom);
}

TEST_F(EngineNaming, AViewKindWithoutALineTextWritesNothing) {
    window.engine().shown.viewKind = 1;
    const QImage before = window.render();
    click(210, 359);
    EXPECT_EQ(text(1), "");
    EXPECT_GT(changedAround(before, window.render(), 300, 340), 1);
}

TEST_F(EngineNaming, PiecesOfALineWithAGapAroundAPoint) {
    struct Case {
        float x, y;
        std::string text;
    };
    const Case cases[] = {
        {170, 207, "三相线, F = 0"}, // first piece
        {300, 203, "三相线, F = 0"}, // second piece
        {200, 205, "point one"},     // in the gap: the square under the release
        {210, 205, ""},              // strict piece range, and the square's right edge is outside
        {300, 208, ""},              // 3 pixels away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        click(c.x, c.y);
        EXPECT_EQ(text(1), c.text);
    }
}

TEST_F(EngineNaming, ASquareUnderTheReleaseBlinksItsReleasePoint) {
    press(300, 260);
    release(445, 165);
    EXPECT_EQ(text(1), "point two");
    ASSERT_TRUE(running(2));
    EXPECT_EQ(window.engine().flash.phaseX1, 445);
    EXPECT_EQ(window.engine().flash.markY, 165);
    // A click-started flash neither counts nor holds the drag, and blinks on.
    for (int i = 0; i < 15; ++i)
        tick(2);
    EXPECT_TRUE(running(2));
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
}

TEST_F(EngineNaming, AMiddleReleaseEndsALeftDragAndNames) {
    press(210, 359);
    window.pointerPress(forms::MiddleButton, 0, 210, 359);
    window.pointerRelease(forms::MiddleButton, 0, 210, 359);
    EXPECT_EQ(text(1), "line A");
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    release(210, 359);
}

TEST_F(EngineNaming, AReleaseWhileAFlashHoldsTheDragNamesNothing) {
    press(195, 240);
    move(195, 205); // point flash
    tick(2);        // it holds the drag
    release(210, 359);
    EXPECT_EQ(text(1), "");
    EXPECT_TRUE(running(2));
}

TEST_F(EngineNaming, RightClickNamesAreasInOrderAndFillsThem) {
    click(300, 100, forms::RightButton);
    EXPECT_EQ(text(1), "upper");
    // Gradient fill: 2-pixel dots on every second pixel from (125, 75).
    EXPECT_EQ(at(301, 101), gradient(301));
    EXPECT_EQ(at(300, 100), gradient(301));
    EXPECT_EQ(window.focused(), &window.control("Picture1", 2));
    EXPECT_FALSE(running(2));

    click(250, 250, forms::RightButton);
    EXPECT_EQ(text(1), "lens");
    // Olive fill: 4-pixel dots every 8 pixels from (125, 75), gaps between them.
    EXPECT_EQ(at(205, 203), olive);
    EXPECT_NE(at(209, 207), olive);
    EXPECT_EQ(window.engine().sharedCounter, 6);

    const QImage before = window.surface().persistent();
    click(370, 250, forms::RightButton);
    EXPECT_EQ(text(1), "band");
    EXPECT_EQ(before, window.surface().persistent());

    click(300, 180, forms::RightButton);
    EXPECT_EQ(text(1), "");
}

TEST_F(EngineNaming, FullyMiscibleAreasAreNamedByViewKind) {
    window.engine().shown.fullyMiscible = forms::True;
    window.engine().diagrams.erase("8"); // only the engine's own areas answer
    struct Case {
        forms::Integer viewKind;
        float x, y;
        std::string text;
    };
    const Case cases[] = {
        {0, 300, 100, "P=1[l(A+B)]; F=2(p,x)"},
        {1, 300, 100, "P=1[g(A+B)]; F=2(T,x)"},
        {-1, 250, 250, "P=2[l(A+B),s(A+B)]; F=1[T\\x(l)\\x(s)]"},
        {1, 250, 250, "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]"},
        {0, 370, 250, "P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]"},
        {-1, 370, 250, ""}, // no liquid-solid text for region 7, but it is filled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window.engine().shown.viewKind = c.viewKind;
        click(c.x, c.y, forms::RightButton);
        EXPECT_EQ(text(1), c.text);
    }
    EXPECT_EQ(at(325, 203), olive);
}

TEST_F(EngineNaming, FillsNeverReadARegionOutsideTheDiagrams) {
    const QImage before = window.render();
    for (int area : {21, 0, -3, 400}) {
        window.engine().sharedCounter = static_cast<forms::Integer>(area);
        window.setFocus(window.control("Picture1", 3));
        window.setFocus(window.control("Picture1", 4));
        EXPECT_EQ(window.focused(), &window.control("Picture1", 2));
    }
    EXPECT_EQ(before, window.render());
    // A valid area still fills when its box takes the focus.
    window.engine().sharedCounter = 6;
    window.setFocus(window.control("Picture1", 4));
    EXPECT_EQ(at(205, 203), olive);
}

} // namespace
} // namespace phasediagram::testing
