// Time a window waits in one call on the media player: opening a clip that plays, and one the
// media framework cannot play. Either must stay far under half a second, or the window freezes.
#include "forms/qt/qt_media_player.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void letEventsRun(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Opens the named file, then lets the framework take it up before the next round.
void openFile(benchmark::State& state, const QString& path) {
    forms::qt::QtMediaPlayer player;
    player.setFileName(SAMPLE_AVI); // the first file of a process brings the framework up
    letEventsRun(300);
    for (auto _ : state) {
        player.setFileName(path.toStdString());
        state.PauseTiming();
        letEventsRun(200);
        player.setFileName("");
        state.ResumeTiming();
    }
}

void openPlayableClip(benchmark::State& state) {
    openFile(state, QStringLiteral(SAMPLE_AVI));
}
BENCHMARK(openPlayableClip)->Unit(benchmark::kMillisecond)->Iterations(5);

void openBrokenClip(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.avi"));
    QFile sample(QStringLiteral(SAMPLE_AVI));
    QFile broken(path);
    if (!sample.open(QIODevice::ReadOnly) || !broken.open(QIODevice::WriteOnly)) {
        state.SkipWithError("sample clip missing");
        return;
    }
    broken.write(sample.read(sample.size() / 4)); // a clip cut short
    broken.close();
    openFile(state, path);
}
BENCHMARK(openBrokenClip)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
