// Cost of one step of a window drag in the clip player: the proportion rule with its layout,
// then the window composed as it shows.
#include "player/player_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>

namespace {

void resizeStep(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    player::Kavimo window(fakes.services, {.defaultClipName = "\\morvik.avi"});
    window.load();
    float width = 7380;
    for (auto _ : state) {
        width = width >= 12000 ? 7380 : width + 15; // one pixel wider each step
        window.resizeTo(width, 6000);
        benchmark::DoNotOptimize(window.render());
    }
}
BENCHMARK(resizeStep)->Unit(benchmark::kMicrosecond);

} // namespace
