// Cost of one step of a window-edge drag in the clip player, the whole path: the proportion rule
// with its layout, then the window painted offscreen (goal: at most 2 ms), with the host that
// repaints only what changed and, for comparison, the whole window composed afresh.
#include "player/player_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/offscreen_host.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Host> void resizeStep_goal2ms(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    player::Kavimo window(fakes.services, {.defaultClipName = "\\morvik.avi"});
    window.load();
    Host host;
    host.show(window);
    float width = 7380;
    for (auto _ : state) {
        width = width >= 12000 ? 7380 : width + 15; // one pixel wider each step
        window.resizeTo(width, 6000);
        host.show(window);
    }
}
BENCHMARK_TEMPLATE(resizeStep_goal2ms, forms::testing::DamageHost)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(resizeStep_goal2ms, forms::testing::FullRepaintHost)
    ->Unit(benchmark::kMicrosecond);

} // namespace
