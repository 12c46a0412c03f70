#include "bench/sink_monitor.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <string>

namespace bench {

namespace {

constexpr int rate = 48000;
constexpr int audible = 200; // of 32767: far above the null sink's silence, below any sound

} // namespace

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void runEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

SinkMonitor::SinkMonitor(int latencyMs) : latencyMs_(latencyMs) {}

SinkMonitor::~SinkMonitor() {
    stop_ = true;
    silence_.kill();
    silence_.waitForFinished();
    if (thread_.joinable()) thread_.join();
    if (pipe_) pclose(pipe_);
}

bool SinkMonitor::start() {
    silence_.start(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("/dev/zero"),
                                             QStringLiteral("--latency-msec=%1").arg(latencyMs_)});
    const std::string command = "parec --raw --format=s16le --channels=1 --rate=48000 "
                                "--latency-msec=" +
                                std::to_string(latencyMs_) + " -d @DEFAULT_MONITOR@";
    pipe_ = popen(command.c_str(), "r");
    if (!silence_.waitForStarted() || !pipe_) {
        std::fprintf(stderr, "parec cannot record the sound server's monitor\n");
        return false;
    }
    thread_ = std::thread([this] { record(); });
    // The recording takes a second or so to begin.
    for (int waited = 0; recordedMs() < 300; waited += 50) {
        if (waited > 10'000) {
            std::fprintf(stderr, "the sound server's monitor records nothing\n");
            return false;
        }
        runEvents(50);
    }
    return true;
}

double SinkMonitor::recordedMs() const {
    const std::lock_guard hold(lock_);
    return samples_.size() * 1000.0 / rate;
}

// A sample's time is counted from the least delayed block around the span: the sink plays at a
// steady rate, but its count may slip over a long recording.
std::pair<double, double> SinkMonitor::audibleBetween(Clock::time_point from,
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

void SinkMonitor::record() {
    std::vector<short> block(240);
    while (!stop_) {
        const std::size_t read = fread(block.data(), sizeof(short), block.size(), pipe_);
        if (read == 0) return;
        const std::lock_guard hold(lock_);
        samples_.insert(samples_.end(), block.begin(), block.begin() + read);
        blocks_.emplace_back(Clock::now(), samples_.size());
    }
}

} // namespace bench
