// 极化 driven as a user would: the switch closed, the reference electrode placed with its
// buttons and the slider dragged; readouts and points checked against values worked out by hand
// from the polarization formulas.
#include "demos/polarization/polarization_window.h"
#include "demos/polarization/window_description.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <string>

using namespace forms;
using namespace forms::testing;
using polarization::PolarizationWindow;

namespace {

Colour plotted(const Form& form, double x, double y) {
    const QRgb p = form.surface().persistent().pixel(pixelOf(x), pixelOf(y));
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

int pointsInPlot(const Form& form) {
    int count = 0;
    for (int y = 89; y <= 279; ++y)
        for (int x = 325; x <= 566; ++x)
            if (plotted(form, x, y) != colours::white) ++count;
    return count;
}

struct PolarizationTest : ::testing::Test {
    FakeServices fakes;
    PolarizationWindow form{fakes.services};
    void SetUp() override { form.load(); }

    void throwSwitch(bool close) {
        form.pointerPress(LeftButton, 0, 188, 26);
        form.pointerMove(LeftButton, 0, 188, close ? 34.0f : 20.0f);
        form.pointerRelease(LeftButton, 0, 188, close ? 34.0f : 20.0f);
    }
    void place(int index) {
        if (index == polarization::positiveElectrode)
            click(form, 500, 68);
        else
            click(form, 404, 68);
    }
    // Moves the held slider so that it stands at x (it starts the drag at rest, 156).
    void moveSliderTo(float x) { form.pointerMove(LeftButton, 0, 100 + (x - 156), 80); }
    void pressSlider() { form.pointerPress(LeftButton, 0, 100, 80); }
    void release() { form.pointerRelease(LeftButton, 0, 100, 80); }
    std::string ammeter() { return form.control("Label1", 0).caption; }
    std::string potentiometer() { return form.control("Label1", 1).caption; }
};

TEST_F(PolarizationTest, ButtonsDoNothingWhileTheSwitchIsOpen) {
    place(polarization::negativeElectrode);
    EXPECT_FALSE(form.referenceShown());
    EXPECT_FALSE(form.control("Label1", 1).visible);
    EXPECT_EQ(ammeter(), "");
}

TEST_F(PolarizationTest, PlacingTheReferenceShowsItsDrawingAndStartValues) {
    struct Case {
        int button;
        float wireX, capillaryX, tipX2;
        const char* potential;
    };
    const Case cases[] = {{polarization::negativeElectrode, 76, 88, 90, "-0.5"},
                          {polarization::positiveElectrode, 202, 192, 189, "0.6"}};
    throwSwitch(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        pressSlider();
        moveSliderTo(200);
        release();
        place(c.button);
        EXPECT_TRUE(form.control("Line2", 7).visible);
        EXPECT_TRUE(form.control("Label1", 23).visible);
        EXPECT_EQ(form.referenceX(), c.wireX);
        EXPECT_EQ(form.control("Line2", 7).x1, c.capillaryX);
        EXPECT_EQ(form.control("Line2", 6).x2, c.tipX2);
        EXPECT_EQ(form.sliderX(), 156);
        EXPECT_EQ(ammeter(), "0");
        EXPECT_EQ(potentiometer(), c.potential);
        // The first move writes 0 to the ammeter, keeps the potential and plots nothing.
        const int before = pointsInPlot(form);
        pressSlider();
        moveSliderTo(180);
        EXPECT_EQ(ammeter(), "0");
        EXPECT_EQ(potentiometer(), c.potential);
        EXPECT_EQ(pointsInPlot(form), before);
        release();
    }
}

// The slider is held at x1, so o = x1 - 156. Negative electrode: potential -0.5 - 0.006 o;
// o > 0: u = CInt(-(x1 - 156) / 1.3), blue at (u + 400, 218 - Sqr(|153^2 - (u + 150)^2|));
// o < 0: u = CInt(-(x1 - 156) / 2.8), red at (u + 400, Sqr(|165^2 - (u - 165)^2|) + 168).
// Positive electrode: potential 0.6 + 0.004 o; o > 0: u = CInt((x1 - 156) / 1.1), red at
// (u + 496, 232 - Sqr(|153^2 - (u - 146)^2|)); o < 0: u = CInt((x1 - 156) / 2.5), blue at
// (u + 496, Sqr(|152^2 - (u - 156)^2|) + 149).
TEST_F(PolarizationTest, ReadoutsAndPointsOfTheFourCurves) {
    struct Case {
        int button;
        float x1;
        const char* amperes;
        const char* potential;
        double x, y;
        Colour colour;
    };
    const Case cases[] = {
        {polarization::negativeElectrode, 200, "39.6", "-0.764", 366, 118.235, colours::blue},
        {polarization::negativeElectrode, 100, "-50.4", "-0.164", 420, 246.740, colours::red},
        {polarization::positiveElectrode, 200, "39.6", "0.776", 536, 121.669, colours::red},
        // Past the end of its arc the curve turns back: u = -39.
        {polarization::positiveElectrode, 58, "-88.2", "0.208", 457, 271.152, colours::blue},
    };
    throwSwitch(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x1);
        place(c.button);
        pressSlider();
        moveSliderTo(c.x1);
        moveSliderTo(c.x1);
        release();
        EXPECT_EQ(ammeter(), c.amperes);
        EXPECT_EQ(potentiometer(), c.potential);
        EXPECT_EQ(plotted(form, c.x, c.y), c.colour);
    }
}

TEST_F(PolarizationTest, AtTheNegativeElectrodeUZeroPlotsOnTheEquilibriumLine) {
    throwSwitch(true);
    place(polarization::negativeElectrode);
    // From o = 4 (electrolysis) and from o = -6 (cell) to x1 = 156.5, where u rounds to 0.
    pressSlider();
    moveSliderTo(160);
    moveSliderTo(156.5f);
    EXPECT_EQ(plotted(form, 400, 187.850), colours::blue);
    moveSliderTo(150);
    moveSliderTo(156.5f);
    EXPECT_EQ(plotted(form, 400, 168), colours::red);
    release();
}

TEST_F(PolarizationTest, OpeningEmptiesTheReadoutsAndPlotButKeepsTheReference) {
    throwSwitch(true);
    place(polarization::positiveElectrode);
    pressSlider();
    moveSliderTo(190);
    moveSliderTo(200);
    release();
    ASSERT_GT(pointsInPlot(form), 0);
    throwSwitch(false);
    EXPECT_EQ(ammeter(), "");
    EXPECT_EQ(potentiometer(), "");
    EXPECT_EQ(pointsInPlot(form), 0);
    EXPECT_TRUE(form.referenceShown());
    EXPECT_EQ(form.referenceX(), polarization::atPositive);
    // With the switch open a drag moves the slider only: 46 px left from 200, where the last
    // drag left it.
    pressSlider();
    moveSliderTo(120);
    moveSliderTo(110);
    release();
    EXPECT_EQ(form.sliderX(), 154);
    EXPECT_EQ(ammeter(), "");
    EXPECT_EQ(pointsInPlot(form), 0);
}

} // namespace
