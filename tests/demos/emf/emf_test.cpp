// 电动势 driven as a user would: the lever thrown and the resistors dragged with the mouse, the
// needle, widths and result formulas checked against the compensation steps worked out by hand.
#include "demos/emf/emf_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;
using emf::EmfWindow;
using emf::Lever;

namespace {

struct EmfTest : ::testing::Test {
    FakeServices fakes;
    EmfWindow form{fakes.services};
    void SetUp() override { form.load(); }

    // A drag on a hot area from (x, y) by the given moves (pixels), then the release.
    void drag(float x, float y, std::initializer_list<float> moves) {
        form.pointerPress(LeftButton, 0, x, y);
        float last = 0;
        for (float dx : moves) {
            form.pointerMove(LeftButton, 0, x + dx, y);
            last = dx;
        }
        form.pointerRelease(LeftButton, 0, x + last, y);
    }
    void throwLever(float dx) { drag(176, 40, {dx}); }
    void dragRx(float dx) { drag(78, 160, {dx}); }
    void dragR(float dx) { drag(262, 224, {dx}); }
    bool currentShown() { return form.control("Picture1", 0).visible; }
    bool emfShown() { return form.control("Picture1", 1).visible; }
    float widthRx() { return form.control("Shape1", 6).width; }
    float widthR() { return form.control("Shape1", 4).width; }
};

TEST_F(EmfTest, FullRunBalancesTheStandardCellThenTheTestCell) {
    throwLever(2); // 30 twips right of the press
    EXPECT_EQ(form.lever(), Lever::StandardCell);
    EXPECT_EQ(form.needleX(), 196);
    // R 10 px narrower moves the needle 20 px left to the zero of the scale: I_0 = 10^-5 A.
    dragR(-10);
    EXPECT_EQ(widthR(), 70);
    EXPECT_EQ(form.needleX(), 176);
    EXPECT_TRUE(currentShown());
    EXPECT_FALSE(emfShown());
    throwLever(-2);
    EXPECT_EQ(form.lever(), Lever::TestCell);
    EXPECT_EQ(form.needleX(), 156);
    EXPECT_TRUE(currentShown()); // the pointer moved left: the result stays
    dragRx(-10);
    EXPECT_EQ(widthRx(), 39);
    EXPECT_EQ(form.needleX(), 176);
    EXPECT_TRUE(emfShown());
    // Throwing the lever right again hides both results and puts R back.
    throwLever(2);
    EXPECT_FALSE(currentShown());
    EXPECT_FALSE(emfShown());
    EXPECT_EQ(widthR(), 80);
}

TEST_F(EmfTest, LeverStaysNeutralWithinFifteenTwipsAndAnyRightMoveHidesResults) {
    throwLever(2);
    dragR(-10);
    ASSERT_TRUE(currentShown());
    // 0.6 px = 9 twips each way, then exactly 15 twips right: still neutral.
    drag(176, 40, {0.6f, -0.6f, 1.0f});
    EXPECT_EQ(form.lever(), Lever::Neutral);
    EXPECT_EQ(form.needleX(), 176);
    EXPECT_FALSE(currentShown());
}

TEST_F(EmfTest, RheostatAtTheTestCellMovesTheNeedleAndHidesBothResults) {
    throwLever(2);
    dragR(-10); // needleStartR is now 176
    throwLever(-2);
    dragRx(-10);
    ASSERT_TRUE(emfShown());
    dragR(3);
    EXPECT_EQ(form.needleX(), 176 + 6);
    EXPECT_FALSE(currentShown());
    EXPECT_FALSE(emfShown());
}

TEST_F(EmfTest, TestCellResultNeedsTheStandardCellResult) {
    throwLever(-2);
    dragRx(-10);
    EXPECT_EQ(form.needleX(), 176);
    EXPECT_FALSE(emfShown());
}

TEST_F(EmfTest, WidthsStopAtSixteenAndOneHundredFiveWhileTheNeedleRunsOn) {
    throwLever(-2);
    dragRx(-40);
    EXPECT_EQ(widthRx(), 16);
    EXPECT_EQ(form.needleX(), 156 + 80);
    dragR(40);
    EXPECT_EQ(widthR(), 105);
    dragR(-100); // from 105, where the last release left it
    EXPECT_EQ(widthR(), 16);
}

TEST_F(EmfTest, NeedleOffTheScaleHidesAtTheNextMoveAndReturnsWhenAMoveStartsOnIt) {
    throwLever(2);
    form.pointerPress(LeftButton, 0, 262, 224);
    form.pointerMove(LeftButton, 0, 262 + 7, 224); // needle 196 + 14 = 210
    EXPECT_TRUE(form.control("Line1", 16).visible);
    form.pointerMove(LeftButton, 0, 262 + 6, 224); // judged at 210: hidden; now 208
    EXPECT_FALSE(form.control("Line1", 16).visible);
    form.pointerMove(LeftButton, 0, 262 + 6, 224); // judged at 208: shown again
    EXPECT_TRUE(form.control("Line1", 16).visible);
    form.pointerMove(LeftButton, 0, 262 - 30, 224); // needle 136
    form.pointerMove(LeftButton, 0, 262 - 30, 224);
    EXPECT_FALSE(form.control("Line1", 16).visible);
    form.pointerRelease(LeftButton, 0, 262 - 30, 224);
}

TEST_F(EmfTest, AMoveFarOffAnyScreenLeavesTheRheostatWhereItWasAndTheDragGoesOn) {
    throwLever(2);
    form.pointerPress(LeftButton, 0, 262, 224);
    form.pointerMove(LeftButton, 0, 262 + 5, 224);
    EXPECT_EQ(widthR(), 85);
    EXPECT_EQ(form.needleX(), 206);
    // The step of a move 40,000 pixels away leaves the 16-bit range: that move changes nothing.
    ASSERT_NO_THROW(form.pointerMove(LeftButton, 0, -40000, 224));
    EXPECT_EQ(widthR(), 85);
    EXPECT_EQ(form.needleX(), 206);
    form.pointerMove(LeftButton, 0, 262 - 10, 224);
    EXPECT_EQ(widthR(), 70);
    EXPECT_EQ(form.needleX(), 176);
    EXPECT_TRUE(currentShown());
    form.pointerRelease(LeftButton, 0, 262 - 10, 224);
    dragR(5); // from 70, where the release left it
    EXPECT_EQ(widthR(), 75);
}

} // namespace
