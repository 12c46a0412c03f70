// The media player on the media library, and the clip player's window on it, with real files: the
// sample clips of the builds, a tone and a tune written here, and files it cannot play.
#include "forms/qt/media/sound_decoder.h"
#include "forms/qt/qt_media_player.h"
#include "forms/qt/qt_services.h"
#include "player/player_window.h"
#include "tests/player/sound_files.h"
#include "tests/support/event_wait.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

using namespace forms;
using namespace forms::testing;
using forms::qt::QtMediaPlayer;

namespace {

qint64 durationOf(const std::function<void()>& call) {
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

struct QtMediaPlayerTest : ::testing::Test {
    QTemporaryDir folder;
    QtMediaPlayer player;

    std::string file(const char* name) { return folder.filePath(name).toStdString(); }
    bool advances() {
        return waitFor([&] { return player.position() > 300; });
    }
};

TEST_F(QtMediaPlayerTest, PlaysClipsWithTheirPictureAndSoundsWithout) {
    write(folder.filePath("tone.wav"), toneWav());
    write(folder.filePath("tune.mid"), tuneMidi());
    const struct {
        std::string path;
        bool picture;
    } media[] = {{SAMPLE_AVI, true},
                 {SAMPLE_MPG, true},
                 {file("tone.wav"), false},
                 {file("tune.mid"), false},
                 {TITLE_MUSIC, false}}; // the title music that lies beside 相图
    for (const auto& m : media) {
        player.setFileName(m.path);
        EXPECT_EQ(player.fileName(), m.path);
        EXPECT_TRUE(advances()) << m.path;
        EXPECT_EQ(player.showsPicture(), m.picture) << m.path;
    }
    player.setFileName("");
    EXPECT_EQ(player.fileName(), "");
    EXPECT_EQ(player.position(), 0);
    EXPECT_FALSE(player.showsPicture());
}

TEST_F(QtMediaPlayerTest, PictureIsPaintedIntoItsPlaceWithItsProportionsKept) {
    // The sample clip is 320 x 240 on a dark blue ground: in a square place it fills the width
    // and leaves black bands above and below.
    const auto painted = [&] {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        player.paintPicture(painter, QRect(0, 0, 400, 400));
        return image;
    };
    player.setFileName(SAMPLE_AVI);
    // One painting per look: the picture may appear between two paintings, black until its
    // first frame arrives.
    ASSERT_TRUE(waitFor([&] {
        const QRgb centre = painted().pixel(200, 200);
        return centre != QColor(Qt::black).rgb() && centre != QColor(Qt::green).rgb();
    }));
    const QImage image = painted();
    EXPECT_EQ(image.pixel(200, 20), QColor(Qt::black).rgb());
    EXPECT_EQ(image.pixel(200, 380), QColor(Qt::black).rgb());
    long red = 0, blue = 0;
    for (int y = 60; y < 340; y += 4)
        for (int x = 0; x < 400; x += 4) {
            red += qRed(image.pixel(x, y));
            blue += qBlue(image.pixel(x, y));
        }
    EXPECT_GT(blue, red * 2);
    player.setFileName("");
    EXPECT_EQ(painted().pixel(200, 200), QColor(Qt::green).rgb());
}

TEST_F(QtMediaPlayerTest, PuttingTheSamePathAgainPlaysFromTheStart) {
    player.setFileName(SAMPLE_AVI);
    ASSERT_TRUE(waitFor([&] { return player.position() > 1500; }));
    player.setFileName(SAMPLE_AVI);
    EXPECT_TRUE(advances());
    EXPECT_LT(player.position(), 1500);
}

TEST_F(QtMediaPlayerTest, PauseHaltsPlayResumesMuteLetsItPlayOn) {
    player.setFileName(SAMPLE_AVI);
    ASSERT_TRUE(advances());
    player.pause();
    runEvents(200);
    const qint64 paused = player.position();
    runEvents(400);
    EXPECT_EQ(player.position(), paused);
    player.setMute(true);
    player.play();
    EXPECT_TRUE(waitFor([&] { return player.position() > paused + 300; }));
}

// Each test runs in a process of its own, so the media library is still loading when the first
// file is put: a pause asked meanwhile holds once the file opens, and play resumes it.
TEST_F(QtMediaPlayerTest, PauseAskedWhileTheLibraryLoadsHolds) {
    write(folder.filePath("tone.wav"), toneWav());
    player.setFileName(file("tone.wav"));
    player.pause();
    runEvents(800);
    EXPECT_EQ(player.position(), 0);
    player.play();
    EXPECT_TRUE(advances());
}

// A clip paused before its pipeline has started shows its first picture and holds there; play
// starts it. A clip that has ended keeps its last picture, and play starts it again.
TEST_F(QtMediaPlayerTest, PauseBeforeAClipStartsHoldsAndPlayAfterItsEndStartsItAgain) {
    player.setFileName(SAMPLE_AVI);
    player.pause();
    ASSERT_TRUE(waitFor([&] { return player.showsPicture(); }));
    runEvents(800);
    EXPECT_LT(player.position(), 200);
    player.play();
    ASSERT_TRUE(advances());

    // The sample clip lasts four seconds; it has ended once its position stands for a second.
    qint64 last = -1;
    int standing = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            const qint64 now = player.position();
            standing = now == last && now > 3500 ? standing + 1 : 0;
            last = now;
            runEvents(100);
            return standing == 10;
        },
        20000));
    EXPECT_TRUE(player.showsPicture());
    player.play();
    EXPECT_TRUE(waitFor([&] { return player.position() > 0 && player.position() < 1500; }));
    EXPECT_TRUE(advances());
}

TEST_F(QtMediaPlayerTest, EveryCallReturnsPromptlyWithNoFile) {
    for (const std::string& path : {std::string(""), file("missing.avi")}) {
        player.setFileName(path);
        EXPECT_EQ(player.fileName(), path);
        EXPECT_LT(durationOf([&] {
                      player.setMute(true);
                      player.pause();
                      player.play();
                      player.setMute(false);
                  }),
                  promptMs);
        EXPECT_FALSE(player.showsPicture());
        EXPECT_EQ(player.position(), 0);
    }
}

// A sound ended, paused, or replaced before its instruments were loaded.
TEST_F(QtMediaPlayerTest, SoundsPlayAgainAfterTheirEndAndAStopBeforeTheyOpenHolds) {
    write(folder.filePath("tune.mid"), tuneMidi());
    player.setFileName(file("tune.mid"));
    player.setFileName(""); // at once, while the tune is still being opened
    runEvents(500);
    EXPECT_EQ(player.position(), 0);

    player.setFileName(file("tune.mid"));
    ASSERT_TRUE(waitFor([&] { return player.position() >= 1900; })); // four half-second notes
    runEvents(400);                                                  // and it has ended
    player.play();
    EXPECT_TRUE(waitFor([&] { return player.position() > 0 && player.position() < 1500; }));
    player.pause();
    runEvents(300);
    const qint64 paused = player.position();
    runEvents(300);
    EXPECT_EQ(player.position(), paused);
}

// Sounds are told from clips by their first bytes, and decode to the samples they hold.
TEST_F(QtMediaPlayerTest, SoundDecodersReadMidiAndWavOnly) {
    write(folder.filePath("tone.wav"), toneWav());
    write(folder.filePath("tune.mid"), tuneMidi());
    write(folder.filePath("tune.avi"), tuneMidi()); // named as a clip, still a tune
    write(folder.filePath("text.wav"), "RIFF, but not a sound\n");
    EXPECT_TRUE(forms::qt::isSoundFile(folder.filePath("tune.avi")));
    EXPECT_FALSE(forms::qt::isSoundFile(SAMPLE_AVI));
    EXPECT_FALSE(forms::qt::isSoundFile(folder.filePath("text.wav")));
    EXPECT_EQ(forms::qt::soundDecoderFor(SAMPLE_AVI), nullptr);

    // Two seconds of 16-bit mono at 22050 Hz, the tone's peak as written.
    const auto tone = forms::qt::soundDecoderFor(folder.filePath("tone.wav"));
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->format().sampleRate, 22050);
    EXPECT_EQ(tone->format().channelCount, 1);
    EXPECT_EQ(tone->lengthMs(), 2000);
    std::vector<qint16> samples(22050 * 2 + 100);
    EXPECT_EQ(tone->read(reinterpret_cast<char*>(samples.data()), samples.size() * 2),
              22050 * 2 * 2);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 3000, 2);

    // Four half-second notes: about two seconds of stereo sound that is not silent.
    const auto tune = forms::qt::soundDecoderFor(folder.filePath("tune.mid"));
    ASSERT_NE(tune, nullptr);
    EXPECT_EQ(tune->format().channelCount, 2);
    EXPECT_GE(tune->lengthMs(), 1950);
    EXPECT_LT(tune->lengthMs(), 3000);
    std::vector<qint16> stereo(4096);
    qint64 loudest = 0, total = 0;
    for (qint64 read; (read = tune->read(reinterpret_cast<char*>(stereo.data()), 8192)) > 0;) {
        total += read;
        for (qint64 i = 0; i < read / 2; ++i)
            loudest = std::max<qint64>(loudest, std::abs(stereo[static_cast<std::size_t>(i)]));
    }
    EXPECT_GT(loudest, 500);
    EXPECT_NEAR(static_cast<double>(total) / (44100 * 4), tune->lengthMs() / 1000.0, 0.05);
}

TEST(QtServices, OpenFilterIsOneEntryWithThreePatterns) {
    EXPECT_EQ(forms::qt::nameFilters("All Mpeg Files,Avi|*.mpg;*.mpv;*.avi"),
              QStringList{"All Mpeg Files,Avi (*.mpg *.mpv *.avi)"});
}

// The clip player on the real media service: files it cannot play leave it silent and alive.
struct KavimoOnRealPlayer : ::testing::Test {
    QTemporaryDir folder;
    FakeServices fakes;
    Services services = [this] {
        Services s = fakes.services;
        s.makeMediaPlayer = [] { return std::make_unique<QtMediaPlayer>(); };
        return s;
    }();
    player::Kavimo form{services, {.defaultClipName = "\\no-such-clip.avi"}};

    QtMediaPlayer& player() {
        return dynamic_cast<QtMediaPlayer&>(*form.control("MediaPlayer1").player);
    }
    // Picks a menu item from a right click on the bare window; returns how long it took.
    qint64 choose(const std::string& item) {
        fakes.popupMenu.script.push_back(FakePopupMenu::pick(item));
        return durationOf([&] { click(form, 5, 200, RightButton); });
    }
    qint64 open(const std::string& path) {
        fakes.dialogs.openAnswers.push_back(path);
        return choose("mnuOpen");
    }
};

TEST_F(KavimoOnRealPlayer, MissingDefaultClipLeavesTheWindowWorking) {
    EXPECT_LT(durationOf([&] { form.load(); }), promptMs);
    EXPECT_TRUE(form.caption.ends_with("/no-such-clip.avi"));
    runEvents(300);
    EXPECT_LT(choose("mnu6"), promptMs);
    EXPECT_LT(choose("mnu3"), promptMs);
    EXPECT_TRUE(form.menu("mnu7").visible);
    EXPECT_TRUE(form.menu("mnu2").visible);
    EXPECT_FALSE(form.unloaded());
}

TEST_F(KavimoOnRealPlayer, UnplayableFilesLeaveItSilentAndTheNextClipPlays) {
    form.load();
    write(folder.filePath("text.avi"), "a text file, not a clip\n");
    write(folder.filePath("empty.avi"), {});
    QFile sample(SAMPLE_AVI);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    write(folder.filePath("truncated.avi"), sample.read(sample.size() / 4));
    sample.close();
    QFile mpeg(SAMPLE_MPG);
    ASSERT_TRUE(mpeg.open(QIODevice::ReadOnly));
    write(folder.filePath("truncated.mpg"), mpeg.read(4096));
    // A clip plays first, as the player's own clip would; it also brings the media framework
    // up, which the first file of a process waits for.
    open(SAMPLE_AVI);
    ASSERT_TRUE(waitFor([&] { return player().position() > 300; }));

    for (const char* name : {"text.avi", "empty.avi", "truncated.avi", "truncated.mpg"}) {
        const std::string path = folder.filePath(name).toStdString();
        EXPECT_LT(open(path), promptMs) << name;
        runEvents(1500); // the media framework gives up on the file or plays what there is
        EXPECT_EQ(player().fileName(), path);
        // The menu still works, and every call on the player returns at once.
        EXPECT_LT(choose("mnu3"), promptMs) << name;
        EXPECT_LT(choose("mnu6"), promptMs) << name;
        EXPECT_LT(choose("mnu2"), promptMs) << name;
        EXPECT_LT(choose("mnu7"), promptMs) << name;
        // The next clip opens at once and plays.
        EXPECT_LT(open(SAMPLE_AVI), promptMs) << name;
        EXPECT_TRUE(waitFor([&] { return player().position() > 300 && player().showsPicture(); }))
            << name;
        EXPECT_FALSE(form.unloaded());
    }
    EXPECT_TRUE(form.caption.ends_with("/no-such-clip.avi"));
}

} // namespace
