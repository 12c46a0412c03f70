// 相图 as a user meets its diagrams: past its title screen (the menu that opens by itself
// dismissed), on the virtual clock; before the title ends a press starts no drag.
#pragma once

#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

namespace phasediagram::testing {

// A window past its title screen.
struct ReadyWindow {
    forms::testing::FakeServices fakes;
    PhaseDiagramWindow window{fakes.services};
    ReadyWindow() {
        window.load();
        forms::testing::advance(window, 10100);
    }
};

// The same window showing the water diagram.
struct WaterWindow : ReadyWindow {
    WaterWindow() { window.ShowWaterDiagram(); }
};

} // namespace phasediagram::testing
