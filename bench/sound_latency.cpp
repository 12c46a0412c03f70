// How long a sound takes from its cue (the media player's FileName put) to its first audible
// sample on the sound server, and how much of it is heard before the next cue. Needs a sound
// server whose default sink's monitor it records with parec; scripts/sound-latency.sh starts a
// private one with a null sink and runs this.
//
//   sound_latency [--pace MS] [--rounds N] [--record-latency MS] FILE...
//
// Every file is cued N times and stopped after MS milliseconds (the pace of a quick answer in
// the self-test), each cue from silence. A first cue is made on a player of its own before, so
// the media library is loaded as it is in a program.
//
// The monitor is recorded with a latency of 5 ms by default, which holds the sink at that
// latency: the times are then the program's own delay to within a few milliseconds. A sound
// card's sink instead runs at the latency its streams ask for; a record latency of 1000 ms
// leaves that to the program's stream, and then shows a stream that asks too much, though
// only to within the sink's latency, since the null sink mixes that far ahead.
#include "forms/qt/qt_media_player.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int rate = 48000;
constexpr int audible = 200; // of 32767: far above the null sink's silence, below any sound

// The monitor's samples with the time each block arrived.
class Recorder {
  public:
    explicit Recorder(int latencyMs) {
        const std::string command = "parec --raw --format=s16le --channels=1 --rate=48000 "
                                    "--latency-msec=" +
                                    std::to_string(latencyMs) + " -d @DEFAULT_MONITOR@";
        pipe_ = popen(command.c_str(), "r");
        if (pipe_) thread_ = std::thread([this] { run(); });
    }
    ~Recorder() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (pipe_) pclose(pipe_);
    }
    static constexpr double none = -1;
    bool recording() const { return pipe_ != nullptr; }
    double recordedMs() const {
        const std::lock_guard hold(lock_);
        return samples_.size() * 1000.0 / rate;
    }

    // The first audible sample played within the time span, as milliseconds after `from`, and
    // how long the audible part lasts; none when all is silent. A sample's time is counted
    // from the least delayed block around the span: the sink plays at a steady rate, but its
    // count may slip over a long recording.
    std::pair<double, double> audibleBetween(Clock::time_point from,
                                             Clock::time_point until) const {
        const std::lock_guard hold(lock_);
        const auto margin = std::chrono::seconds(2);
        auto zero = Clock::time_point::max();
        for (const auto& [arrived, end] : blocks_)
            if (arrived > from - margin && arrived < until + margin)
                zero = std::min(zero, arrived - std::chrono::microseconds(end * 1'000'000 / rate));
        if (zero == Clock::time_point::max()) return {none, none};
        const auto indexAt = [&](Clock::time_point t) {
            const auto since = std::chrono::duration<double>(t - zero).count();
            return static_cast<std::size_t>(std::max(0.0, since * rate));
        };
        const std::size_t begin = indexAt(from), end = std::min(indexAt(until), samples_.size());
        std::size_t first = 0, last = 0;
        bool heard = false;
        for (std::size_t i = begin; i < end; ++i) {
            if (std::abs(samples_[i]) < audible) continue;
            if (!heard) first = i;
            heard = true;
            last = i;
        }
        if (!heard) return {none, none};
        return {(static_cast<double>(first) - static_cast<double>(begin)) * 1000.0 / rate,
                (last - first) * 1000.0 / rate};
    }

  private:
    void run() {
        std::vector<short> block(240);
        while (!stop_) {
            const std::size_t read = fread(block.data(), sizeof(short), block.size(), pipe_);
            if (read == 0) return;
            const std::lock_guard hold(lock_);
            samples_.insert(samples_.end(), block.begin(), block.begin() + read);
            blocks_.emplace_back(Clock::now(), samples_.size());
        }
    }

    FILE* pipe_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex lock_;
    std::vector<short> samples_;
    std::vector<std::pair<Clock::time_point, std::size_t>> blocks_;
};

void runEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int pace = 1200, rounds = 10, recordLatency = 5;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--pace" && i + 1 < args.size())
            pace = args[++i].toInt();
        else if (args[i] == "--record-latency" && i + 1 < args.size())
            recordLatency = args[++i].toInt();
        else if (args[i] == "--rounds" && i + 1 < args.size())
            rounds = args[++i].toInt();
        else
            files << QFileInfo(args[i]).absoluteFilePath();
    }
    if (files.isEmpty()) {
        std::fprintf(
            stderr,
            "usage: sound_latency [--pace MS] [--rounds N] [--record-latency MS] FILE...\n");
        return 2;
    }
    // Silence keeps the sink running, so its monitor records from the start and every sound's
    // first samples are timed as they are played.
    QProcess silence;
    silence.start(QStringLiteral("pacat"),
                  {QStringLiteral("--raw"), QStringLiteral("/dev/zero"),
                   QStringLiteral("--latency-msec=%1").arg(recordLatency)});
    Recorder recorder(recordLatency);
    if (!silence.waitForStarted() || !recorder.recording()) {
        std::fprintf(stderr, "parec cannot record the sound server's monitor\n");
        return 1;
    }
    // The recording takes a second or so to begin.
    for (int waited = 0; recorder.recordedMs() < 300; waited += 50) {
        if (waited > 10'000) {
            std::fprintf(stderr, "the sound server's monitor records nothing\n");
            return 1;
        }
        runEvents(50);
    }

    struct Cue {
        QString file;
        Clock::time_point at;
        bool first;
        double openedMs = -1; // when the player's position began to run: the sound was opened
        Clock::time_point stopped{};
    };
    // Runs events for the pace, noting when the player's position begins to run.
    const auto follow = [&](forms::qt::QtMediaPlayer& player, Cue& cue) {
        while (msBetween(cue.at, Clock::now()) < pace) {
            runEvents(2);
            if (cue.openedMs < 0 && player.position() > 0)
                cue.openedMs = msBetween(cue.at, Clock::now());
        }
    };
    std::vector<Cue> cues;
    // Cues the file, lets it play for the pace, then stops it and waits for silence, so that
    // each cue is timed from silence. What is heard is what plays within the pace.
    const auto cue = [&](forms::qt::QtMediaPlayer& player, const QString& file, bool first) {
        cues.push_back({file, Clock::now(), first});
        player.setFileName(file.toStdString());
        follow(player, cues.back());
        cues.back().stopped = Clock::now();
        player.setFileName("");
        runEvents(400);
    };
    {
        forms::qt::QtMediaPlayer first; // as the program's first window does with its music
        cue(first, files.front(), true);
    }
    forms::qt::QtMediaPlayer player;
    for (const QString& file : files)
        for (int round = 0; round < rounds; ++round)
            cue(player, file, round == 0);
    runEvents(300); // the last samples arrive
    silence.kill();
    silence.waitForFinished();

    std::printf("%-12s %4s %10s %12s %10s\n", "file", "cue", "opened ms", "latency ms", "heard ms");
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const auto [latency, heard] = recorder.audibleBetween(cues[i].at, cues[i].stopped);
        const char* note = i == 0          ? "  (first in the process)"
                           : cues[i].first ? "  (first on its player)"
                                           : "";
        const QString name = QFileInfo(cues[i].file).fileName();
        if (latency == Recorder::none)
            std::printf("%-12s %4zu %10.0f %12s %10s%s\n", qPrintable(name), i, cues[i].openedMs,
                        "not heard", "-", note);
        else
            std::printf("%-12s %4zu %10.0f %12.0f %10.0f%s\n", qPrintable(name), i,
                        cues[i].openedMs, latency, heard, note);
    }
    return 0;
}
