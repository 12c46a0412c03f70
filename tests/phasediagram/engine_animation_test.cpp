// The three animations on made-up diagrams: the point flash's ten ticks, the line flash's
// eleven, and the tie-line sweep.
#include "tests/phasediagram/engine_fixture.h"

namespace phasediagram::testing {
namespace {

class EngineFlash : public EngineTest {
  protected:
    EngineFlash() {
        window.engine().diagrams["8"] = &sampleDiagram();
        window.ShowGasLiquidDiagram(9);
    }
};

TEST_F(EngineFlash, ADragStartedPointFlashBlinksTenTimesThenGivesTheDragBack) {
    press(195, 240);
    move(195, 205);
    ASSERT_TRUE(running(2));
    move(195, 230); // before the first tick moves still draw
    EXPECT_EQ(at(198, 230), gradient(195));
    for (int i = 1; i <= 10; ++i) {
        tick(2);
        EXPECT_EQ(at(200, 195), i % 2 ? gradient(200) : white) << i;
        EXPECT_EQ(window.engine().drag.dragging, i < 10 ? forms::False : forms::True) << i;
        if (i == 5) {
            const QImage held = window.render();
            move(195, 250);
            EXPECT_EQ(held, window.render());
            EXPECT_EQ(window.pointer, forms::Pointer::Custom);
        }
    }
    EXPECT_FALSE(running(2));
    EXPECT_EQ(window.engine().sharedCounter, 0);
    move(195, 260); // the drag goes on from the same press point
    EXPECT_EQ(at(198, 260), gradient(195));
}

TEST_F(EngineFlash, HittingTheSquareAgainBeforeTheFirstTickKeepsItsTime) {
    press(195, 240);
    move(195, 205);
    const auto started = window.now();
    advance(window, 300);
    move(196, 204); // enables the running timer again
    advance(window, 199);
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
    advance(window, 1);
    EXPECT_EQ(window.now() - started, 500);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
}

TEST_F(EngineFlash, ALineFlashBlinksFourDotsElevenTimes) {
    press(185, 240);
    move(185, 205.5f);
    for (int i = 1; i <= 11; ++i) {
        tick(3);
        for (float x : {160.0f, 260.0f, 380.0f, 185.0f})
            EXPECT_EQ(at(static_cast<int>(x), 205), i % 2 ? gradient(x) : white) << i << " " << x;
        EXPECT_EQ(window.engine().drag.dragging, i < 11 ? forms::False : forms::True);
    }
    EXPECT_FALSE(running(3));
    EXPECT_EQ(window.engine().sharedCounter, 0);
}

class EngineSweep : public EngineTest {
  protected:
    EngineSweep() {
        window.engine().diagrams["6"] = &sweepDiagram();
        window.ShowGasLiquidDiagram(7);
    }
    int ticksToEnd() {
        int n = 0;
        while (running(1) && n < 1000) {
            tick(1);
            ++n;
        }
        return n;
    }
};

TEST_F(EngineSweep, SidewaysStepsDrawAtThePressHeightUntilTheAreaStartsTheSweep) {
    press(150, 300);
    move(170, 301); // sideways: a circle at (170, 300)
    EXPECT_EQ(at(173, 300), gradient(170));
    move(210, 290); // sideways into the area: nothing drawn, the sweep starts from (170, 300)
    ASSERT_TRUE(running(1));
    EXPECT_EQ(window.engine().flash.sysPointX, 170);
    EXPECT_EQ(window.engine().flash.markY, 300);
    EXPECT_EQ(window.engine().flash.phaseX1, 220);
    EXPECT_EQ(window.engine().flash.phaseX2, 380);
    EXPECT_NE(at(213, 300), gradient(210));
    tick(1);
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    EXPECT_EQ(window.engine().flash.sysPointX, 172);
    // Ticks up to x 470 leave a trail of rings outside the phase points; between them each ring
    // is wiped by the next tick while the two phase points blink.
    EXPECT_EQ(ticksToEnd(), 150);
    EXPECT_EQ(window.engine().flash.sysPointX, 472);
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
    int trail = 0;
    for (int x = 170; x <= 215; ++x)
        trail += at(x, 300) != white;
    EXPECT_GT(trail, 20); // the rims of rings 2 pixels apart
    EXPECT_EQ(at(475, 300), gradient(472));
    EXPECT_NE(at(303, 300), gradient(300));
    // The last ticks lie beyond the phase points: they wiped them with white and left the pen
    // white and the fill transparent.
    EXPECT_EQ(at(220, 300), white);
    EXPECT_EQ(window.surface().foreColour, white);
    EXPECT_EQ(window.surface().fillStyle, 1);
}

TEST_F(EngineSweep, BetweenThePhasePointsTheyBlink) {
    press(150, 300);
    move(170, 301);
    move(210, 290);
    window.engine().flash.sysPointX = 300; // the moving point between the conjugate points
    tick(1);
    EXPECT_EQ(at(220, 300), gradient(220));
    EXPECT_EQ(at(380, 300), gradient(380));
    EXPECT_EQ(at(299, 300), gradient(302)); // the ring of the moved point
    tick(1);
    EXPECT_EQ(at(220, 300), white);
    EXPECT_EQ(at(307, 300), gradient(304));
    EXPECT_EQ(at(299, 300), white); // the ring of the tick before is wiped
}

TEST_F(EngineSweep, ASweepStartedLeftOfThePressMovesLeft) {
    press(450, 300);
    move(420, 302);
    move(390, 295);
    ASSERT_TRUE(running(1));
    EXPECT_EQ(window.engine().flash.sysPointX, 420);
    EXPECT_EQ(ticksToEnd(), 146);
    EXPECT_EQ(window.engine().flash.sysPointX, 128);
}

TEST_F(EngineSweep, ASweepStartingAtThePressXEndsAtOnce) {
    press(300, 190);
    move(300, 199); // vertical: a circle at (300, 199)
    move(315, 201); // sideways into the area from the circle at the press x
    ASSERT_TRUE(running(1));
    EXPECT_EQ(window.engine().flash.sysPointX, 300);
    EXPECT_EQ(ticksToEnd(), 1);
    EXPECT_EQ(window.engine().drag.dragging, forms::True);
    move(300, 195);
    EXPECT_EQ(at(303, 195), gradient(300));
}

TEST_F(EngineSweep, EqualDistancesCountAsSideways) {
    press(150, 300);
    move(170, 320);
    EXPECT_EQ(at(173, 300), gradient(170));
}

TEST_F(EngineSweep, WipeBoardStopsTheSweepAndTheDragStaysOver) {
    press(150, 300);
    move(210, 290);
    tick(1);
    release(210, 290);
    window.WipeBoard();
    EXPECT_FALSE(running(1));
    EXPECT_EQ(window.engine().drag.dragging, forms::False);
}

} // namespace
} // namespace phasediagram::testing
