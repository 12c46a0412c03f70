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
