// Costs of quensa's migration tick (72 ions moved, discharges checked), of showing a window whose
// animated picture changed frame, of a click that loads the next part file: brelta's diagram
// with the real control, and of one pass of tirvane's panel animation, each frame decoded as it
// first shows.
#include "demos/brelta/pressure_diagram_window.h"
#include "demos/quensa/ion_migration_window.h"
#include "demos/tirvane/pictures.h"
#include "forms/qt/gif_animation.h"
#include "forms/qt/qt_animated_picture.h"
#include "tests/support/fake_services.h"

#include <QFile>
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

// The first pass of a panel's animation: every frame decoded, compared and kept as it first shows.
void firstPassOfPanel(benchmark::State& state) {
    QFile file(QString::fromStdString(tirvane::panelAnimation(1)));
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no panel animation");
    const QByteArray bytes = file.readAll();
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto animation = forms::qt::GifAnimation::open(bytes, false);
        QImage shown = animation->first();
        for (size_t index = 0; animation->hasFrameAfter(index); ++frames)
            animation->showFrame(++index, shown);
    }
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(firstPassOfPanel)->Unit(benchmark::kMicrosecond);

} // namespace
