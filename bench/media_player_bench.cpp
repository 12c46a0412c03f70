// Time a window waits on the media player: the longest the event loop stands still while the
// first sound and the first clip of a process start (run with a fresh HOME and XDG_CACHE_HOME to
// include a fresh user profile, where GStreamer first scans its plugins), and one call opening a
// clip that plays, and one the media framework cannot play. Each must stay far under half a
// second, or the window freezes.
#include "forms/qt/qt_media_player.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

void letEventsRun(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest gap between two ticks of a 5 ms timer from the first opening of a file of its kind
// until it plays (and for a clip shows its picture), and half a second on: what a window's
// repaints and input wait for.
void longestStall(benchmark::State& state, const char* path,
                  const std::function<bool(const forms::qt::QtMediaPlayer&)>& playing) {
    for (auto _ : state) {
        forms::qt::QtMediaPlayer player;
        QElapsedTimer clock, sinceTick;
        clock.start();
        sinceTick.start();
        qint64 longest = 0, playingAfter = -1;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longest = std::max(longest, sinceTick.restart()); });
        tick.start(5);
        player.setFileName(path);
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (playingAfter < 0 && playing(player)) playingAfter = clock.elapsed();
            const bool done = playingAfter >= 0 && clock.elapsed() > playingAfter + 500;
            if (done || clock.elapsed() > 20'000) loop.quit();
        });
        check.start(20);
        loop.exec();
        state.counters["longest_stall_ms"] = static_cast<double>(longest);
        state.counters["playing_after_ms"] = static_cast<double>(playingAfter);
    }
}

// The first sound of a process also waits for the media library to load.
void firstSoundStallsTheEventLoop(benchmark::State& state) {
    longestStall(state, TITLE_MUSIC, [](const auto& player) { return player.position() > 0; });
}
BENCHMARK(firstSoundStallsTheEventLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

void firstClipStallsTheEventLoop(benchmark::State& state) {
    longestStall(state, SAMPLE_AVI, [](const auto& player) { return player.showsPicture(); });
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
