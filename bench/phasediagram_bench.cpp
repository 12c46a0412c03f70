// Costs of the phase-diagram window's hot paths: a hit test on a prepared region (called once
// per dot of an area fill) and drawing the dotted frame edges (every diagram choice).
#include "phasediagram/phase_diagram_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>

namespace {

void frameRegionHitTest(benchmark::State& state) {
    phasediagram::ptInPoly frame;
    frame.SetPtValue(1, 122, 75);
    frame.SetPtValue(2, 478, 75);
    frame.SetPtValue(3, 478, 425);
    frame.SetPtValue(4, 122, 425);
    frame.RgnMake(4);
    forms::Integer x = 100, y = 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.InPoly(x, y));
        x = static_cast<forms::Integer>(x < 500 ? x + 7 : 100);
        y = static_cast<forms::Integer>(y < 440 ? y + 3 : 60);
    }
}
BENCHMARK(frameRegionHitTest);

void drawFrameEdges(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    phasediagram::PhaseDiagramWindow window(fakes.services);
    window.load();
    for (auto _ : state)
        window.DrawFrameEdges();
}
BENCHMARK(drawFrameEdges)->Unit(benchmark::kMicrosecond);

} // namespace
