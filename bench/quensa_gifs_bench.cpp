// Costs of quensa's migration tick (72 ions moved, discharges checked), of showing a window whose
// animated picture changed frame, and of a click that loads the next part file: brelta's diagram
// with the real control.
#include "demos/brelta/pressure_diagram_window.h"
#include "demos/quensa/ion_migration_window.h"
#include "forms/qt/qt_animated_picture.h"
#include "tests/support/fake_services.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void migrationTick(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    std::unique_ptr<quensa::IonMigrationWindow> window;
    const auto start = [&] {
        window = std::make_unique<quensa::IonMigrationWindow>(fakes.services);
        window->load();
        window->StartMigration(5);
    };
    start();
    for (auto _ : state) {
        if (!window->timer("Timer1").enabled()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        window->MigrationTick();
    }
}
BENCHMARK(migrationTick)->Unit(benchmark::kMicrosecond);

void renderWithAnimatedPicture(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    fakes.services.makeAnimatedPicture = [] {
        return std::make_unique<forms::qt::QtAnimatedPicture>();
    };
    brelta::PressureDiagramWindow window(fakes.services, "");
    window.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(window.render());
}
BENCHMARK(renderWithAnimatedPicture)->Unit(benchmark::kMicrosecond);

// The part file read, checked whole and decoded, every frame, as one click does.
void showNextPart(benchmark::State& state) {
    forms::testing::FakeServices fakes;
    fakes.services.makeAnimatedPicture = [] {
        return std::make_unique<forms::qt::QtAnimatedPicture>();
    };
    brelta::PressureDiagramWindow window(fakes.services, BRELTA_FOLDER);
    window.load();
    for (auto _ : state)
        window.ShowNextPart();
    if (!fakes.messageBox.shown.empty()) state.SkipWithError("a part file could not be read");
}
BENCHMARK(showNextPart)->Unit(benchmark::kMicrosecond);

} // namespace
