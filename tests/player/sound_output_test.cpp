// A sound with no sound server to play on: it plays silently and on time, and no call waits for
// the server.
#include "forms/qt/media/sound_output.h"
#include "tests/player/sound_files.h"
#include "tests/support/event_wait.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms::testing;
using forms::qt::SoundOutput;

namespace {

// Each test runs in a process of its own, whose connection to the server is made with its first
// sound: at this address there is none.
struct SoundWithoutServer : ::testing::Test {
    static void SetUpTestSuite() { qputenv("PULSE_SERVER", "unix:/nonexistent/native"); }

    QTemporaryDir folder;
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        write(path, bytes);
        return path;
    }
};

TEST_F(SoundWithoutServer, PlaysSilentlyToItsEndAndAPauseHolds) {
    SoundOutput tune(file("tune.mid", tuneMidi()), false);
    ASSERT_TRUE(waitFor([&] { return tune.positionMs() > 300; }));
    tune.pause();
    const qint64 paused = tune.positionMs();
    runEvents(300);
    EXPECT_EQ(tune.positionMs(), paused);
    EXPECT_FALSE(tune.ended());
    tune.resume();
    ASSERT_TRUE(waitFor([&] { return tune.ended(); }));
    EXPECT_GE(tune.positionMs(), 1950); // its length: four half-second notes
}

// A file that cannot be decoded never starts, so it never ends either.
TEST_F(SoundWithoutServer, AnUndecodableFileStaysAtItsStart) {
    SoundOutput text(file("text.wav", "RIFF, but not a sound\n"), false);
    runEvents(500);
    EXPECT_EQ(text.positionMs(), 0);
    EXPECT_FALSE(text.ended());
}

// A sound dropped or paused before its file is open: the dropped one is gone, the paused one
// starts only when resumed.
TEST_F(SoundWithoutServer, DropAndPauseBeforeTheFileIsOpenHold) {
    { SoundOutput dropped(file("tune.mid", tuneMidi()), false); }
    SoundOutput paused(file("tone.wav", toneWav()), false);
    paused.pause();
    runEvents(500);
    EXPECT_EQ(paused.positionMs(), 0);
    paused.resume();
    EXPECT_TRUE(waitFor([&] { return paused.positionMs() > 300; }));
}

} // namespace
