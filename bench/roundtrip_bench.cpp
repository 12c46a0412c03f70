// Costs of one forward-leg tick of the round-trip demonstrations: vasko and lumrid move the
// apparatus and redraw the hatched work area from its fixed end (vasko's reversible variant
// hatches the next columns under the isotherm instead), halvek moves the piston and the layers.
#include "bench/leg_ticks.h"
#include "demos/halvek/evaporation_window.h"
#include "demos/lumrid/surface_work_window.h"
#include "demos/vasko/stage_tables.h"
#include "demos/vasko/volume_work_window.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using MakeWindow = std::unique_ptr<roundtrip::RoundTripForm> (*)(forms::Services&);

template <typename Window>
std::unique_ptr<roundtrip::RoundTripForm> makeWindow(forms::Services& services) {
    return std::make_unique<Window>(services);
}

void forwardLegTick(benchmark::State& state, MakeWindow make, int variant) {
    bench::forwardLegTicks(state, make, variant, [](forms::Form&) {});
}
BENCHMARK_CAPTURE(forwardLegTick, vaskoOneStep, makeWindow<vasko::VolumeWorkWindow>, vasko::oneStep)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(forwardLegTick, vaskoReversible, makeWindow<vasko::VolumeWorkWindow>,
                  vasko::reversible)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(forwardLegTick, lumrid, makeWindow<lumrid::SurfaceWorkWindow>,
                  lumrid::irreversible)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(forwardLegTick, halvek, makeWindow<halvek::EvaporationWindow>, 0)
    ->Unit(benchmark::kMicrosecond);

} // namespace
