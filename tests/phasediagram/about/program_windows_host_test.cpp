// The windows of the program menu as the Qt host shows them: the about and instructions windows
// belong to the main window, as dialogs kept out of the taskbar; the self-test stands on its own
// beside the main window, like it a window of its own in the taskbar.
#include "forms/qt/form_window.h"
#include "forms/qt/window_list.h"
#include "phasediagram/about/about_window.h"
#include "phasediagram/instructions/instructions_window.h"
#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"

#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace phasediagram;

TEST(ProgramWindowsOnTheHost, AboutAndInstructionsBelongToTheMainWindow) {
    forms::testing::FakeServices fakes;
    forms::qt::WindowList list;
    fakes.services.windows = &list;
    auto program = std::make_shared<PhaseDiagramWindow>(fakes.services);
    PhaseDiagramWindow& main = *program;
    list.showStartWindow(std::move(program));
    for (int item : {0, 2, 3}) // 自测, 使用说明, 关于
        main.RunProgramMenu(item);
    ASSERT_EQ(list.size(), 4u);

    const QWindow* mainWindow = list.windowOf(main)->windowHandle();
    int owned = 0;
    list.forEach([&](forms::Form& form, forms::qt::FormWindow& window) {
        ASSERT_TRUE(window.isVisible()) << form.caption;
        const bool belongs = dynamic_cast<about::AboutWindow*>(&form) ||
                             dynamic_cast<instructions::InstructionsWindow*>(&form);
        owned += belongs;
        EXPECT_EQ(window.windowType(), belongs ? Qt::Dialog : Qt::Window) << form.caption;
        EXPECT_EQ(window.windowHandle()->transientParent(), belongs ? mainWindow : nullptr)
            << form.caption;
        if (belongs) {
            EXPECT_FALSE(form.showInTaskbar);
            EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint) << form.caption;
            EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint) << form.caption;
        }
    });
    EXPECT_EQ(owned, 2);
}
