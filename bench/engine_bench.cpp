// The diagram engine's handlers against the frame budget: drawing the water diagram, one drag
// step and one area fill.
#include "phasediagram/main_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>

namespace {

using phasediagram::MainWindow;

struct WaterWindow {
    forms::testing::FakeServices fakes;
    MainWindow window{fakes.services};
    // Past the title screen (its menu dismissed), as a user meets the diagram: before it ends
    // a press starts no drag.
    WaterWindow() {
        window.load();
        window.advanceTo(10100);
        window.ShowWaterDiagram();
    }
};

void drawWaterDiagram(benchmark::State& state) {
    WaterWindow w;
    for (auto _ : state)
        w.window.DrawDiagramRows();
}
BENCHMARK(drawWaterDiagram)->Unit(benchmark::kMicrosecond);

void waterDragStep(benchmark::State& state) {
    WaterWindow w;
    w.window.StartDrag({forms::LeftButton, 0, 300, 200});
    if (w.window.dragging != forms::True) state.SkipWithError("the drag did not start");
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
        w.window.sharedCounter = 1;
        w.window.FillRegionDots(3);
    }
}
BENCHMARK(gradientFill)->Unit(benchmark::kMicrosecond);

} // namespace
