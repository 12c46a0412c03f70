// Running the Qt event loop in tests that wait on real players and threads.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace forms::testing {

// A call that waits this long has hung: the window would stand frozen. The margin holds on a
// loaded machine; how fast the calls really are is measured in bench/media_player_bench.
constexpr qint64 promptMs = 5000;

// Lets the media framework's messages arrive for a while.
inline void runEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs events until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        runEvents(20);
    }
    return true;
}

} // namespace forms::testing
