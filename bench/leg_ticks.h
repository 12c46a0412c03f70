// Runs the forward leg of a round-trip variant tick by tick, starting a fresh window whenever the
// leg ends (outside the timing). After each tick, `after` sees the window (a host may show it).
#pragma once

#include "demos/roundtrip/round_trip_form.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace bench {

using MakeRoundTrip = std::function<std::unique_ptr<roundtrip::RoundTripForm>(forms::Services&)>;

inline void forwardLegTicks(benchmark::State& state, const MakeRoundTrip& make, int variant,
                            const std::function<void(forms::Form&)>& after) {
    forms::testing::FakeServices fakes;
    std::unique_ptr<roundtrip::RoundTripForm> window;
    const auto start = [&] {
        window = make(fakes.services);
        window->load();
        window->selectOption(window->control("Option1", variant));
        window->StartLeg();
        after(*window);
    };
    start();
    for (auto _ : state) {
        if (!window->timer("Timer1", 0).enabled()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        window->LegTick(0);
        after(*window);
    }
}

} // namespace bench
