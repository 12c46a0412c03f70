// Time a window waits on the media player: the longest the event loop stands still while the
// first clip of a process starts the media framework (run with a fresh XDG_CACHE_HOME to include
// GStreamer's first scan of its plugins), and one call opening a clip that plays, and one the
// media framework cannot play. Each must stay far under half a second, or the window freezes.
#include "forms/qt/qt_media_player.h"

#include <QElapsedTimer>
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

// The longest gap between two ticks of a 5 ms timer from the first clip's opening until it shows
// its picture: what a window's repaints and input wait for.
void firstClipStallsTheEventLoop(benchmark::State& state) {
    for (auto _ : state) {
        forms::qt::QtMediaPlayer player;
        QElapsedTimer clock, sinceTick;
        clock.start();
        sinceTick.start();
        qint64 longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longest = std::max(longest, sinceTick.restart()); });
        tick.start(5);
        player.setFileName(SAMPLE_AVI);
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (player.showsPicture() || clock.elapsed() > 20'000) loop.quit();
        });
        check.start(20);
        loop.exec();
        state.counters["longest_stall_ms"] = static_cast<double>(longest);
        state.counters["picture_after_ms"] = static_cast<double>(clock.elapsed());
    }
}
BENCHMARK(firstClipStallsTheEventLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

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
