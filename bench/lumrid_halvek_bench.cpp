// Costs of one leg tick of the round-trip demonstrations lumrid (moves the apparatus and redraws
// the hatched work area from its fixed end) and halvek (moves the piston and the layers).
#include "demos/halvek/halvek_window.h"
#include "demos/lumrid/surface_work_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Runs the forward leg of a window tick by tick, starting a fresh window whenever the leg ends
// (outside the timing).
template <typename Window> void forwardLegTick(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    std::unique_ptr<Window> window;
    const auto start = [&] {
        window = std::make_unique<Window>(fakes.services);
        window->load();
        window->StartLeg();
    };
    start();
    for (auto _ : state) {
        if (!window->timer("Timer1", 0).enabled()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        window->LegTick(0);
    }
}
BENCHMARK(forwardLegTick<lumrid::SurfaceWorkWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(forwardLegTick<halvek::HalvekWindow>)->Unit(benchmark::kMicrosecond);

} // namespace
