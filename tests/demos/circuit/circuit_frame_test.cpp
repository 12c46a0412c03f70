// The drag protocol every circuit window shares, checked on each of the three windows: the
// knife switch, the slider's clamp and start value, the lag-free start values stored on release
// and the hand pointer over the hot areas.
#include "demos/electrolysis/electrolysis_window.h"
#include "demos/polarization/polarization_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace forms;
using namespace forms::testing;
using circuit::CircuitForm;

namespace {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<CircuitForm>(Services&)> make;
    QPointF switchPoint;  // inside the switch's hot area
    QPointF captionPoint; // inside a caption label
    float low, high;
    float firstDragBy10; // where a first drag of 10 px right puts the slider
};

const WindowCase windows[] = {
    {"hydrochloric acid",
     [](Services& s) { return std::make_unique<electrolysis::HydrochloricAcidWindow>(s); },
     {190, 20},
     {305, 105},
     58,
     262,
     68},
    {"copper-zinc cell",
     [](Services& s) { return std::make_unique<electrolysis::CopperZincWindow>(s); },
     {190, 20},
     {285, 105},
     58,
     254,
     58},
    {"polarization",
     [](Services& s) { return std::make_unique<polarization::PolarizationWindow>(s); },
     {188, 26},
     {333, 97},
     58,
     230,
     58},
};

struct CircuitFrameTest : ::testing::TestWithParam<WindowCase> {
    FakeServices fakes;
    std::unique_ptr<CircuitForm> form = GetParam().make(fakes.services);
    void SetUp() override { form->load(); }

    void pressSwitch() {
        form->pointerPress(LeftButton, 0, GetParam().switchPoint.x(), GetParam().switchPoint.y());
    }
    void moveSwitchBy(float dy) {
        form->pointerMove(LeftButton, 0, GetParam().switchPoint.x(),
                          GetParam().switchPoint.y() + dy);
    }
    void releaseSwitch() {
        form->pointerRelease(LeftButton, 0, GetParam().switchPoint.x(), GetParam().switchPoint.y());
    }
    void dragSliderBy(float dx) {
        form->pointerPress(LeftButton, 0, 100, 80);
        form->pointerMove(LeftButton, 0, 100 + dx, 80);
        form->pointerRelease(LeftButton, 0, 100 + dx, 80);
    }
};

TEST_P(CircuitFrameTest, SwitchFollowsThePointerHeightOnEveryMove) {
    pressSwitch();
    moveSwitchBy(6);
    EXPECT_TRUE(form->switchClosed());
    EXPECT_EQ(form->sliderX(), form->rheostat().rest);
    EXPECT_EQ(form->control("Line1", 20).x1, form->rheostat().rest);
    // Back at the press height the same drag opens it again.
    moveSwitchBy(0);
    EXPECT_FALSE(form->switchClosed());
    EXPECT_EQ(form->control("Line1", 16).x2, 196);
    EXPECT_EQ(form->control("Line1", 16).y2, 16);
    moveSwitchBy(1);
    EXPECT_TRUE(form->switchClosed());
    releaseSwitch();
    EXPECT_TRUE(form->switchClosed());
}

TEST_P(CircuitFrameTest, SliderStopsAtBothEnds) {
    pressSwitch();
    moveSwitchBy(6);
    releaseSwitch();
    form->pointerPress(LeftButton, 0, 100, 80);
    form->pointerMove(LeftButton, 0, 100 - 400, 80);
    EXPECT_EQ(form->sliderX(), GetParam().low);
    EXPECT_EQ(form->control("Line1", 13).x2, GetParam().low);
    form->pointerMove(LeftButton, 0, 100 + 400, 80);
    EXPECT_EQ(form->sliderX(), GetParam().high);
    EXPECT_EQ(form->control("Line1", 20).x1, GetParam().high);
    form->pointerRelease(LeftButton, 0, 100 + 400, 80);
    EXPECT_EQ(form->state().sliderStartX, GetParam().high);
}

TEST_P(CircuitFrameTest, FirstDragStartsFromRestOrFromZeroBeforeAnyRelease) {
    const std::string ammeter = form->control("Label1", 0).caption;
    const std::string voltmeter = form->control("Label1", 1).caption;
    // A slider away from rest starts from the stored start value, 0 before any release.
    dragSliderBy(10);
    EXPECT_EQ(form->sliderX(), GetParam().firstDragBy10);
    // With the switch open the drag writes nothing.
    EXPECT_EQ(form->control("Label1", 0).caption, ammeter);
    EXPECT_EQ(form->control("Label1", 1).caption, voltmeter);
    dragSliderBy(70);
    EXPECT_EQ(form->sliderX(), GetParam().firstDragBy10 + 70);
}

TEST_P(CircuitFrameTest, ReleaseOnACaptionStoresTheSliderAsTheNextStart) {
    const Single designX = form->sliderX();
    click(*form, GetParam().captionPoint.x(), GetParam().captionPoint.y());
    EXPECT_EQ(form->state().sliderStartX, designX);
    dragSliderBy(10);
    EXPECT_EQ(form->sliderX(), designX + 10);
}

TEST_P(CircuitFrameTest, HandShowsOverHotAreasUntilThePointerReachesTheBareWindow) {
    form->pointerMove(0, 0, GetParam().switchPoint.x(), GetParam().switchPoint.y());
    EXPECT_EQ(form->pointer, Pointer::Custom);
    EXPECT_EQ(form->customPointer.image.size(), QSize(32, 32));
    form->pointerMove(0, 0, GetParam().captionPoint.x(), GetParam().captionPoint.y());
    EXPECT_EQ(form->pointer, Pointer::Custom);
    form->pointerMove(0, 0, 5, 5);
    EXPECT_EQ(form->pointer, Pointer::Default);
    form->pointerMove(0, 0, 100, 80);
    EXPECT_EQ(form->pointer, Pointer::Custom);
}

INSTANTIATE_TEST_SUITE_P(Windows, CircuitFrameTest, ::testing::ValuesIn(windows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ' || c == '-') c = '_';
                             return name;
                         });

} // namespace
