// The round-trip frame on a minimal apparatus: a pan with one weight that rides it, a work area
// hatched from x 100, and two variants.
#include "demos/roundtrip/round_trip_form.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;
using colours::blue;
using colours::red;
using colours::white;
using roundtrip::Pattern;
using roundtrip::RoundTripForm;

namespace {

const ControlSpec frameControls[] = {
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .index = 0,
     .left = px(450),
     .top = px(10),
     .width = px(100),
     .height = px(20),
     .caption = "a",
     .tabIndex = 0},
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .index = 1,
     .left = px(450),
     .top = px(40),
     .width = px(100),
     .height = px(20),
     .caption = "b",
     .tabIndex = 1},
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = px(450),
     .top = px(80),
     .width = px(100),
     .height = px(25),
     .caption = "go",
     .tabIndex = 2},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 0,
     .left = px(600),
     .top = px(0),
     .width = px(10),
     .height = px(10),
     .visible = false},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 1,
     .left = px(620),
     .top = px(0),
     .width = px(10),
     .height = px(10),
     .visible = false},
    {.kind = ControlKind::Shape,
     .name = "Shape3",
     .index = 0,
     .left = px(500),
     .top = px(367),
     .width = px(15),
     .height = px(16)},
    {.kind = ControlKind::Line,
     .name = "Line1",
     .index = 1,
     .x1 = px(482),
     .y1 = px(124),
     .x2 = px(482),
     .y2 = px(384)},
    {.kind = ControlKind::Line,
     .name = "Line1",
     .index = 2,
     .x1 = px(542),
     .y1 = px(384),
     .x2 = px(424),
     .y2 = px(384)},
};
const TimerSpec frameTimers[] = {{"Timer1", 0, 100, false}, {"Timer1", 1, 100, false}};

// Lifts the pan on the forward leg and lowers it on the return leg, hatching the work under
// level 300 from x 100 to the state point.
struct PanForm : RoundTripForm {
    int resets = 0;
    int lastReset = -1;
    PanForm(Services& s, bool workDiagram)
        : RoundTripForm(s,
                        {{.name = "Form1",
                          .width = px(700),
                          .height = px(420),
                          .backColour = white,
                          .drawWidth = 2,
                          .autoRedraw = true},
                         frameControls,
                         frameTimers},
                        Pattern{.forwardCaption = "go",
                                .returnCaption = "back",
                                .variants = {0, 1},
                                .workDiagram = workDiagram,
                                .startStateX = 100,
                                .stateStep = 1}) {}
    void forwardClickStep(int) override { takeOff(control("Shape3", 0), 0); }
    void forwardTick(int) override {
        movePan(-1);
        rideWithPan(control("Shape3", 0), -1);
        if (pattern().workDiagram) hatchWorkArea(100, stateX, 300);
        if (panHeight() <= roundtrip::panTop) endForwardLeg();
    }
    void returnTick(int) override {
        movePan(1);
        rideWithPan(control("Shape3", 0), 1);
        if (pattern().workDiagram) hatchWorkArea(stateX, 292, 300);
        if (panHeight() >= roundtrip::panBottom) endReturnLeg();
    }
    void resetVariant(int variant) override {
        ++resets;
        lastReset = variant;
    }
};

struct FrameTest : ::testing::Test {
    FakeServices fakes;
    PanForm form{fakes.services, true};
    void SetUp() override { form.load(); }
    void clickCommand() { click(form, 500, 90); }
    void runLeg(int index) { ticks(form, form.timer("Timer1", index), 1000); }
    Control& option(int i) { return form.control("Option1", i); }
};

TEST_F(FrameTest, StartsWithFirstVariantSelectedAndReset) {
    EXPECT_TRUE(option(0).value);
    EXPECT_EQ(form.resets, 1);
    EXPECT_EQ(form.lastReset, 0);
    EXPECT_EQ(form.stateX, 100);
    EXPECT_EQ(form.control("Command1").caption, "go");
    EXPECT_FALSE(form.timer("Timer1", 0).enabled());
}

TEST_F(FrameTest, CaptionDecidesTheLegAndVariantsStayFrozenUntilTheReturnEnds) {
    clickCommand();
    EXPECT_TRUE(form.timer("Timer1", 0).enabled());
    EXPECT_TRUE(form.control("Picture1", 0).visible);
    EXPECT_FALSE(form.control("Command1").enabled);
    EXPECT_FALSE(option(1).enabled);
    EXPECT_TRUE(option(0).enabled);

    // Clicks on the locked button, the frozen variant and the selected one change nothing.
    advance(form, 1000);
    clickCommand();
    click(form, 500, 50);
    click(form, 500, 20);
    EXPECT_EQ(form.resets, 1);
    EXPECT_EQ(form.stateX, 110);

    runLeg(0);
    EXPECT_EQ(form.panHeight(), 192);
    EXPECT_EQ(form.stateX, 292);
    EXPECT_EQ(form.control("Command1").caption, "back");
    EXPECT_TRUE(form.control("Command1").enabled);
    EXPECT_FALSE(option(1).enabled);
    click(form, 500, 20); // between the legs
    EXPECT_EQ(form.resets, 1);

    clickCommand();
    EXPECT_TRUE(form.timer("Timer1", 1).enabled());
    EXPECT_TRUE(form.control("Picture1", 1).visible);
    runLeg(1);
    EXPECT_EQ(form.panHeight(), 384);
    EXPECT_EQ(form.control("Line1", 1).y2, 384);
    EXPECT_EQ(form.stateX, 100);
    EXPECT_TRUE(option(1).enabled);
    EXPECT_EQ(form.control("Command1").caption, "back");
    EXPECT_FALSE(form.control("Command1").enabled);

    // With the run over, choosing the shown variant again resets it, as does the other one.
    click(form, 500, 20);
    EXPECT_EQ(form.resets, 2);
    EXPECT_EQ(form.lastReset, 0);
    EXPECT_EQ(form.control("Command1").caption, "go");
    EXPECT_TRUE(form.control("Command1").enabled);
    click(form, 500, 50);
    EXPECT_EQ(form.resets, 3);
    EXPECT_EQ(form.lastReset, 1);
    EXPECT_TRUE(option(1).value);
}

TEST_F(FrameTest, WeightRidesThePanOnlyWhileOnIt) {
    clickCommand();
    ticks(form, form.timer("Timer1", 0), 10);
    EXPECT_EQ(form.control("Shape3", 0).top, 357);
    form.control("Shape3", 0).left += roundtrip::weightShift;
    ticks(form, form.timer("Timer1", 0), 10);
    EXPECT_EQ(form.control("Shape3", 0).top, 357);
}

TEST_F(FrameTest, HatchesRedUpwardForwardAndBlueDownwardBackWithTopEdge) {
    clickCommand();
    ticks(form, form.timer("Timer1", 0), 40); // hatched from x 100 to 140
    const QImage forward = form.render();
    // The top edge is a solid red line at level 300.
    for (int x = 102; x <= 138; ++x)
        EXPECT_EQ(shownPixel(forward, x, 300), red) << x;
    // Below it a hatch: red lines with white gaps, nothing beyond the state point.
    int hatchRed = 0, gaps = 0;
    for (int x = 104; x < 136; ++x) {
        const Colour c = shownPixel(forward, x, 350);
        hatchRed += c == red;
        gaps += c == white;
    }
    EXPECT_GT(hatchRed, 0);
    EXPECT_GT(gaps, hatchRed);
    // An upward hatch line rises to the right: its next pixel up lies one to the right.
    for (int x = 104; x < 136; ++x)
        if (shownPixel(forward, x, 350) == red) {
            EXPECT_EQ(shownPixel(forward, x + 1, 349), red);
        }
    for (int y = 296; y < 392; ++y)
        EXPECT_EQ(shownPixel(forward, 146, y), white) << y;

    runLeg(0);
    clickCommand();
    ticks(form, form.timer("Timer1", 1), 40); // hatched from x 292 down to 252
    const QImage back = form.render();
    for (int x = 254; x <= 290; ++x)
        EXPECT_EQ(shownPixel(back, x, 300), blue) << x;
    for (int x = 256; x < 288; ++x)
        if (shownPixel(back, x, 350) == blue) {
            EXPECT_EQ(shownPixel(back, x + 1, 351), blue);
        }
}

TEST_F(FrameTest, ChoosingAVariantWithThePanAtTheBottomClearsTheDrawing) {
    clickCommand();
    runLeg(0);
    clickCommand();
    runLeg(1);
    ASSERT_EQ(shownPixel(form.render(), 120, 300), blue);
    click(form, 500, 50);
    EXPECT_EQ(shownPixel(form.render(), 120, 300), white);
}

TEST(FrameWithoutWorkDiagram, KeepsCommandEnabledAndEndsTheRunOnItsOwn) {
    FakeServices fakes;
    PanForm form{fakes.services, false};
    form.load();
    EXPECT_EQ(form.resets, 0);
    click(form, 500, 90);
    EXPECT_TRUE(form.control("Command1").enabled);
    EXPECT_FALSE(form.control("Picture1", 0).visible);
    EXPECT_FALSE(form.control("Option1", 1).enabled);
    // A click during the leg enables the running timer again and changes nothing else.
    advance(form, 550);
    click(form, 500, 90);
    EXPECT_EQ(form.panHeight(), 379);
    ticks(form, form.timer("Timer1", 0), 1000);
    EXPECT_EQ(form.control("Command1").caption, "back");
    click(form, 500, 90);
    ticks(form, form.timer("Timer1", 1), 1000);
    EXPECT_EQ(form.control("Command1").caption, "go");
    EXPECT_TRUE(form.control("Option1", 1).enabled);
    click(form, 500, 50);
    EXPECT_EQ(form.resets, 0);
    EXPECT_TRUE(form.control("Option1", 1).value);
}

} // namespace
