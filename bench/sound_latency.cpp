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
#include "bench/sink_monitor.h"
#include "forms/qt/qt_media_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <vector>

using bench::Clock;
using bench::msBetween;
using bench::runEvents;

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
    bench::SinkMonitor monitor(recordLatency);
    if (!monitor.start()) return 1;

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

    std::printf("%-12s %4s %10s %12s %10s\n", "file", "cue", "opened ms", "latency ms", "heard ms");
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const auto [latency, heard] = monitor.audibleBetween(cues[i].at, cues[i].stopped);
        const char* note = i == 0          ? "  (first in the process)"
                           : cues[i].first ? "  (first on its player)"
                                           : "";
        const QString name = QFileInfo(cues[i].file).fileName();
        if (latency == bench::SinkMonitor::none)
            std::printf("%-12s %4zu %10.0f %12s %10s%s\n", qPrintable(name), i, cues[i].openedMs,
                        "not heard", "-", note);
        else
            std::printf("%-12s %4zu %10.0f %12.0f %10.0f%s\n", qPrintable(name), i,
                        cues[i].openedMs, latency, heard, note);
    }
    return 0;
}
