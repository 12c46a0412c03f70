// Opening the self-test from the program menu of 相图: one window at a time, brought to the
// front when open, fresh after it was closed, closed with the program.
#include "phasediagram/phase_diagram_window.h"
#include "phasediagram/selftest/self_test_window.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

namespace phasediagram::selftest {
namespace {

using forms::testing::FakeServices;

struct Opening : ::testing::Test {
    FakeServices fakes;
    PhaseDiagramWindow main{fakes.services};
    void SetUp() override { main.load(); }

    SelfTestWindow& shown(size_t i) {
        return dynamic_cast<SelfTestWindow&>(*fakes.windows.shown.at(i));
    }
};

// Menu entry 0 opens the self-test. The first part starts a test so that a later second open can
// be told apart from a fresh window: the hidden 开始 shows that the same started window came back to
// the front.
TEST_F(Opening, SecondOpenBringsTheOpenWindowToTheFront) {
    main.RunProgramMenu(0);
    ASSERT_EQ(fakes.windows.shown.size(), 1u);
    SelfTestWindow& test = shown(0);
    EXPECT_TRUE(test.control("开始").visible);
    test.control("开始").onClick();
    test.advanceTo(1000);
    // The options show the main window's pointing hand.
    const forms::Control& option = test.control("Label2", 0);
    // The pointer lands 3 pixels inside the option's top-left corner, so the move falls on the
    // option and not on the bare window.
    test.pointerMove(0, 0, option.left + 3, option.top + 3);
    EXPECT_EQ(test.customPointer.image, main.HandPointer().image);
    EXPECT_FALSE(test.customPointer.image.isNull());

    main.RunProgramMenu(0);
    EXPECT_EQ(fakes.windows.shown.size(), 1u);
    ASSERT_EQ(fakes.windows.activated.size(), 1u);
    EXPECT_EQ(fakes.windows.activated[0], &test);
    EXPECT_FALSE(test.control("开始").visible);
}

// The window is unloaded after an item has shown. Reopening must record a second shown window with
// 开始 visible, an empty caption and nextItem 0. The activated list stays empty.
TEST_F(Opening, ClosedWindowOpensAgainFresh) {
    main.RunProgramMenu(0);
    SelfTestWindow& first = shown(0);
    first.control("开始").onClick();
    first.advanceTo(5000);
    ASSERT_NE(first.control("题").caption, "");
    first.unload();

    main.RunProgramMenu(0);
    ASSERT_EQ(fakes.windows.shown.size(), 2u);
    SelfTestWindow& second = shown(1);
    EXPECT_NE(&second, &first);
    EXPECT_TRUE(second.control("开始").visible);
    EXPECT_EQ(second.control("题").caption, "");
    EXPECT_EQ(second.nextItem, 0);
    EXPECT_TRUE(fakes.windows.activated.empty());
}

// Menu entry 5 ends the program. It must also unload a self-test window that is still open.
TEST_F(Opening, ExitClosesTheSelfTestWithTheProgram) {
    main.RunProgramMenu(0);
    main.RunProgramMenu(5);
    EXPECT_TRUE(shown(0).unloaded());
    EXPECT_TRUE(main.unloaded());
}

TEST_F(Opening, ExitWithoutASelfTestOnlyEndsTheProgram) {
    main.RunProgramMenu(5);
    EXPECT_TRUE(fakes.windows.shown.empty());
    EXPECT_TRUE(main.unloaded());
}

} // namespace
} // namespace phasediagram::selftest
