// The keyboard on standard controls: tab order, buttons, option groups, access keys, focus mark,
// and the default and cancel buttons of a dialog.
#include "forms/form.h"
#include "forms/keyboard.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;
using namespace forms::testing;

namespace {

ControlSpec option(int index, int top, int tabIndex, bool enabled = true) {
    return {.kind = ControlKind::OptionButton,
            .name = "Option1",
            .index = index,
            .left = px(10),
            .top = px(top),
            .width = px(80),
            .height = px(20),
            .caption = "option " + std::to_string(index),
            .enabled = enabled,
            .backColour = 0x00FFFFFF,
            .tabIndex = tabIndex};
}

// Tab order: Option1(2), Option1(0), Option1(1) (disabled), Start, Hidden (hidden), Stop.
const ControlSpec keyControls[] = {
    option(0, 30, 1),
    option(1, 50, 2, false),
    option(2, 10, 0),
    {.kind = ControlKind::CommandButton,
     .name = "Start",
     .left = px(100),
     .top = px(10),
     .width = px(80),
     .height = px(25),
     .caption = "&Start",
     .tabIndex = 3},
    {.kind = ControlKind::CommandButton,
     .name = "Hidden",
     .left = px(100),
     .top = px(40),
     .width = px(80),
     .height = px(25),
     .caption = "&Hidden",
     .visible = false,
     .tabIndex = 4},
    {.kind = ControlKind::CommandButton,
     .name = "Stop",
     .left = px(100),
     .top = px(70),
     .width = px(80),
     .height = px(25),
     .caption = "S&top && go",
     .tabIndex = 5},
    {.kind = ControlKind::Label, .name = "Label1", .caption = "&Label", .tabIndex = 6},
};

struct KeyForm : Form {
    std::vector<std::string> log;
    explicit KeyForm(Services& s)
        : Form(s, {{.name = "Form1", .width = px(200), .height = px(120)}, keyControls, {}, {}}) {
        for (const char* name : {"Start", "Hidden", "Stop"})
            control(name).onClick = [this, name] { log.push_back(name); };
        for (int i : {0, 1, 2})
            control("Option1", i).onClick = [this, i] {
                log.push_back("Option" + std::to_string(i));
            };
    }
    std::string focusedName() const {
        if (!focused()) return "none";
        return focused()->name + (focused()->index >= 0 ? std::to_string(focused()->index) : "");
    }
};

struct KeyboardTest : ::testing::Test {
    FakeServices fakes;
    KeyForm form{fakes.services};
    void SetUp() override {
        form.load(); // Option1(2) takes the focus and is selected
        form.log.clear();
    }
    bool key(Key k, int shift = 0, char32_t character = 0) {
        return form.keyPress({k, shift, character});
    }
};

} // namespace

TEST_F(KeyboardTest, TabFollowsTheTabOrderSkippingHiddenAndDisabledControls) {
    std::vector<std::string> forward;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(key(Key::Tab));
        forward.push_back(form.focusedName());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"Option10", "Start", "Stop", "Option12"}));
    std::vector<std::string> backward;
    for (int i = 0; i < 2; ++i) {
        key(Key::Tab, ShiftKey);
        backward.push_back(form.focusedName());
    }
    EXPECT_EQ(backward, (std::vector<std::string>{"Stop", "Start"}));
    // Tabbing onto an option selects it, as focus always does.
    EXPECT_EQ(form.log, (std::vector<std::string>{"Option0", "Option2"}));
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButtonOnly) {
    EXPECT_FALSE(key(Key::Space)); // an option has the focus
    form.setFocus(form.control("Start"));
    EXPECT_TRUE(key(Key::Space));
    EXPECT_TRUE(key(Key::Enter));
    form.control("Start").enabled = false; // a disabled button answers no key
    EXPECT_FALSE(key(Key::Space));
    EXPECT_EQ(form.log, (std::vector<std::string>{"Start", "Start"}));
}

TEST_F(KeyboardTest, ArrowsMoveTheChoiceWithinTheOptionGroup) {
    struct Step {
        Key key;
        std::string focused;
    };
    // Option1(1) is disabled, so the group is Option1(2), Option1(0), and wraps round.
    const Step steps[] = {{Key::Down, "Option10"},
                          {Key::Right, "Option12"},
                          {Key::Up, "Option10"},
                          {Key::Left, "Option12"}};
    for (const Step& step : steps) {
        EXPECT_TRUE(key(step.key));
        EXPECT_EQ(form.focusedName(), step.focused);
        EXPECT_TRUE(form.focused()->value);
    }
    EXPECT_EQ(form.log, (std::vector<std::string>{"Option0", "Option2", "Option0", "Option2"}));
    form.setFocus(form.control("Start"));
    EXPECT_FALSE(key(Key::Down)); // arrows on a button do nothing
}

TEST_F(KeyboardTest, AltAndAnAccessKeyPressItsButton) {
    EXPECT_EQ(accessKey("&Start"), U'S');
    EXPECT_EQ(accessKey("S&top && go"), U'T');
    EXPECT_EQ(accessKey("a && b"), 0u);
    EXPECT_EQ(accessKey("plain"), 0u);

    EXPECT_TRUE(key(Key::Character, AltKey, U't'));
    EXPECT_EQ(form.focusedName(), "Stop");
    EXPECT_FALSE(key(Key::Character, 0, U'S'));      // without Alt it is no access key
    EXPECT_FALSE(key(Key::Character, AltKey, U'H')); // the hidden button answers nothing
    EXPECT_FALSE(key(Key::Character, AltKey, U'L')); // a label is no button
    EXPECT_EQ(form.log, (std::vector<std::string>{"Stop"}));
}

// The context-menu key, with or without modifiers, and Shift+F10 ask for the window's pop-up
// menu; a window without one leaves them alone.
TEST_F(KeyboardTest, TheMenuKeysRunTheWindowsContextMenuHandler) {
    struct Case {
        KeyStroke stroke;
        bool opens;
    };
    const Case cases[] = {{{Key::Menu}, true},
                          {{Key::Menu, ShiftKey}, true},
                          {{Key::F10, ShiftKey}, true},
                          {{Key::F10}, false},
                          {{Key::F10, CtrlKey}, false}};
    for (const Case& c : cases) {
        EXPECT_FALSE(form.keyPress(c.stroke)); // no handler yet
        int opened = 0;
        form.onContextMenu = [&] { ++opened; };
        EXPECT_EQ(form.keyPress(c.stroke), c.opens);
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        form.onContextMenu = nullptr;
    }
    EXPECT_EQ(form.focusedName(), "Option12"); // the focus stays where it was
}

TEST_F(KeyboardTest, TheFocusMarkShowsOnceTheKeyboardIsUsed) {
    form.setFocus(form.control("Start"));
    const QImage before = form.render();
    key(Key::Tab);
    key(Key::Tab, ShiftKey); // back on Start, now with the mark
    const QImage after = form.render();
    // The mark is a dotted frame inside the button's edge; the caption is unchanged.
    int marked = 0;
    for (int x = 103; x < 177; ++x)
        if (before.pixel(x, 13) != after.pixel(x, 13)) ++marked;
    EXPECT_GT(marked, 20);
    EXPECT_EQ(before.copy(0, 0, 100, 120), after.copy(0, 0, 100, 120)); // options unmarked
}

namespace {

struct DialogKeysTest : ::testing::Test {
    ControlSpec rows[3] = {
        {.kind = ControlKind::CommandButton, .name = "Plain", .width = px(40), .height = px(20)},
        {.kind = ControlKind::CommandButton,
         .name = "Ok",
         .top = px(30),
         .width = px(40),
         .height = px(20),
         .defaultButton = true},
        {.kind = ControlKind::CommandButton,
         .name = "Cancel",
         .top = px(60),
         .width = px(40),
         .height = px(20),
         .cancelButton = true},
    };
    FakeServices fakes;
    Form form{fakes.services, {.form = {.width = px(100), .height = px(100)}, .controls = rows}};
    std::vector<std::string> clicked;

    void SetUp() override {
        for (const char* name : {"Plain", "Ok", "Cancel"})
            form.control(name).onClick = [this, name] { clicked.push_back(name); };
    }
};

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    EXPECT_TRUE(form.shortcut("Return"));
    EXPECT_TRUE(form.shortcut("Enter"));
    EXPECT_TRUE(form.shortcut("Esc"));
    EXPECT_FALSE(form.shortcut("Space"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Ok", "Ok", "Cancel"}));
}

TEST_F(DialogKeysTest, HiddenOrDisabledButtonsDoNotAnswer) {
    form.control("Ok").enabled = false;
    form.control("Cancel").visible = false;
    EXPECT_FALSE(form.shortcut("Return"));
    EXPECT_FALSE(form.shortcut("Esc"));
    EXPECT_TRUE(clicked.empty());
}

} // namespace
