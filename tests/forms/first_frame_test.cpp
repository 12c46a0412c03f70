// Work held for a program's first frame: it runs at once before any window is shown, waits while
// the first window is on its way, and runs once that window has painted. The stages belong to the
// process: like every test here, this one runs in a process of its own.
#include "forms/qt/first_frame.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <vector>

using namespace forms::qt;

TEST(FirstFrame, WorkWaitsForTheFirstWindowsPaintingOnly) {
    std::vector<int> done;
    afterFirstFrame([&] { done.push_back(1); });
    EXPECT_EQ(done, std::vector<int>{1}); // no window yet: nothing to wait for

    holdUntilFirstFrame();
    afterFirstFrame([&] { done.push_back(2); });
    afterFirstFrame([&] { done.push_back(3); });
    QCoreApplication::processEvents();
    EXPECT_EQ(done, std::vector<int>{1}); // the window has not painted

    framePainted();
    EXPECT_EQ(done, std::vector<int>{1}); // the frame reaches the screen after the paint event
    QCoreApplication::processEvents();
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));

    holdUntilFirstFrame(); // a later window holds nothing
    afterFirstFrame([&] { done.push_back(4); });
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4}));
}

TEST(FirstFrame, TheWorkerThreadsAreOneUntilTheFirstFrameAndAsBeforeOnceItIsPainted) {
    QThreadPool& workers = *QThreadPool::globalInstance();
    workers.setMaxThreadCount(6);
    holdUntilFirstFrame();
    EXPECT_EQ(workers.maxThreadCount(), 1);
    int seenByWaitingWork = 0;
    afterFirstFrame([&] { seenByWaitingWork = workers.maxThreadCount(); });
    framePainted();
    QCoreApplication::processEvents();
    EXPECT_EQ(seenByWaitingWork, 6); // restored before the work that waited starts
    EXPECT_EQ(workers.maxThreadCount(), 6);
}
