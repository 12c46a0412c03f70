// 电解 driven as a user would: the knife switch and the slider dragged with the mouse, the
// readouts, bubbles and plotted points checked against values worked out by hand from the
// current-voltage formulas, and the two windows swapped through 另一系统.
#include "demos/electrolysis/electrolysis_window.h"
#include "demos/electrolysis/window_description.h"
#include "forms/font.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace forms;
using namespace forms::testing;
using electrolysis::CopperZincWindow;
using electrolysis::HydrochloricAcidWindow;

namespace {

// The colour of the persistent image, where the plot lies, at the pixel a point at (x, y)
// covers.
Colour plotted(const Form& form, double x, double y) {
    const QRgb p = form.surface().persistent().pixel(pixelOf(x), pixelOf(y));
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

// Counts the pixels of the plot area that are not white.
int pointsInPlot(const Form& form, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (plotted(form, x, y) != colours::white) ++count;
    return count;
}

// Mouse gestures on a circuit window, in window pixels.
struct Hand {
    Form& form;
    float sliderY = 80;
    float pressX = 0;

    // Closes (down) or opens (up) the knife switch with a press on its hot area.
    void throwSwitch(bool close) {
        form.pointerPress(LeftButton, 0, 190, 20);
        form.pointerMove(LeftButton, 0, 190, close ? 30.0f : 10.0f);
        form.pointerRelease(LeftButton, 0, 190, close ? 30.0f : 10.0f);
    }
    void pressSlider(float x) {
        pressX = x;
        form.pointerPress(LeftButton, 0, x, sliderY);
    }
    // A move of the held slider by dx pixels from the press point.
    void moveBy(float dx) { form.pointerMove(LeftButton, 0, pressX + dx, sliderY); }
    void release(float dx) { form.pointerRelease(LeftButton, 0, pressX + dx, sliderY); }
    // Drags the slider by dx from where it stands and moves once more on the spot, so the
    // readouts and the point stand for the new position.
    void dragTo(float dx) {
        pressSlider(100);
        moveBy(dx);
        moveBy(dx);
        release(dx);
    }
};

int shownBubbles(Form& form) {
    int shown = 0;
    for (int i = 0; i < electrolysis::bubbleCount; ++i)
        shown += form.control("Shape3", i).visible ? 1 : 0;
    return shown;
}

struct HydrochloricTest : ::testing::Test {
    FakeServices fakes;
    HydrochloricAcidWindow form{fakes.services};
    Hand hand{form};
    void SetUp() override { form.load(); }
    std::string ammeter() { return form.control("Label1", 0).caption; }
    std::string voltmeter() { return form.control("Label1", 1).caption; }
};

TEST_F(HydrochloricTest, StartsOpenAtRestWithZeroReadoutsAndNoBubbles) {
    EXPECT_FALSE(form.switchClosed());
    EXPECT_EQ(form.sliderX(), 58);
    EXPECT_EQ(ammeter(), "0");
    EXPECT_EQ(voltmeter(), "0");
    EXPECT_EQ(shownBubbles(form), 0);
    EXPECT_FALSE(form.timer("Timer1").enabled());
    EXPECT_EQ(form.caption, "盐酸电解演示   *** Dravenholt ***");
}

TEST_F(HydrochloricTest, FirstMoveAfterClosingShowsOneBubbleAndZeroReadouts) {
    hand.throwSwitch(true);
    ASSERT_TRUE(form.switchClosed());
    hand.pressSlider(100);
    hand.moveBy(30); // the readouts stand for the position before this move: o = 0
    EXPECT_EQ(form.sliderX(), 88);
    EXPECT_EQ(ammeter(), "0");
    EXPECT_EQ(voltmeter(), "0");
    EXPECT_EQ(shownBubbles(form), 1);
    EXPECT_TRUE(form.control("Shape3", 0).visible);
    EXPECT_EQ(plotted(form, 298, 279), colours::blue);
    // The next move reports the position the first one reached.
    hand.moveBy(31);
    EXPECT_EQ(voltmeter(), "0.3");
    EXPECT_EQ(ammeter(), "1.2");
}

// Readouts, bubbles and the blue point for slider offsets o, from the current-voltage table:
// up to 129 the current is 0.04 o; 130 to 144: 0.8 (o - 130) + 5.2; 145 to 194:
// 2 (o - 145) + 17.2 with the blue point 0.8 px below the white; from 195: (o - 195) + 117.2.
// Bubbles 0 to CInt(o / 12) show below 140.
struct HydrochloricCase {
    int o;
    const char* volts;
    const char* amperes;
    int bubbles; // -1: not checked (the bubbles keep their state from 140 up)
    double blueY;
};

TEST_F(HydrochloricTest, ReadoutsBubblesAndCurveFollowTheTable) {
    const HydrochloricCase cases[] = {
        {6, "0.06", "0.24", 1, 278.76},    {7, "0.07", "0.28", 2, 278.72},
        {18, "0.18", "0.72", 3, 278.28},   {129, "1.29", "5.16", 12, 273.84},
        {130, "1.3", "5.2", 12, 273.8},    {138, "1.38", "11.6", 13, 267.4},
        {144, "1.44", "16.4", -1, 262.6},  {145, "1.45", "17.2", -1, 261.6},
        {194, "1.94", "115.2", -1, 163.6}, {195, "1.95", "117.2", -1, 161.6},
        {204, "2.04", "126.2", -1, 152.6},
    };
    hand.throwSwitch(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.o);
        hand.throwSwitch(true); // back to rest
        hand.dragTo(static_cast<float>(c.o));
        EXPECT_EQ(form.sliderOffset, c.o);
        EXPECT_EQ(voltmeter(), c.volts);
        EXPECT_EQ(ammeter(), c.amperes);
        if (c.bubbles >= 0) {
            EXPECT_EQ(shownBubbles(form), c.bubbles);
        }
        EXPECT_EQ(plotted(form, c.o + 298, c.blueY), colours::blue);
    }
}

TEST_F(HydrochloricTest, MovingBackLeftWipesTheCurveWithWhitePoints) {
    hand.throwSwitch(true);
    hand.pressSlider(100);
    for (int dx = 0; dx <= 10; ++dx)
        hand.moveBy(static_cast<float>(dx));
    // Blue points at x 298 .. 307 (o 0 .. 9): the last one, 307, lies at y 279 - 0.36.
    EXPECT_EQ(plotted(form, 307, 278.64), colours::blue);
    for (int dx = 9; dx >= 5; --dx)
        hand.moveBy(static_cast<float>(dx));
    // Moves from o = 10 .. 6 draw white at x 309 .. 305, each where o - 1 had drawn blue.
    EXPECT_EQ(plotted(form, 307, 278.64), colours::white);
    EXPECT_EQ(plotted(form, 305, 278.72), colours::white);
    EXPECT_EQ(plotted(form, 302, 278.84), colours::blue);
}

TEST_F(HydrochloricTest, BubblesBlinkAboveOneFortyAndStopWhenAMoveStartsAtOrBelowIt) {
    hand.throwSwitch(true);
    hand.dragTo(141);
    Timer& blink = form.timer("Timer1");
    ASSERT_TRUE(blink.enabled()); // still blinking after the release
    const int before = shownBubbles(form);
    ticks(form, blink, 1);
    EXPECT_EQ(shownBubbles(form), 20 - before);

    // A move from o = 140 stops the blinking but leaves the bubbles as they are.
    hand.throwSwitch(true);
    hand.dragTo(140);
    const int kept = shownBubbles(form);
    hand.pressSlider(100);
    hand.moveBy(-1);
    EXPECT_FALSE(blink.enabled());
    EXPECT_EQ(shownBubbles(form), kept);
    // One from below 140 shows the steady count again: o = 139 gives bubbles 0 to 12.
    hand.moveBy(-2);
    EXPECT_EQ(shownBubbles(form), 13);
    hand.release(-2);
}

TEST_F(HydrochloricTest, ClosingKeepsTheReadoutsAndOpeningClearsEverything) {
    hand.throwSwitch(true);
    hand.dragTo(50);
    ASSERT_EQ(voltmeter(), "0.5");
    hand.throwSwitch(true);
    EXPECT_EQ(form.sliderX(), 58);
    EXPECT_EQ(voltmeter(), "0.5");
    EXPECT_EQ(ammeter(), "2");

    hand.dragTo(150);
    ASSERT_TRUE(form.timer("Timer1").enabled());
    ASSERT_GT(pointsInPlot(form, QRect(297, 97, 207, 183)), 0);
    hand.throwSwitch(false);
    EXPECT_FALSE(form.switchClosed());
    EXPECT_EQ(form.control("Line1", 16).y2, 16);
    EXPECT_EQ(voltmeter(), "0");
    EXPECT_EQ(ammeter(), "0");
    EXPECT_FALSE(form.timer("Timer1").enabled());
    EXPECT_EQ(shownBubbles(form), 0);
    EXPECT_EQ(pointsInPlot(form, QRect(297, 97, 207, 183)), 0);
    // The apparatus drawn behind the controls comes back with the cleared plot.
    EXPECT_NE(plotted(form, 36, 50), resolve(0x8000000B));
}

TEST_F(HydrochloricTest, PlottedCurveSurvivesRepaints) {
    hand.throwSwitch(true);
    hand.dragTo(100);
    const Colour expected = colours::blue;
    for (int repaint = 0; repaint < 3; ++repaint)
        EXPECT_EQ(shownPixel(form.render(), 398, pixelOf(279 - 0.04 * 100)), expected);
}

struct CopperZincTest : ::testing::Test {
    FakeServices fakes;
    CopperZincWindow form{fakes.services};
    Hand hand{form};
    void SetUp() override { form.load(); }
    std::string ammeter() { return form.control("Label1", 0).caption; }
    std::string voltmeter() { return form.control("Label1", 1).caption; }
};

TEST_F(CopperZincTest, ClosingShowsTheReversibleEmfAndAMoveFromRestPlotsNothing) {
    EXPECT_EQ(ammeter(), "");
    EXPECT_EQ(form.sliderX(), 136);
    hand.throwSwitch(true);
    EXPECT_EQ(form.sliderX(), 156);
    EXPECT_EQ(ammeter(), "0");
    EXPECT_EQ(voltmeter(), "0.999");
    hand.pressSlider(100);
    hand.moveBy(5);
    EXPECT_EQ(voltmeter(), "0.999");
    EXPECT_EQ(ammeter(), "0");
    EXPECT_EQ(pointsInPlot(form, QRect(277, 97, 218, 191)), 0);
    hand.release(5);
    hand.throwSwitch(false);
    EXPECT_EQ(ammeter(), "");
    EXPECT_EQ(voltmeter(), "");
}

// Points of the four arcs of radius 270 at x = o + 386, worked out by hand:
// o <= -48: red at sqrt(270^2 - (o + 179)^2) + 20; -47 .. -1: red at sqrt(270^2 - (o + 234)^2)
// + 60; 1 .. 62: blue at 330 - sqrt(270^2 - (o - 234)^2); from 63: blue at
// 365 - sqrt(270^2 - (o - 179)^2).
TEST_F(CopperZincTest, ReadoutsAndPointsFollowTheFourArcs) {
    struct Case {
        int o;
        const char* volts;
        const char* amperes;
        Colour colour;
        double y;
    };
    const Case cases[] = {
        {-98, "0.019", "-88.2", colours::red, 277.564},
        {-48, "0.519", "-43.2", colours::red, 256.091},
        {-47, "0.529", "-42.3", colours::red, 254.759},
        {-1, "0.989", "-0.9", colours::red, 196.422},
        {1, "1.009", "0.9", colours::blue, 193.578},
        {62, "1.619", "55.8", colours::blue, 121.875},
        {63, "1.629", "56.7", colours::blue, 121.189},
        {98, "1.979", "88.2", colours::blue, 107.436},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.o);
        hand.throwSwitch(true);
        hand.dragTo(static_cast<float>(c.o));
        EXPECT_EQ(voltmeter(), c.volts);
        EXPECT_EQ(ammeter(), c.amperes);
        EXPECT_EQ(plotted(form, c.o + 386, c.y), c.colour);
    }
}

TEST_F(CopperZincTest, FractionalSliderKeepsItsFractionAndRoundsTheOffsetHalfToEven) {
    hand.throwSwitch(true);
    hand.pressSlider(100);
    hand.moveBy(7.4f);
    EXPECT_FLOAT_EQ(form.sliderX(), 163.4f);
    hand.moveBy(6.5f);
    EXPECT_EQ(form.sliderOffset, 7); // CInt(7.4)
    EXPECT_FLOAT_EQ(form.sliderX(), 162.5f);
    hand.moveBy(7.5f);
    EXPECT_EQ(form.sliderOffset, 6); // CInt(6.5): half to even
    hand.moveBy(7.5f);
    EXPECT_EQ(form.sliderOffset, 8); // CInt(7.5)
    EXPECT_EQ(voltmeter(), "1.079");
    EXPECT_EQ(ammeter(), "7.2");
}

TEST(ElectrolysisSwap, OtherSystemReplacesTheWindowWithAFreshOneThatKeepsOnlyItsDragState) {
    FakeServices fakes;
    auto first = std::make_shared<HydrochloricAcidWindow>(fakes.services);
    first->load();
    Hand hand{*first};
    hand.throwSwitch(true);
    hand.dragTo(150);
    ASSERT_TRUE(first->timer("Timer1").enabled());

    click(*first, 464, 28);
    EXPECT_TRUE(first->unloaded());
    EXPECT_FALSE(first->timer("Timer1").enabled());
    ASSERT_EQ(fakes.windows.shown.size(), 1u);
    auto& cell = dynamic_cast<CopperZincWindow&>(*fakes.windows.shown[0]);
    EXPECT_EQ(cell.caption, "铜-锌电池充放电演示   *** Dravenholt ***");
    EXPECT_FALSE(cell.switchClosed());
    EXPECT_EQ(cell.sliderX(), 136);
    EXPECT_EQ(cell.control("Label1", 1).caption, "");

    // The cell window leaves a start value behind; the next cell window finds it.
    Hand cellHand{cell};
    cellHand.throwSwitch(true);
    cellHand.dragTo(20);
    click(cell, 464, 28);
    ASSERT_EQ(fakes.windows.shown.size(), 2u);
    auto& again = dynamic_cast<HydrochloricAcidWindow&>(*fakes.windows.shown[1]);
    EXPECT_EQ(again.control("Label1", 0).caption, "0");
    EXPECT_FALSE(again.timer("Timer1").enabled());
    EXPECT_EQ(shownBubbles(again), 0);
    EXPECT_EQ(pointsInPlot(again, QRect(297, 97, 207, 183)), 0);
    click(again, 464, 28);
    ASSERT_EQ(fakes.windows.shown.size(), 3u);
    auto& cellAgain = dynamic_cast<CopperZincWindow&>(*fakes.windows.shown[2]);
    EXPECT_EQ(cellAgain.sliderX(), 136);
    EXPECT_EQ(cellAgain.state().sliderStartX, 176);
}

} // namespace

// The superscript 3 of "1mol/dm  HCl" stands right of the m: above the caption's letters (which
// reach no higher than the d's ascender), ink lies only past the end of "1mol/dm".
TEST(HydrochloricAcidCaption, TheCubeStandsAfterTheM) {
    forms::testing::FakeServices fakes;
    HydrochloricAcidWindow window{fakes.services};
    window.load();
    const forms::Control& caption = window.control("Label1", 12);
    const QFontMetricsF metrics(forms::toQFont(caption.font));
    const double mEnds = caption.left + metrics.horizontalAdvance(QStringLiteral("1mol/dm"));
    const int ascenderTop =
        forms::pixelOf(caption.top) + static_cast<int>(std::floor(metrics.ascent() - 10));
    const QImage image = window.render();
    const QRgb back = image.pixel(forms::pixelOf(caption.left), forms::pixelOf(caption.top));
    int first = image.width(), last = -1;
    for (int y = 310; y < ascenderTop; ++y)
        for (int x = 56; x < 130; ++x)
            if (image.pixel(x, y) != back) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_GE(last, first); // the superscript shows
    EXPECT_GE(first, mEnds - 0.5);
    EXPECT_LE(last, mEnds + 7); // within the two blanks' gap before "HCl"
}
