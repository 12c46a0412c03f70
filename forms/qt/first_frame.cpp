#include "forms/qt/first_frame.h"

#include "forms/qt/display_round_trip.h"

#include <QThreadPool>
#include <QTimer>
#include <utility>
#include <vector>

namespace forms::qt {

namespace {

enum class Stage { NoWindowYet, Waiting, Painted };

constexpr int longestWaitMs = 1000;

Stage stage = Stage::NoWindowYet;
int workerThreads = 0; // the painter's worker threads at most, before the hold

std::vector<std::function<void()>>& waitingWork() {
    static std::vector<std::function<void()>> work;
    return work;
}

void release() {
    if (stage == Stage::Painted) return;
    stage = Stage::Painted;
    // The frame is on its way to the screen once the paint has returned, but the X server may
    // not have put it there yet: what waited for it starts only once it has.
    waitForDisplay();
    QThreadPool::globalInstance()->setMaxThreadCount(workerThreads);
    for (auto& work : std::exchange(waitingWork(), {}))
        work();
}

} // namespace

void holdUntilFirstFrame() {
    if (stage != Stage::NoWindowYet) return;
    stage = Stage::Waiting;
    workerThreads = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QTimer::singleShot(longestWaitMs, release);
}

void framePainted() {
    // The frame reaches the screen once the paint event has returned.
    if (stage == Stage::Waiting) QTimer::singleShot(0, release);
}

void afterFirstFrame(std::function<void()> work) {
    if (stage == Stage::Waiting)
        waitingWork().push_back(std::move(work));
    else
        work();
}

} // namespace forms::qt
