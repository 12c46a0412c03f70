// The program menu as a user meets it: at the pointer, with the title fade standing still while
// it is open, and with no button left held once it closes.
#include "tests/phasediagram/window_fixture.h"

using namespace phasediagram;
using namespace phasediagram::testing;

namespace {

constexpr QPoint onViewButton{420, 460};
constexpr forms::Colour viewButtonLit = 0x00C0C000;

} // namespace

TEST_F(WindowTest, AfterAMenuOpenedByAPressTheViewButtonAnswersThePointer) {
    fadeTo(60);
    fakes.popupMenu.script.push_back(FakePopupMenu::pick("mnuQY", 1));
    // The press opens the menu, which takes the release with it.
    window.pointerPress(forms::LeftButton, 0, outsideFrame.x(), outsideFrame.y());
    ASSERT_TRUE(window.control("Command1").visible);
    EXPECT_EQ(window.heldButtons(), 0);

    window.pointerMove(0, 0, onViewButton.x(), onViewButton.y());
    EXPECT_EQ(window.control("Command1").backColour, viewButtonLit);
    click(window, onViewButton.x(), onViewButton.y());
    EXPECT_EQ(fakes.popupMenu.shown.size(), 1u); // the button took the click, not the window
}

TEST_F(WindowTest, TheAutomaticMenuOpensAtThePointerEvenIfItNeverMovedOverTheWindow) {
    fakes.pointer.at = QPoint(333, 222);
    endTitle();
    ASSERT_EQ(fakes.popupMenu.shown.size(), 1u);
    EXPECT_EQ(fakes.popupMenu.shown[0].at, QPoint(333, 222));
}

// Timers tick on while a menu is open; the title fade is switched off before either menu opens,
// so it never runs inside one.
TEST_F(WindowTest, TheTitleFadeStandsStillWhileEitherMenuIsOpen) {
    fakes.popupMenu.advanceWhileOpen = 3000;
    endTitle(); // the menu that opens by itself
    EXPECT_EQ(window.engine().sharedCounter, 101);
    EXPECT_FALSE(fade().enabled());
}

TEST_F(WindowTest, TheTitleFadeStandsStillWhileTheMenuOfAPressIsOpen) {
    fadeTo(60);
    fakes.popupMenu.advanceWhileOpen = 3000;
    click(window, outsideFrame.x(), outsideFrame.y());
    ASSERT_EQ(fakes.popupMenu.shown.size(), 1u);
    EXPECT_EQ(window.engine().sharedCounter, 60);
    EXPECT_FALSE(window.control("图题", 1).visible);
}

// The context-menu key and Shift+F10 open the menu once a press outside the frame would: after
// Esc has closed it, the keyboard still has a way back to everything.
TEST_F(WindowTest, TheMenuKeysOpenTheMenuWhenAPressOutsideTheFrameWould) {
    const forms::KeyStroke menuKeys[] = {{forms::Key::Menu}, {forms::Key::F10, forms::ShiftKey}};
    fadeTo(30);
    for (const forms::KeyStroke& keys : menuKeys)
        window.keyPress(keys);
    EXPECT_TRUE(fakes.popupMenu.shown.empty()); // the title is still up
    EXPECT_TRUE(fade().enabled());

    fadeTo(60);
    fakes.pointer.at = QPoint(333, 222);
    for (const forms::KeyStroke& keys : menuKeys) {
        EXPECT_TRUE(window.keyPress(keys)); // dismissed each time, as by Esc
        EXPECT_EQ(fakes.popupMenu.shown.back().menu, "mnuXT");
        EXPECT_EQ(fakes.popupMenu.shown.back().at, QPoint(333, 222));
    }
    EXPECT_EQ(fakes.popupMenu.shown.size(), 2u);
    // The title screen has ended, music and all: the fade will never open the menu itself.
    EXPECT_EQ(player().fileName(), "");
    EXPECT_FALSE(fade().enabled());
    EXPECT_FALSE(window.control("图题", 1).visible);

    fakes.popupMenu.script.push_back(FakePopupMenu::pick("mnu", 5));
    window.keyPress({forms::Key::Menu});
    EXPECT_TRUE(window.unloaded());
}
