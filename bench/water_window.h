// 相图 past its title screen (its menu dismissed), showing the water diagram, as a user meets a
// diagram: before the title ends a press starts no drag.
#pragma once

#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"

namespace bench {

struct WaterWindow {
    forms::testing::FakeServices fakes;
    phasediagram::PhaseDiagramWindow window{fakes.services};
    WaterWindow() {
        window.load();
        window.advanceTo(10100);
        window.ShowWaterDiagram();
    }
};

} // namespace bench
