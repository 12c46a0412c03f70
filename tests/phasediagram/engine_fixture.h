// The engine tests' fixture: the phase-diagram window driven as a user would, past its title
// screen, and small made-up diagrams that exercise every rule of the engine in a few rows.
#pragma once

#include "forms/units.h"
#include "phasediagram/engine/diagram_tables.h"
#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QImage>
#include <gtest/gtest.h>

namespace phasediagram::testing {

using forms::Colour;
using forms::testing::advance;
using forms::testing::shownPixel;

using forms::colours::white;

// A vertical-drag diagram:
//   region 1   one-phase band at the top (gradient fill)
//   region 6   two-phase square 200..300 x 200..300: phase points on two straight curves
//   region 7   two-phase square 320..420 x 200..300: a curve point drawn first, then pure A
//   square 11  190..210 x 190..210, overlapping region 6 and the three-phase line; flashes
//              (200, 195) on a drag and (200, 190) on a release
//   square 12  not tested on a drag
//   three-phase line at y 205 for 150 < downX < 400
inline const DiagramTables& sampleDiagram() {
    static const DiagramTables sample = [] {
        DiagramTables d;
        d.freshRegions = 12;
        d.curves = {
            {Axis::X, 130, 470, [](double x) { return 400 - 0.2 * x; }, {}, {}, {}},
            {Axis::Y, 100, 140, [](double) { return 440.0; }, forms::rgb(0, 128, 0), {}, {}},
            {Axis::X, 150, 400, [](double) { return 205.0; }, {}, {}, {}},
        };
        d.markers = {{300, 340, forms::rgb(255, 0, 0)}};
        d.regions = {
            {1, {{126, 76}, {474, 76}, {474, 150}, {126, 150}}},
            {6, {{200, 200}, {300, 200}, {300, 300}, {200, 300}}},
            {7, {{320, 200}, {420, 200}, {420, 300}, {320, 300}}},
            {11, {{190, 190}, {210, 190}, {210, 210}, {190, 210}}},
            {12, {{440, 160}, {450, 160}, {450, 170}, {440, 170}}},
        };
        d.phasePointFormulas = {
            {6,
             {onCurve(PhaseSlot::X1, [](double y) { return 150 + 0.1 * y; }),
              onCurve(PhaseSlot::X2, [](double y) { return 350 - 0.1 * y; })}},
            {7,
             {onCurve(PhaseSlot::X2, [](double y) { return 460 - 0.1 * y; }),
              pureAt(125, forms::rgb(1, 0, 255))}},
        };
        d.specialPoints = {
            {11, FlashPoint{200, 195}, {200, 190}, anyView("point one")},
            {12, std::nullopt, {445, 165}, {"point two", std::nullopt, std::nullopt}},
        };
        d.threePhaseLines = {{205, 150, 400, 1, 160, 260, 380}};
        d.diagramLines = {
            {{{Axis::X, 130, 470, [](double x, double y) { return y - (400 - 0.2 * x); }, 3}},
             {1},
             {"line A", std::nullopt, ""}},
            {{{Axis::X, 150, 190, [](double, double y) { return y - 205; }, 3},
              {Axis::X, 210, 400, [](double, double y) { return y - 205; }, 3}},
             {3},
             anyView("三相线, F = 0")},
        };
        d.diagramAreas = {
            {1, anyView("upper"), FillKind::Gradient},
            {6, {"lens", std::nullopt, std::nullopt}, FillKind::Olive},
            {7, anyView("band"), FillKind::None},
        };
        return d;
    }();
    return sample;
}

// A diagram with sideways drags: one two-phase area 200..400 x 200..400 whose conjugate points
// lie at x 220 and 380 at every height.
inline const DiagramTables& sweepDiagram() {
    static const DiagramTables sweep = [] {
        DiagramTables d;
        d.freshRegions = 9;
        d.regions = {{8, {{200, 200}, {400, 200}, {400, 400}, {200, 400}}}};
        d.drag = DragRule::VerticalOrSweep;
        d.phasePointFormulas = {{8,
                                 {onCurve(PhaseSlot::X1, [](double) { return 220.0; }),
                                  onCurve(PhaseSlot::X2, [](double) { return 380.0; })}}};
        return d;
    }();
    return sweep;
}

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
    static Colour gradient(float x) { return GradientColour(x); }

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
    PhaseDiagramWindow window{fakes.services};
};

} // namespace phasediagram::testing
