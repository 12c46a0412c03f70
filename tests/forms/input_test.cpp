// The mouse, timer and modal-moment rules a user meets on every window.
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

// A button over a picture box (both windowed; the button, earlier, lies in front), a label under
// both (lightweight), and the bare window around them.
const ControlSpec stackControls[] = {
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = px(20),
     .top = px(20),
     .width = px(40),
     .height = px(20),
     .caption = "go",
     .tabIndex = 0},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .left = px(10),
     .top = px(10),
     .width = px(80),
     .height = px(40),
     .tabIndex = 1},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = px(0),
     .top = px(0),
     .width = px(100),
     .height = px(60)},
};
const TimerSpec stackTimers[] = {{"Timer1", 0, 100, false}};
const MenuSpec stackMenus[] = {
    {.name = "mnuTop",
     .visible = false,
     .children = {{.name = "mnuOn", .caption = "on"},
                  {.name = "mnuOff", .caption = "off", .enabled = false, .shortcut = "Ctrl+O"},
                  {.name = "mnuSub",
                   .caption = "sub",
                   .enabled = false,
                   .children = {{.name = "mnuInside", .caption = "in", .shortcut = "Ctrl+I"}}}}}};

struct InputForm : Form {
    std::vector<std::string> log;
    explicit InputForm(Services& s)
        : Form(s, {{.name = "Form1", .width = px(200), .height = px(150)},
                   stackControls,
                   stackTimers,
                   stackMenus}) {
        const auto record = [this](std::string what) {
            return [this, what](const MouseEvent& e) {
                log.push_back(what + std::to_string(e.button));
            };
        };
        onMouseDown = record("FormDown");
        onMouseMove = record("FormMove");
        onMouseUp = record("FormUp");
        for (const char* name : {"Command1", "Picture1", "Label1"}) {
            control(name).onMouseDown = record(std::string(name) + "Down");
            control(name).onMouseMove = record(std::string(name) + "Move");
            control(name).onClick = [this, name] { log.push_back(std::string(name) + "Click"); };
        }
        menu("mnuOn").onClick = [this] { log.push_back("On"); };
        menu("mnuOff").onClick = [this] { log.push_back("Off"); };
        menu("mnuInside").onClick = [this] { log.push_back("Inside"); };
        timer("Timer1", 0).onTimer = [this] { log.push_back("Tick@" + std::to_string(now())); };
    }
};

struct InputTest : ::testing::Test {
    FakeServices fakes;
    InputForm form{fakes.services};
};

} // namespace

TEST_F(InputTest, ButtonClicksOnlyOnALeftPressAndReleaseOnIt) {
    struct Case {
        const char* what;
        int button;
        QPoint press, release;
        bool clicks;
    };
    const Case cases[] = {
        {"left on the button", LeftButton, {30, 30}, {35, 32}, true},
        {"right on the button", RightButton, {30, 30}, {30, 30}, false},
        {"middle on the button", MiddleButton, {30, 30}, {30, 30}, false},
        {"released off the button", LeftButton, {30, 30}, {150, 100}, false},
        {"pressed off the button", LeftButton, {150, 100}, {30, 30}, false},
    };
    for (const Case& c : cases) {
        form.log.clear();
        form.pointerPress(c.button, 0, c.press.x(), c.press.y());
        form.pointerRelease(c.button, 0, c.release.x(), c.release.y());
        const bool clicked = std::ranges::find(form.log, "Command1Click") != form.log.end();
        EXPECT_EQ(clicked, c.clicks) << c.what;
    }
}

TEST_F(InputTest, AReleaseWithoutItsPressDoesNothing) {
    form.pointerRelease(LeftButton, 0, 30, 30);
    form.pointerPress(RightButton, 0, 150, 100);
    form.pointerRelease(LeftButton, 0, 150, 100); // another button than the one held
    EXPECT_EQ(form.log, (std::vector<std::string>{"FormDown2"}));
    EXPECT_EQ(form.heldButtons(), RightButton);
}

TEST_F(InputTest, WithinAStackTheControlInFrontIsHitFirst) {
    const struct {
        QPoint at;
        const char* receiver;
    } cases[] = {{{30, 30}, "Command1Down1"}, // button over picture box over label
                 {{15, 15}, "Picture1Down1"}, // picture box over label
                 {{95, 55}, "Label1Down1"},   // the label alone
                 {{150, 100}, "FormDown1"}};  // bare window
    for (const auto& c : cases) {
        form.log.clear();
        click(form, c.at.x(), c.at.y());
        ASSERT_FALSE(form.log.empty());
        EXPECT_EQ(form.log.front(), c.receiver) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(InputTest, PressesFarOutsideTheWindowGoToTheWindowAndKeepItsCapture) {
    form.pointerPress(LeftButton, 0, -5000, 90000);
    form.pointerMove(LeftButton, 0, 30, 30); // over the button, but the window holds the mouse
    form.pointerRelease(LeftButton, 0, 30, 30);
    EXPECT_EQ(form.log, (std::vector<std::string>{"FormDown1", "FormMove1", "FormUp1"}));
}

// The pointer shows the shape of what lies under it, and while a button is held that of the
// control or window that has the mouse, wherever the pointer goes.
TEST_F(InputTest, WhileAButtonIsHeldThePointerIsTheOneOfWhatHasTheMouse) {
    QImage hand(16, 16, QImage::Format_ARGB32), cross(8, 8, QImage::Format_ARGB32);
    hand.fill(Qt::black);
    cross.fill(Qt::white);
    form.pointer = Pointer::Custom;
    form.customPointer = {hand, {1, 1}};
    Control& picture = form.control("Picture1");
    picture.pointer = Pointer::Custom;
    picture.customPointer = {cross, {4, 4}};
    const QPoint overPicture(15, 15), bare(150, 100);
    EXPECT_EQ(form.pointerImageAt(overPicture.x(), overPicture.y()), &picture.customPointer);
    EXPECT_EQ(form.pointerImageAt(bare.x(), bare.y()), &form.customPointer);
    form.pointerPress(LeftButton, 0, bare.x(), bare.y());
    form.pointerMove(LeftButton, 0, overPicture.x(), overPicture.y());
    EXPECT_EQ(form.pointerImageAt(overPicture.x(), overPicture.y()), &form.customPointer);
    form.pointerRelease(LeftButton, 0, overPicture.x(), overPicture.y());
    form.pointerPress(LeftButton, 0, overPicture.x(), overPicture.y());
    form.pointerMove(LeftButton, 0, bare.x(), bare.y());
    EXPECT_EQ(form.pointerImageAt(bare.x(), bare.y()), &picture.customPointer);
}

// A menu opened by a press takes that press's release: afterwards the window holds nothing and
// the controls under the pointer get the mouse again.
TEST_F(InputTest, AMenuOpenedByAPressLeavesNoHeldButton) {
    form.onMouseDown = [this](const MouseEvent&) { form.popupMenu(form.menu("mnuTop")); };
    form.pointerPress(LeftButton, 0, 150, 100);
    EXPECT_EQ(form.heldButtons(), 0);
    form.log.clear();
    form.pointerMove(0, 0, 30, 30);
    click(form, 30, 30);
    EXPECT_EQ(form.log,
              (std::vector<std::string>{"Command1Move0", "Command1Down1", "Command1Click"}));
}

TEST_F(InputTest, AButtonStillHeldAfterAMenuKeepsItsCapture) {
    form.onMouseDown = [this](const MouseEvent&) { form.popupMenu(form.menu("mnuTop")); };
    fakes.pointer.buttons = LeftButton; // the user still holds the button when the menu closes
    form.pointerPress(LeftButton, 0, 150, 100);
    form.log.clear();
    form.pointerMove(LeftButton, 0, 30, 30);
    EXPECT_EQ(form.log, (std::vector<std::string>{"FormMove1"}));
    form.pointerMove(0, 0, 30, 30); // the release went elsewhere: the next move shows it
    EXPECT_EQ(form.heldButtons(), 0);
    EXPECT_EQ(form.log.back(), "Command1Move0");
}

TEST_F(InputTest, TheMenuOpensWhereThePointerIsEvenBeforeItMovedOverTheWindow) {
    fakes.pointer.at = QPoint(140, 90);
    form.popupMenu(form.menu("mnuTop"));
    ASSERT_EQ(fakes.popupMenu.shown.size(), 1u);
    EXPECT_EQ(fakes.popupMenu.shown[0].at, QPoint(140, 90));
}

TEST_F(InputTest, ADisabledMenuItemDoesNothing) {
    for (const char* item : {"mnuOff", "mnuInside", "mnuOn"}) {
        fakes.popupMenu.script.push_back(FakePopupMenu::pick(item));
        form.popupMenu(form.menu("mnuTop"));
    }
    EXPECT_FALSE(form.shortcut("Ctrl+O"));
    EXPECT_FALSE(form.shortcut("Ctrl+I"));
    EXPECT_EQ(form.log, (std::vector<std::string>{"On"}));
}

TEST_F(InputTest, LateRealClockTicksDoNotQueueUp) {
    form.timer("Timer1", 0).setEnabled(true);
    form.setNow(0);
    form.runDueTimers(1050); // ten intervals late: one tick
    EXPECT_EQ(form.log, (std::vector<std::string>{"Tick@1050"}));
    EXPECT_EQ(form.nextDue(), 1150); // a full interval after the late tick
    form.runDueTimers(1100);
    EXPECT_EQ(form.log.size(), 1u);
}

TEST_F(InputTest, ANewIntervalRestartsTheCount) {
    Timer& timer = form.timer("Timer1", 0);
    timer.setEnabled(true);
    advance(form, 80);
    timer.setInterval(100); // the same interval, set again: counts afresh from 80
    advance(form, 90);
    EXPECT_TRUE(form.log.empty());
    advance(form, 10);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Tick@180"}));
    timer.setInterval(30);
    advance(form, 60);
    EXPECT_EQ(form.log.back(), "Tick@240");
}

// Timers tick on while a modal moment waits, the timer whose tick opened it included; its own
// tick is never found due again inside it.
TEST_F(InputTest, TicksGoOnInsideAModalMomentOpenedByATick) {
    fakes.messageBox.advanceWhileOpen = 250;
    Timer& timer = form.timer("Timer1", 0);
    int depth = 0;
    timer.onTimer = [&] {
        form.log.push_back("Tick@" + std::to_string(form.now()) + " depth " +
                           std::to_string(depth));
        if (depth++ == 0) fakes.messageBox.show(form, "?", MessageBoxButtons::Ok, "");
        --depth;
    };
    timer.setEnabled(true);
    advance(form, 100);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Tick@100 depth 0", "Tick@200 depth 1",
                                                  "Tick@300 depth 1"}));
    EXPECT_EQ(form.nextDue(), 400);
}

TEST_F(InputTest, TicksGoOnWhileAPopupMenuIsOpen) {
    fakes.popupMenu.advanceWhileOpen = 350;
    form.timer("Timer1", 0).setEnabled(true);
    form.popupMenu(form.menu("mnuTop"));
    EXPECT_EQ(form.log, (std::vector<std::string>{"Tick@100", "Tick@200", "Tick@300"}));
}
