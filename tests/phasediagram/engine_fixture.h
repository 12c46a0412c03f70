// The phase-diagram window driven as a user would, past its title screen, for the engine tests.
#pragma once

#include "forms/units.h"
#include "phasediagram/main_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QImage>
#include <gtest/gtest.h>

namespace phasediagram::testing {

using forms::Colour;
using forms::testing::advance;
using forms::testing::shownPixel;

inline constexpr Colour white = 0x00FFFFFF;

class EngineTest : public ::testing::Test {
  protected:
    // The title screen runs to its end (the menu that opens by itself is dismissed): the title
    // labels no longer cover the frame, the fill style is solid, and from now on presses reset
    // sharedCounter and ticks come from the engine's timers only.
    EngineTest() {
        window.load();
        advance(window, 10100);
    }

    void press(float x, float y, int button = forms::LeftButton) {
        window.pointerPress(button, 0, x, y);
    }
    void move(float x, float y, int buttons = forms::LeftButton) {
        window.pointerMove(buttons, 0, x, y);
    }
    void release(float x, float y, int button = forms::LeftButton) {
        window.pointerRelease(button, 0, x, y);
    }
    void click(float x, float y, int button = forms::LeftButton) {
        press(x, y, button);
        release(x, y, button);
    }
    // One tick of Timer1(index), run on the virtual clock.
    void tick(int index) {
        ASSERT_TRUE(window.timer("Timer1", index).enabled());
        window.advanceTo(window.nextDue());
    }
    bool running(int index) { return window.timer("Timer1", index).enabled(); }
    Colour at(int x, int y) const { return shownPixel(window.render(), x, y); }
    const std::string& text(int box) { return window.control("题", box).caption; }
    static Colour gradient(float x) { return MainWindow::GradientColour(x); }

    // How many pixels of the square of half-width r about (x, y) differ between two pictures.
    static int changedAround(const QImage& before, const QImage& after, int x, int y, int r = 2) {
        int changed = 0;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                changed += before.pixel(x + dx, y + dy) != after.pixel(x + dx, y + dy);
        return changed;
    }

    // How many pixels of the square of half-width r about (x, y) show the colour.
    int countAround(int x, int y, int r, Colour colour) const {
        const QImage shown = window.render();
        int count = 0;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                count += shownPixel(shown, x + dx, y + dy) == colour;
        return count;
    }

    forms::testing::FakeServices fakes;
    MainWindow window{fakes.services};
};

} // namespace phasediagram::testing
