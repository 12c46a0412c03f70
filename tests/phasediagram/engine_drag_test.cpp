// The system-point drag on made-up diagrams: the order of the tests, where the drawing lands,
// which presses and moves drag, and the pointer shapes.
#include "tests/phasediagram/engine_fixture.h"

namespace phasediagram::testing {
namespace {

constexpr Colour grey = forms::colours::silver;

class EngineDrag : public EngineTest {
  protected:
    // Code "8" is a diagram with the generic drag: the sample rows stand in for its data.
    EngineDrag() {
        window.engine().diagrams["8"] = &sampleDiagram();
        window.ShowGasLiquidDiagram(9);
    }
};

enum class Outcome { PhasePoints, PointFlash, LineFlash, PlainCircle };

struct DragCase {
    const char* what;
    float downX, x, y;
    Outcome outcome;
};

TEST_F(EngineDrag, AreaThenSquareThenThreePhaseLineThenPlainCircle) {
    const DragCase cases[] = {
        {"area, square and line all hold", 205, 205, 205, Outcome::PhasePoints},
        {"square and line", 195, 195, 205, Outcome::PointFlash},
        {"line only, within 1 pixel", 185, 185, 205.5f, Outcome::LineFlash},
        {"nothing", 185, 185, 230, Outcome::PlainCircle},
        {"line's x range is strict", 150, 150, 205, Outcome::PlainCircle},
        {"line tested at the press x, not the pointer", 185, 140, 205, Outcome::LineFlash},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        window.ShowGasLiquidDiagram(9);
        press(c.downX, 240);
        move(c.x, c.y);
        EXPECT_EQ(running(2), c.outcome == Outcome::PointFlash);
        EXPECT_EQ(running(3), c.outcome == Outcome::LineFlash);
        switch (c.outcome) {
        case Outcome::PhasePoints:
            EXPECT_FLOAT_EQ(window.engine().flash.phaseX1, 150 + 0.1f * c.y);
            EXPECT_EQ(at(static_cast<int>(c.downX) + 3, static_cast<int>(c.y)), grey);
            break;
        case Outcome::PointFlash:
            EXPECT_EQ(window.engine().flash.phaseX1, 200);
            EXPECT_EQ(window.engine().flash.markY, 195);
            break;
        case Outcome::LineFlash:
            EXPECT_EQ(window.engine().flash.sysPointX, c.downX);
            EXPECT_EQ(window.engine().flash.phaseX1, 160);
            EXPECT_EQ(window.engine().flash.phaseX2, 260);
            EXPECT_EQ(window.engine().flash.phaseX3, 380);
            EXPECT_EQ(window.engine().flash.markY, 205);
            break;
        case Outcome::PlainCircle:
            EXPECT_EQ(at(static_cast<int>(c.downX) + 3, static_cast<int>(c.y)), gradient(c.downX));
            break;
        }
        release(c.x, c.y);
        window.WipeBoard(); // stops the flashes
    }
}

TEST_F(EngineDrag, DrawsAtThePressXAndThePointersUnroundedHeight) {
    press(240, 230);
    move(230.4f, 250.6f); // tested at (230, 251), inside region 6
    const float y = 250.6f;
    EXPECT_EQ(window.engine().flash.phaseX1, forms::toSingle(150 + 0.1 * y));
    EXPECT_EQ(window.engine().flash.phaseX2, forms::toSingle(350 - 0.1 * y));
    EXPECT_EQ(at(243, 251), grey);
    EXPECT_EQ(at(240, 251), white);
    EXPECT_EQ(at(178, 251), gradient(window.engine().flash.phaseX1));
    EXPECT_EQ(at(328, 251), gradient(window.engine().flash.phaseX2));
}

TEST_F(EngineDrag, PhasePointsFollowTheirRowsOrderSlotsAndColours) {
    window.engine().flash.phaseX1 = 1;
    press(370, 230);
    move(370, 250);
    EXPECT_EQ(window.engine().flash.phaseX1, 1); // the pure substance is kept nowhere
    EXPECT_EQ(window.engine().flash.phaseX2, 435);
    EXPECT_EQ(at(438, 250), gradient(435));
    EXPECT_EQ(at(128, 250), forms::rgb(1, 0, 255));
    EXPECT_EQ(at(373, 250), grey);
}

TEST_F(EngineDrag, OnlyALeftPressInsideTheFrameStartsADrag) {
    press(300, 350, forms::RightButton);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    release(300, 350, forms::RightButton);
    press(300, 350, forms::MiddleButton);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    release(300, 350, forms::MiddleButton);
    press(121, 350);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    release(121, 350);
    press(300, 350);
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
    EXPECT_EQ(window.engine().drag.downX, 300);
    EXPECT_EQ(window.engine().drag.prevY, 350);
    EXPECT_EQ(window.pointer, forms::Pointer::Cross);
    EXPECT_EQ(window.surface().drawWidth, 1);
    EXPECT_TRUE(window.surface().autoRedraw);
}

TEST_F(EngineDrag, MovesWithOtherButtonsHeldDrawNothing) {
    press(300, 350);
    const QImage before = window.render();
    for (int buttons : {int{forms::RightButton}, int{forms::MiddleButton},
                        forms::LeftButton | forms::RightButton})
        move(300, 360, buttons);
    EXPECT_EQ(before, window.render());
    EXPECT_EQ(window.engine().drag.prevY, 350);
}

TEST_F(EngineDrag, APressWhileAnAnimationHoldsTheDragStartsNone) {
    press(185, 240);
    move(185, 205); // the line flash
    release(185, 205);
    press(300, 350);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    EXPECT_EQ(window.engine().drag.downX, 185);
}

TEST_F(EngineDrag, APressStopsAClickStartedFlashAndDragsAtOnce) {
    click(200, 200); // names square 11
    ASSERT_TRUE(running(2));
    press(300, 350);
    EXPECT_FALSE(running(2));
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
}

TEST_F(EngineDrag, PointerShapesFollowTheFrameAndTheDrag) {
    window.control("Command1").backColour = 0x00C0C000; // hovered
    move(300, 350, 0);
    EXPECT_EQ(window.pointer, forms::Pointer::Custom);
    EXPECT_EQ(window.customPointer.image, window.control("Picture1", 1).picture);
    EXPECT_EQ(window.control("Command1").backColour, Colour{0x00C0C000});
    move(100, 350, 0);
    EXPECT_EQ(window.pointer, forms::Pointer::Default);
    EXPECT_EQ(window.control("Command1").backColour, Colour{0x00C0C0FF});
    press(300, 350);
    EXPECT_EQ(window.pointer, forms::Pointer::Cross);
    move(100, 360); // leaving the frame mid-drag: arrow, nothing drawn, prev kept
    EXPECT_EQ(window.pointer, forms::Pointer::Default);
    EXPECT_EQ(window.engine().drag.prevY, 350);
    move(300, 370); // back in: the drag goes on under the arrow
    EXPECT_EQ(window.pointer, forms::Pointer::Default);
    EXPECT_EQ(at(303, 370), gradient(300));
    release(300, 370);
    EXPECT_EQ(window.pointer, forms::Pointer::Custom);
}

TEST_F(EngineDrag, TheEraserToolDragsUnderTheEraserPointer) {
    window.engine().shown.modeCode = "GUM";
    press(300, 350);
    EXPECT_EQ(window.pointer, forms::Pointer::Custom);
    EXPECT_EQ(window.customPointer.image, window.control("Picture1", 2).picture);
}

TEST_F(EngineDrag, AfterWipeBoardADragDrawsNothingButStillTracks) {
    window.WipeBoard();
    EXPECT_EQ(window.engine().shown.modeCode, "");
    press(300, 350);
    const QImage before = window.render();
    move(300, 360);
    EXPECT_EQ(before, window.render());
    EXPECT_EQ(window.engine().drag.pointDragged, forms::True);
    EXPECT_EQ(window.engine().drag.prevY, 360);
    release(300, 360);
    press(210, 359); // on line A
    release(210, 359);
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(before, window.render());
}

TEST(EngineDragDuringTitle, APressInTheFrameDragsAndLeavesTheFadeCounter) {
    forms::testing::FakeServices fakes;
    PhaseDiagramWindow window(fakes.services);
    window.engine().diagrams["8"] = &sampleDiagram();
    window.load();
    window.ShowGasLiquidDiagram(9);
    advance(window, 1000); // ten ticks of the title fade
    const forms::Integer counter = window.engine().sharedCounter;
    window.pointerPress(forms::LeftButton, 0, 300, 350);
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
    EXPECT_EQ(window.engine().sharedCounter, counter);
    window.pointerMove(forms::LeftButton, 0, 300, 360);
    EXPECT_EQ(shownPixel(window.render(), 303, 360), GradientColour(300));
}

} // namespace
} // namespace phasediagram::testing
