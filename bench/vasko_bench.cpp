// The whole path of vasko's reversible leg tick, with the window painted offscreen (goal: at
// most 0.1 ms a tick, on one thread; the handler alone is in roundtrip_bench), and a resize of
// the window to 2560 x 1440 (goal: at most 20 ms).
#include "bench/leg_ticks.h"
#include "demos/vasko/stage_tables.h"
#include "demos/vasko/volume_work_window.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/offscreen_host.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

template <typename Host> void reversibleTickShown_goal100us(benchmark::State& state) {
    Host host;
    bench::forwardLegTicks(
        state,
        [](forms::Services& services) {
            return std::make_unique<vasko::VolumeWorkWindow>(services);
        },
        vasko::reversible, [&host](forms::Form& window) { host.show(window); });
}
BENCHMARK_TEMPLATE(reversibleTickShown_goal100us, forms::testing::DamageHost)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(reversibleTickShown_goal100us, forms::testing::FullRepaintHost)
    ->Unit(benchmark::kMicrosecond);

// A window in the middle of its reversible leg grows to 2560 x 1440 and shows.
template <typename Host> void resizeToLargeShown_goal20ms(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    for (auto _ : state) {
        state.PauseTiming();
        vasko::VolumeWorkWindow window(fakes.services);
        Host host;
        window.load();
        window.selectOption(window.control("Option1", vasko::reversible));
        window.StartLeg();
        for (int tick = 0; tick < 60; ++tick)
            window.LegTick(0);
        host.show(window);
        state.ResumeTiming();
        window.resizeTo(forms::px(2560), forms::px(1440));
        host.show(window);
    }
}
BENCHMARK_TEMPLATE(resizeToLargeShown_goal20ms, forms::testing::DamageHost)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(resizeToLargeShown_goal20ms, forms::testing::FullRepaintHost)
    ->Unit(benchmark::kMillisecond);

} // namespace
