// One whiteboard tool step per move, against the 50 µs budget: each tool over the water diagram,
// the rubber bands of LINE, BOX and CIRCLE included.
#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>

namespace {

using phasediagram::PhaseDiagramWindow;

void toolStep(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    PhaseDiagramWindow window{fakes.services};
    window.load();
    window.timer("Timer1", 0).setEnabled(false);
    window.ShowWaterDiagram();
    window.whiteboard.SelectTool(static_cast<int>(state.range(0)));
    window.StartDrag({forms::LeftButton, 0, 200, 150});
    float x = 200;
    for (auto _ : state) {
        x = x >= 420 ? 200 : x + 1;
        window.TrackPointer({forms::LeftButton, 0, x, 150 + (x - 200) / 2});
    }
    state.SetLabel(phasediagram::whiteboard::toolCodes[state.range(0) - 1]);
}
BENCHMARK(toolStep)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

} // namespace
