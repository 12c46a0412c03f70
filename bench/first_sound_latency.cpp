// How long a program's first sound takes from its cue to its first audible sample, the program
// started afresh each round: 相图 cues its title music while its first window loads, when
// nothing of the sound path is loaded yet. Needs a sound server whose default sink's monitor it
// records; scripts/first-sound-latency.sh starts a private one and an X server and runs this.
//
//   first_sound_latency [--rounds N] [--probe LIBRARY] SOUND PROGRAM...
//
// Each round starts each PROGRAM in turn (several compare builds) from its own folder, finds the
// first audible sample played after the start, and stops the program once it is heard (or after
// three seconds). The times:
//   start   the program is started (just before its process is made);
//   cue     the program cues SOUND, the path ending the media player's file name. LIBRARY is
//           bench/cue_probe.cpp, preloaded to note the program's first stat() of that path, which
//           is the first thing a media player does with a file name it is given. It costs one
//           comparison per stat() call, nothing measurable beside a start of 100 ms and more;
//           without it the cue is not known and only start to sound is printed.
//   sound   the first audible sample reaches the sink, to within the monitor's 5 ms latency.
// Cue to sound is what a user hears as the sound's delay; start to sound bounds it from above
// without any help from inside the program.
#include "bench/sink_monitor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using bench::Clock;

constexpr int longestWaitMs = 3000;
constexpr int quietBetweenRoundsMs = 500;

// The cue's time noted by the probe, if it noted one.
std::optional<Clock::time_point> cueNoted(const QString& file) {
    QFile noted(file);
    if (!noted.open(QIODevice::ReadOnly)) return std::nullopt;
    bool ok = false;
    const qint64 ns = noted.readAll().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return Clock::time_point(std::chrono::nanoseconds(ns));
}

struct Round {
    double cueMs = bench::SinkMonitor::none;   // after the start
    double soundMs = bench::SinkMonitor::none; // after the start
};

// Starts the program, waits until its sound is heard, and stops it.
Round runOnce(const bench::SinkMonitor& monitor, const QString& program, const QString& probe,
              const QString& sound, const QString& cueFile) {
    QFile::remove(cueFile);
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!probe.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), probe);
        environment.insert(QStringLiteral("CUE_PROBE_FILE"), sound);
        environment.insert(QStringLiteral("CUE_PROBE_OUT"), cueFile);
    }
    process.setProcessEnvironment(environment);
    const Clock::time_point start = Clock::now();
    process.start();
    Round round;
    while (bench::msBetween(start, Clock::now()) < longestWaitMs) {
        bench::runEvents(20);
        round.soundMs = monitor.audibleBetween(start, Clock::now()).first;
        if (round.soundMs != bench::SinkMonitor::none) break;
    }
    process.terminate();
    if (!process.waitForFinished(2000)) process.kill();
    process.waitForFinished();
    if (const auto cue = cueNoted(cueFile)) round.cueMs = bench::msBetween(start, *cue);
    bench::runEvents(quietBetweenRoundsMs);
    return round;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printSpread(const char* what, const std::vector<double>& values) {
    if (values.empty()) return;
    std::printf("%-14s median %6.0f  min %6.0f  max %6.0f  (%zu rounds)\n", what, median(values),
                *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()), values.size());
}

} // namespace

// The times of one program over its rounds.
struct Times {
    std::vector<double> cues, sounds, delays;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 15;
    QString probe;
    QStringList positional;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size())
            rounds = args[++i].toInt();
        else if (args[i] == "--probe" && i + 1 < args.size())
            probe = QFileInfo(args[++i]).absoluteFilePath();
        else
            positional << args[i];
    }
    if (positional.size() < 2) {
        std::fprintf(stderr, "usage: first_sound_latency [--rounds N] [--probe LIBRARY] SOUND "
                             "PROGRAM...\n");
        return 2;
    }
    const QString sound = positional.takeFirst();
    QStringList programs;
    for (const QString& program : positional)
        programs << QFileInfo(program).absoluteFilePath();
    bench::SinkMonitor monitor(5);
    if (!monitor.start()) return 1;
    QTemporaryDir scratch;
    const QString cueFile = scratch.filePath(QStringLiteral("cue"));

    std::vector<Times> times(programs.size());
    std::printf("%5s %14s %16s %14s  %s\n", "round", "start-cue ms", "start-sound ms",
                "cue-sound ms", "program");
    // The programs take turns, so a machine busy for a while weighs on each alike.
    for (int i = 1; i <= rounds; ++i)
        for (qsizetype p = 0; p < programs.size(); ++p) {
            const Round round = runOnce(monitor, programs[p], probe, sound, cueFile);
            const bool heard = round.soundMs != bench::SinkMonitor::none;
            const bool cued = round.cueMs != bench::SinkMonitor::none;
            const auto ms = [](double value) { return QString::number(value, 'f', 0); };
            std::printf("%5d %14s %16s %14s  %s\n", i, cued ? qPrintable(ms(round.cueMs)) : "-",
                        heard ? qPrintable(ms(round.soundMs)) : "not heard",
                        cued && heard ? qPrintable(ms(round.soundMs - round.cueMs)) : "-",
                        qPrintable(QFileInfo(programs[p]).fileName()));
            Times& those = times[static_cast<std::size_t>(p)];
            if (cued) those.cues.push_back(round.cueMs);
            if (heard) those.sounds.push_back(round.soundMs);
            if (cued && heard) those.delays.push_back(round.soundMs - round.cueMs);
        }
    bool allHeard = true;
    for (qsizetype p = 0; p < programs.size(); ++p) {
        const Times& those = times[static_cast<std::size_t>(p)];
        std::printf("== %s\n", qPrintable(programs[p]));
        printSpread("start to cue", those.cues);
        printSpread("start to sound", those.sounds);
        printSpread("cue to sound", those.delays);
        allHeard = allHeard && those.sounds.size() == static_cast<std::size_t>(rounds);
    }
    return allHeard ? 0 : 1;
}
