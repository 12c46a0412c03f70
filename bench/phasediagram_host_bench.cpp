// The whole path of 相图's pointer events, from the event into the window to the window painted
// offscreen: a drag step of the water diagram (goal: at most 0.2 ms) and a move with no button
// held that changes nothing (goal: at most 0.05 ms, and nothing repainted). Each runs with the
// host that repaints only what changed and, for comparison, with a full repaint per event.
#include "tests/phasediagram/ready_window.h"
#include "tests/support/offscreen_host.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Host> void waterDragStepShown_goal200us(benchmark::State& state) {
    phasediagram::testing::WaterWindow w;
    Host host;
    host.show(w.window);
    w.window.pointerPress(forms::LeftButton, 0, 300, 200);
    host.show(w.window);
    if (w.window.engine().drag.dragging != forms::True)
        state.SkipWithError("the drag did not start");
    float y = 200;
    for (auto _ : state) {
        y = y >= 300 ? 200 : y + 1;
        w.window.pointerMove(forms::LeftButton, 0, 301, y);
        host.show(w.window);
    }
}
BENCHMARK_TEMPLATE(waterDragStepShown_goal200us, forms::testing::DamageHost)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(waterDragStepShown_goal200us, forms::testing::FullRepaintHost)
    ->Unit(benchmark::kMicrosecond);

template <typename Host> void hoverMoveShown_goal50us(benchmark::State& state) {
    phasediagram::testing::WaterWindow w;
    Host host;
    w.window.pointerMove(0, 0, 300, 200); // the hand pointer is on
    host.show(w.window);
    float x = 200;
    for (auto _ : state) {
        x = x >= 400 ? 200 : x + 1;
        w.window.pointerMove(0, 0, x, 250);
        host.show(w.window);
    }
}
BENCHMARK_TEMPLATE(hoverMoveShown_goal50us, forms::testing::DamageHost)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(hoverMoveShown_goal50us, forms::testing::FullRepaintHost)
    ->Unit(benchmark::kMicrosecond);

} // namespace
