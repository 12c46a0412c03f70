// An event whose handler leaves the 16-bit range: the handler ends where it overflowed, what it
// changed before stays and is shown, the event goes on, and the window answers the next events.
#include "forms/form.h"
#include "forms/numeric.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;
using namespace forms::testing;

namespace {

// A hot area that drags a part sideways by whole pixels, a marker that every drag step hides
// first, and a button, the first in tab order.
const ControlSpec dragControls[] = {
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = px(150),
     .top = px(70),
     .width = px(40),
     .height = px(20),
     .caption = "go",
     .tabIndex = 0},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = px(20),
     .top = px(20),
     .width = px(40),
     .height = px(20)},
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .left = px(100),
     .top = px(20),
     .width = px(10),
     .height = px(10)},
    {.kind = ControlKind::Shape,
     .name = "Shape2",
     .left = px(100),
     .top = px(50),
     .width = px(10),
     .height = px(10)},
};
const TimerSpec dragTimers[] = {{"Timer1", 0, 100, true}};

// Overflows the 16-bit range, as CInt of a value past 32767 does.
void overflow() {
    static_cast<void>(cint(40000.0));
}

struct DragForm : Form {
    float downX = 0;
    int ticks = 0;
    std::vector<std::string> log;

    explicit DragForm(Services& s)
        : Form(s, {{.name = "Form1", .width = px(200), .height = px(100)},
                   dragControls,
                   dragTimers,
                   {}}) {
        Control& area = control("Label1");
        area.onMouseDown = [this](const MouseEvent& e) {
            downX = e.x;
            log.push_back("Down");
        };
        // The step in pixels is a 16-bit CInt of the pointer's way in twips: a move far off the
        // screen overflows it after the marker was hidden.
        area.onMouseMove = [this](const MouseEvent& e) {
            if (!(e.button & LeftButton)) return;
            control("Shape2").visible = false;
            control("Shape1").left = 100 + cint((e.x - downX) / 15.0f);
        };
        area.onMouseUp = [this](const MouseEvent&) { log.push_back("Up"); };
        area.onClick = [this] { log.push_back("Click"); };
        timer("Timer1", 0).onTimer = [this] {
            ++ticks;
            overflow();
        };
    }
};

struct HandlerOverflowTest : ::testing::Test {
    FakeServices fakes;
    DragForm form{fakes.services};
    QImage shown;
    void SetUp() override {
        form.load();
        repaintChanges(shown, form);
    }
};

TEST_F(HandlerOverflowTest, AnOverflowingDragStepIsShownAndTheDragGoesOn) {
    form.pointerPress(LeftButton, 0, 30, 30);
    form.pointerMove(LeftButton, 0, 40, 30);
    EXPECT_EQ(form.control("Shape1").left, 110);
    form.control("Shape2").visible = true;
    repaintChanges(shown, form);

    // 40,000 pixels left of the press: the step overflows after the marker was hidden.
    ASSERT_NO_THROW(form.pointerMove(LeftButton, 0, -40000, 30));
    EXPECT_EQ(form.control("Shape1").left, 110);
    EXPECT_FALSE(form.control("Shape2").visible);
    repaintChanges(shown, form);
    EXPECT_TRUE(shown == form.render()) << "the hidden marker is repainted";

    // The area still holds the mouse: moves away from it keep dragging, and the release ends
    // the drag there without a Click.
    EXPECT_EQ(form.heldButtons(), LeftButton);
    form.pointerMove(LeftButton, 0, 150, 80);
    EXPECT_EQ(form.control("Shape1").left, 100 + 120);
    form.pointerRelease(LeftButton, 0, 150, 80);
    EXPECT_EQ(form.heldButtons(), 0);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Down", "Up"}));

    // The next press starts afresh on the area, and a click on it clicks.
    click(form, 30, 30);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Down", "Up", "Down", "Up", "Click"}));
}

TEST_F(HandlerOverflowTest, TheRestOfAnEventFollowsAnOverflowingHandler) {
    // A release whose MouseUp overflows is still followed by its Click.
    form.control("Label1").onMouseUp = [this](const MouseEvent&) {
        form.log.push_back("Up");
        overflow();
    };
    ASSERT_NO_THROW(click(form, 30, 30));
    EXPECT_EQ(form.log, (std::vector<std::string>{"Down", "Up", "Click"}));

    // A timer whose every tick overflows keeps its pace: ten ticks a second, none overdue.
    ASSERT_NO_THROW(advance(form, 1000));
    EXPECT_EQ(form.ticks, 10);
    EXPECT_GT(form.nextDue(), form.now());
}

TEST(HandlerOverflow, AnOverflowingLoadStillGivesTheFirstControlTheFocus) {
    FakeServices fakes;
    DragForm form{fakes.services};
    bool focused = false;
    form.onLoad = overflow;
    form.control("Command1").onGotFocus = [&focused] { focused = true; };
    ASSERT_NO_THROW(form.load());
    EXPECT_TRUE(focused);
    EXPECT_EQ(form.focused(), &form.control("Command1"));
}

} // namespace
