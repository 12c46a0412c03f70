// What the default sink of a sound server plays, recorded through its monitor with the time each
// block arrived, so a sound's first audible sample can be placed on the steady clock. Needs
// parec and pacat (pulseaudio-utils) and a server, such as the private one of
// scripts/sound-latency.sh.
#pragma once

#include <QProcess>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b);

// Runs the Qt events for a while.
void runEvents(int milliseconds);

class SinkMonitor {
  public:
    // Records with the given latency, which also holds the sink at that latency: a small one
    // makes the times the program's own delay to within a few milliseconds.
    explicit SinkMonitor(int latencyMs);
    ~SinkMonitor();
    SinkMonitor(const SinkMonitor&) = delete;
    SinkMonitor& operator=(const SinkMonitor&) = delete;

    // Waits until the recording runs; false, with the reason on stderr, when it does not.
    bool start();

    static constexpr double none = -1;
    // The first audible sample played within the time span, as milliseconds after `from`, and
    // how long the audible part lasts; none when all is silent.
    std::pair<double, double> audibleBetween(Clock::time_point from, Clock::time_point until) const;

  private:
    void record();
    double recordedMs() const;

    int latencyMs_;
    // Silence keeps the sink running, so its monitor records from the start and every sound's
    // first samples are timed as they are played.
    QProcess silence_;
    FILE* pipe_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex lock_;
    std::vector<short> samples_;
    std::vector<std::pair<Clock::time_point, std::size_t>> blocks_;
};

} // namespace bench
