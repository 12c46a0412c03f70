// The window 相图 on fake services and the virtual clock, loaded as the program loads it.
#pragma once

#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace phasediagram::testing {

using namespace forms::testing;

struct WindowTest : ::testing::Test {
    FakeServices fakes;
    PhaseDiagramWindow window{fakes.services};

    void SetUp() override { window.load(); }

    FakeMediaPlayer& player() { return playerOf<FakeMediaPlayer>(window.control("MediaPlayer1")); }
    forms::Timer& fade() { return window.timer("Timer1", 0); }
    // Runs the title fade up to and including its tick k.
    void fadeTo(int k) { ticks(window, fade(), k - window.engine().sharedCounter); }
    // Lets the fade end: after its 101st tick the menu opens by itself (and is dismissed).
    void endTitle() { fadeTo(101); }
    // Picks a menu item through the pop-up menu that a press outside the frame opens.
    void choose(const std::string& name, int index = -1) {
        fakes.popupMenu.script.push_back(FakePopupMenu::pick(name, index));
        click(window, outsideFrame.x(), outsideFrame.y());
    }
    forms::Colour shown(int x, int y) const { return shownPixel(window.render(), x, y); }

    static constexpr QPoint outsideFrame{50, 300};
    static constexpr QPoint insideFrame{300, 300};
};

} // namespace phasediagram::testing
