// Costs of vasko's leg ticks: each moves the apparatus and redraws the hatched work area from
// its fixed end (one-step) or hatches the next columns under the isotherm (reversible).
#include "demos/vasko/stage_tables.h"
#include "demos/vasko/volume_work_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Runs the forward leg of the variant tick by tick, starting a fresh window whenever the leg
// ends (outside the timing).
void forwardLegTick(benchmark::State& state, int variant) {
    forms::testing::FakeServices fakes;
    std::unique_ptr<vasko::VolumeWorkWindow> window;
    const auto start = [&] {
        window = std::make_unique<vasko::VolumeWorkWindow>(fakes.services);
        window->load();
        window->selectOption(window->control("Option1", variant));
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
BENCHMARK_CAPTURE(forwardLegTick, oneStep, vasko::oneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(forwardLegTick, reversible, vasko::reversible)->Unit(benchmark::kMicrosecond);

} // namespace
