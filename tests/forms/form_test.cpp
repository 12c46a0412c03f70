#include "forms/form.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;
using namespace forms::testing;

namespace {

const ControlSpec testControls[] = {
    {.kind = ControlKind::Label,
     .name = "Hot",
     .left = px(10),
     .top = px(10),
     .width = px(20),
     .height = px(20),
     .caption = "",
     .transparent = true},
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .index = 2,
     .left = px(100),
     .top = px(0),
     .width = px(60),
     .height = px(20),
     .caption = "b",
     .tabIndex = 1},
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .index = 1,
     .left = px(100),
     .top = px(30),
     .width = px(60),
     .height = px(20),
     .caption = "a",
     .tabIndex = 0},
    {.kind = ControlKind::PictureBox,
     .name = "Front",
     .left = px(0),
     .top = px(50),
     .width = px(40),
     .height = px(40),
     .backColour = rgb(0, 255, 0)},
    {.kind = ControlKind::Shape,
     .name = "Back",
     .left = px(0),
     .top = px(50),
     .width = px(60),
     .height = px(60),
     .backColour = colours::red},
    {.kind = ControlKind::Label,
     .name = "Off",
     .left = px(60),
     .top = px(60),
     .width = px(20),
     .height = px(20),
     .enabled = false},
};
const TimerSpec testTimers[] = {{"Timer1", 0, 100, false}, {"Timer1", 1, 50, false}};
const MenuSpec testMenus[] = {
    {.name = "mnuTop",
     .caption = "top",
     .visible = false,
     .children = {{.name = "mnuA", .index = 1, .caption = "A"},
                  {.name = "mnuA", .index = 2, .caption = "-"},
                  {.name = "mnuQuit", .caption = "Q", .shortcut = "Ctrl+Q"}}}};

struct TestForm : Form {
    std::vector<std::string> log;
    explicit TestForm(Services& s)
        : Form(
              s,
              {{.name = "Form1", .width = px(200), .height = px(150), .backColour = colours::white},
               testControls,
               testTimers,
               testMenus}) {
        const auto record = [this](std::string what) {
            return [this, what](const MouseEvent& e) {
                log.push_back(what + " " + std::to_string(e.button) + " " +
                              std::to_string(static_cast<int>(e.x)) + "," +
                              std::to_string(static_cast<int>(e.y)));
            };
        };
        onMouseDown = record("Down");
        onMouseMove = record("Move");
        onMouseUp = record("Up");
        onClick = [this] { log.push_back("Click"); };
        onDblClick = [this] { log.push_back("DblClick"); };
        control("Hot").onMouseDown = record("HotDown");
        control("Hot").onMouseMove = record("HotMove");
        control("Hot").onMouseUp = record("HotUp");
        for (int i : {1, 2})
            control("Option1", i).onClick = [this, i] {
                log.push_back("Option" + std::to_string(i));
            };
        for (int i : {0, 1})
            timer("Timer1", i).onTimer = [this, i] {
                log.push_back("Tick" + std::to_string(i) + "@" + std::to_string(now()));
            };
        menu("mnuA", 1).onClick = [this] { log.push_back("A"); };
        menu("mnuQuit").onClick = [this] { log.push_back("Quit"); };
    }
};

struct FormTest : ::testing::Test {
    FakeServices fakes;
    TestForm form{fakes.services};
};

} // namespace

TEST_F(FormTest, DoubleClickRaisesDownUpClickDblClickUp) {
    doubleClick(form, 150, 120);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Down 1 150,120", "Up 1 150,120", "Click",
                                                  "DblClick", "Up 1 150,120"}));
}

TEST_F(FormTest, LabelKeepsThePointerUntilReleaseAndReportsTwips) {
    form.pointerPress(LeftButton, 0, 12, 13);
    form.pointerMove(LeftButton, 0, 150, 140);
    form.pointerRelease(LeftButton, 0, 150, 140);
    form.pointerMove(0, 0, 150, 140);
    EXPECT_EQ(form.log, (std::vector<std::string>{"HotDown 1 30,45", "HotMove 1 2100,1950",
                                                  "HotUp 1 2100,1950", "Move 0 150,140"}));
}

TEST_F(FormTest, MovesCarryHeldButtonsAsBits) {
    form.pointerPress(LeftButton, 0, 150, 140);
    form.pointerPress(RightButton, 0, 150, 140);
    form.pointerMove(LeftButton | RightButton, 0, 151, 140);
    EXPECT_EQ(form.log.back(), "Move 3 151,140");
}

TEST_F(FormTest, DisabledControlsLeaveTheMouseToTheWindow) {
    form.pointerPress(LeftButton, 0, 65, 65);
    EXPECT_EQ(form.log.back(), "Down 1 65,65");
}

TEST_F(FormTest, FirstOptionInTabOrderIsSelectedAtLoadAndClicksOnce) {
    form.load();
    EXPECT_TRUE(form.control("Option1", 1).value);
    EXPECT_FALSE(form.control("Option1", 2).value);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Option1"}));
    click(form, 110, 35); // the selected one again: no second Click
    click(form, 110, 5);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Option1", "Option2"}));
    EXPECT_FALSE(form.control("Option1", 1).value);
}

TEST_F(FormTest, TimersTickOnTheVirtualClockAndEnablingAgainDoesNotRestart) {
    Timer& slow = form.timer("Timer1", 0);
    slow.setEnabled(true);
    advance(form, 250);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Tick0@100", "Tick0@200"}));
    slow.setEnabled(true); // already enabled: the interval runs on
    advance(form, 50);
    EXPECT_EQ(form.log.back(), "Tick0@300");
    slow.setEnabled(false);
    advance(form, 20);
    slow.setEnabled(true); // from disabled: a fresh interval
    advance(form, 100);
    EXPECT_EQ(form.log.back(), "Tick0@420");
}

TEST_F(FormTest, PopupMenuRunsTheChosenItemAndShortcutsWork) {
    fakes.popupMenu.script.push_back(FakePopupMenu::pick("mnuA", 1));
    fakes.popupMenu.script.push_back(nullptr);
    form.pointerMove(0, 0, 77, 66);
    form.popupMenu(form.menu("mnuTop"));
    form.popupMenu(form.menu("mnuTop"));
    ASSERT_EQ(fakes.popupMenu.shown.size(), 2u);
    EXPECT_EQ(fakes.popupMenu.shown[0].at, QPoint(77, 66));
    EXPECT_TRUE(form.shortcut("Ctrl+Q"));
    EXPECT_FALSE(form.shortcut("Ctrl+W"));
    EXPECT_EQ(form.log, (std::vector<std::string>{"Move 0 77,66", "A", "Quit"}));
}

TEST_F(FormTest, WindowedControlsLieInFrontOfLightweightOnes) {
    const QImage shown = form.render();
    EXPECT_EQ(shownPixel(shown, 20, 70), rgb(0, 255, 0)); // picture box over the shape
    EXPECT_EQ(shownPixel(shown, 50, 100), colours::red);
    // Drawing on the screen layer lies above the shape but below the picture box.
    form.surface().box(0, 50, 59, 109, colours::blue, true);
    const QImage drawn = form.render();
    EXPECT_EQ(shownPixel(drawn, 50, 100), colours::blue);
    EXPECT_EQ(shownPixel(drawn, 20, 70), rgb(0, 255, 0));
}

TEST_F(FormTest, ClickOnTheSelectedOptionRaisesReselectNotClick) {
    form.control("Option1", 1).onReselect = [this] { form.log.push_back("Reselect1"); };
    form.load(); // selects Option1(1), first in tab order
    form.log.clear();
    click(form, 120, 40); // Option1(1), already selected
    click(form, 120, 10); // Option1(2), newly selected: its Click only
    click(form, 120, 10); // Option1(2) again: it has no reselect handler
    click(form, 120, 40); // Option1(1), newly selected again
    EXPECT_EQ(form.log, (std::vector<std::string>{"Reselect1", "Option2", "Option1"}));
}

TEST_F(FormTest, ReleasePointerForgetsAPressWhoseReleaseAModalMomentTook) {
    form.pointerPress(LeftButton, 0, 12, 13);
    form.releasePointer();
    form.pointerMove(0, 0, 150, 140);
    form.pointerRelease(LeftButton, 0, 150, 140); // the release the menu took arrives late
    EXPECT_EQ(form.log, (std::vector<std::string>{"HotDown 1 30,45", "Move 0 150,140"}));
}
