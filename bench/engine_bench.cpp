// The diagram engine's handlers against the frame budget: drawing the water diagram, one drag
// step and one area fill.
#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>

namespace {

using phasediagram::PhaseDiagramWindow;

struct WaterWindow {
    forms::testing::FakeServices fakes;
    PhaseDiagramWindow window{fakes.services};
    WaterWindow() {
        window.load();
        window.timer("Timer1", 0).setEnabled(false);
        window.ShowWaterDiagram();
    }
};

void drawWaterDiagram(benchmark::State& state) {
    WaterWindow w;
    for (auto _ : state)
        w.window.engine().DrawDiagramRows();
}
BENCHMARK(drawWaterDiagram)->Unit(benchmark::kMicrosecond);

void waterDragStep(benchmark::State& state) {
    WaterWindow w;
    w.window.StartDrag({forms::LeftButton, 0, 300, 200});
    float y = 200;
    for (auto _ : state) {
        y = y >= 300 ? 200 : y + 1;
        w.window.TrackPointer({forms::LeftButton, 0, 301, y});
    }
}
BENCHMARK(waterDragStep)->Unit(benchmark::kMicrosecond);

void waterAreaFill(benchmark::State& state) {
    WaterWindow w;
    for (auto _ : state)
        w.window.IdentifyElement({forms::RightButton, 0, 300, 400});
}
BENCHMARK(waterAreaFill)->Unit(benchmark::kMicrosecond);

// The gradient fill of the solid area, the largest grid of the two dot fills.
void gradientFill(benchmark::State& state) {
    WaterWindow w;
    for (auto _ : state) {
        w.window.engine().sharedCounter = 1;
        w.window.FillRegionDots(3);
    }
}
BENCHMARK(gradientFill)->Unit(benchmark::kMicrosecond);

} // namespace
