// The media player handed what is not a sound or clip file at all: a directory, a FIFO, a file
// far too large. The call returns at once, what played stops, and the next file plays.
#include "forms/qt/qt_media_player.h"
#include "forms/side_file.h"
#include "tests/support/bad_files.h"
#include "tests/support/event_wait.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;

namespace {

TEST(MediaPlayerSideFiles, AFileThatMayNotBeOpenedPlaysAsSilence) {
    QTemporaryDir folder;
    forms::qt::QtMediaPlayer player;
    player.setFileName(SAMPLE_AVI);
    ASSERT_TRUE(waitFor([&] { return player.position() > 300; }));

    for (const char* name : {"clip.avi", "sound.wav"}) {
        const std::string path = folder.filePath(name).toStdString();
        const auto largest = static_cast<qint64>(largestSideFile(mediaFileKind(path)));
        for (const BadFile kind : {BadFile::Directory, BadFile::Fifo, BadFile::Oversized}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(static_cast<int>(kind)));
            ASSERT_TRUE(makeBadFile(path, kind, largest + 1));
            QElapsedTimer clock;
            clock.start();
            player.setFileName(path);
            player.pause();
            player.play();
            EXPECT_LT(clock.elapsed(), promptMs);
            EXPECT_EQ(player.fileName(), path);
            runEvents(300);
            EXPECT_EQ(player.position(), 0);
            EXPECT_FALSE(player.showsPicture());

            player.setFileName(SAMPLE_AVI);
            EXPECT_TRUE(waitFor([&] { return player.position() > 300; }));
        }
    }
}

} // namespace
