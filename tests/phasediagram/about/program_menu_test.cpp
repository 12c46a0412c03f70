#include "phasediagram/about/about_window.h"
#include "phasediagram/instructions/instructions_window.h"
#include "tests/phasediagram/window_fixture.h"

using namespace phasediagram;
using namespace phasediagram::testing;

namespace {

struct ProgramMenuTest : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        endTitle();
    }
    template <typename Window> int countShown() const {
        int n = 0;
        for (const auto& form : fakes.windows.shown)
            n += dynamic_cast<Window*>(form.get()) != nullptr;
        return n;
    }
};

TEST_F(ProgramMenuTest, InstructionsAndAboutOpenModelessOnceEach) {
    choose("mnu", 2);
    choose("mnu", 3);
    ASSERT_EQ(fakes.windows.shown.size(), 2u);
    EXPECT_EQ(countShown<instructions::InstructionsWindow>(), 1);
    EXPECT_EQ(countShown<about::AboutWindow>(), 1);
    EXPECT_EQ(fakes.windows.shown[1]->caption, "关于 相图"); // shown means loaded
    // Both belong to the main window that opened them, out of the taskbar.
    EXPECT_EQ(fakes.windows.openers, (std::vector<forms::Form*>{&window, &window}));
    for (const auto& form : fakes.windows.shown)
        EXPECT_FALSE(form->showInTaskbar) << form->caption;

    // Chosen again, each open window comes to the front instead of a second copy.
    choose("mnu", 2);
    choose("mnu", 3);
    EXPECT_EQ(fakes.windows.shown.size(), 2u);
    EXPECT_EQ(fakes.windows.activated, (std::vector<forms::Form*>{fakes.windows.shown[0].get(),
                                                                  fakes.windows.shown[1].get()}));
    EXPECT_FALSE(window.unloaded());
}

TEST_F(ProgramMenuTest, AClosedWindowOpensAnew) {
    choose("mnu", 3);
    ASSERT_EQ(fakes.windows.shown.size(), 1u);
    fakes.windows.shown[0]->shortcut("Esc");
    choose("mnu", 3);
    EXPECT_EQ(fakes.windows.shown.size(), 2u);
    EXPECT_TRUE(fakes.windows.activated.empty());
}

TEST_F(ProgramMenuTest, ExitClosesEveryWindowOfTheProgram) {
    choose("mnu", 2);
    choose("mnu", 3);
    choose("mnu", 5);
    EXPECT_TRUE(window.unloaded());
    for (const auto& form : fakes.windows.shown)
        EXPECT_TRUE(form->unloaded()) << form->caption;
}

TEST_F(ProgramMenuTest, SeparatorsOpenNothing) {
    for (int index : {1, 4})
        window.RunProgramMenu(index);
    EXPECT_TRUE(fakes.windows.shown.empty());
    EXPECT_FALSE(window.unloaded());
}

} // namespace
