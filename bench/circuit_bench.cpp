// Cost of one drag step of each circuit window: the slider moves, the readouts are written and
// one point is plotted (电动势: the resistor and the needle move).
#include "demos/electrolysis/electrolysis_window.h"
#include "demos/emf/emf_window.h"
#include "demos/polarization/polarization_window.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>

namespace {

// Closes the switch (a press on its hot area and a move down), then sweeps the slider to and fro
// across its wire, one pixel per move.
template <typename Window>
void sliderStep(benchmark::State& state, float switchY, float placeX = 0) {
    forms::testing::FakeServices fakes;
    Window window(fakes.services);
    window.load();
    window.pointerPress(forms::LeftButton, 0, 188, switchY);
    window.pointerMove(forms::LeftButton, 0, 188, switchY + 8);
    window.pointerRelease(forms::LeftButton, 0, 188, switchY + 8);
    if (placeX > 0) {
        window.pointerPress(forms::LeftButton, 0, placeX, 68);
        window.pointerRelease(forms::LeftButton, 0, placeX, 68);
    }
    window.pointerPress(forms::LeftButton, 0, 100, 80);
    float dx = 0, step = 1;
    for (auto _ : state) {
        dx += step;
        if (dx > 100 || dx < -100) step = -step;
        window.pointerMove(forms::LeftButton, 0, 100 + dx, 80);
    }
}

void hydrochloricAcid(benchmark::State& state) {
    sliderStep<electrolysis::HydrochloricAcidWindow>(state, 20);
}
void copperZinc(benchmark::State& state) {
    sliderStep<electrolysis::CopperZincWindow>(state, 20);
}
void polarizationNegative(benchmark::State& state) {
    sliderStep<polarization::PolarizationWindow>(state, 26, 404);
}

void emfRheostat(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    emf::EmfWindow window(fakes.services);
    window.load();
    window.pointerPress(forms::LeftButton, 0, 176, 40);
    window.pointerMove(forms::LeftButton, 0, 180, 40);
    window.pointerRelease(forms::LeftButton, 0, 180, 40);
    window.pointerPress(forms::LeftButton, 0, 262, 224);
    float dx = 0, step = 1;
    for (auto _ : state) {
        dx += step;
        if (dx > 40 || dx < -40) step = -step;
        window.pointerMove(forms::LeftButton, 0, 262 + dx, 224);
    }
}

BENCHMARK(hydrochloricAcid)->Unit(benchmark::kMicrosecond);
BENCHMARK(copperZinc)->Unit(benchmark::kMicrosecond);
BENCHMARK(polarizationNegative)->Unit(benchmark::kMicrosecond);
BENCHMARK(emfRheostat)->Unit(benchmark::kMicrosecond);

} // namespace
