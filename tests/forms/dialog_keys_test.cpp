#include "forms/form.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;
using namespace forms::testing;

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
