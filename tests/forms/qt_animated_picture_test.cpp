// The animated-picture control on Qt: what loads, what each frame repaints, the end-of-animation
// event, start and stop.
#include "forms/form.h"
#include "forms/qt/form_window.h"
#include "forms/qt/gif_animation.h"
#include "forms/qt/qt_animated_picture.h"
#include "forms/side_file.h"
#include "forms/units.h"
#include "tests/support/bad_files.h"
#include "tests/support/fake_services.h"
#include "tools/gif_file.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using forms::AnimatedPicture;
using forms::qt::QtAnimatedPicture;

namespace {

QImage filled(QColor colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct AnimatedPictureTest : ::testing::Test {
    QTemporaryDir folder;
    QtAnimatedPicture picture;
    int passes = 0;

    void SetUp() override {
        picture.onAnimationFinished = [this] { ++passes; };
    }
    std::string path(const char* name) { return (folder.path() + "/" + name).toStdString(); }
    std::string writeGif(const char* name, int frames) {
        std::vector<QImage> images;
        for (int i = 0; i < frames; ++i)
            images.push_back(filled(i % 2 ? Qt::red : Qt::blue));
        EXPECT_TRUE(tools::writeGifFile(path(name), {images, 2, true}));
        return path(name);
    }
};

// The good file's bytes cut at `length`.
QByteArray cut(const std::string& path, qint64 length) {
    QFile whole(QString::fromStdString(path));
    return whole.open(QIODevice::ReadOnly) ? whole.read(length) : QByteArray();
}

TEST_F(AnimatedPictureTest, OnlyAGifThatDecodesWholeLoads) {
    const std::string gif = writeGif("good.gif", 3);
    const qint64 size = QFileInfo(QString::fromStdString(gif)).size();
    filled(Qt::red).save(QString::fromStdString(path("picture.gif")), "PNG");
    const std::pair<const char*, QByteArray> damaged[] = {
        {"header only", cut(gif, 20)},
        {"cut in the first frame", cut(gif, size / 3)},
        {"cut in the last frame", cut(gif, size - 8)},
        {"without its trailer", cut(gif, size - 1)},
    };
    for (const auto& [name, bytes] : damaged) {
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::vector<std::string> bad = {path("picture.gif")};
    for (const auto& [name, bytes] : damaged)
        bad.push_back(path(name));
    for (const forms::testing::BadFileCase& kind : forms::testing::badFiles) {
        bad.push_back(path(kind.name));
        ASSERT_TRUE(forms::testing::makeBadFile(
            bad.back(), kind.kind,
            static_cast<qint64>(forms::largestSideFile(forms::SideFileKind::Picture)) + 1));
    }

    for (const std::string& file : bad) {
        // Returning at all shows that a FIFO without a writer was never opened.
        EXPECT_EQ(picture.loadGifFile(file), 0) << file;
        EXPECT_TRUE(picture.currentFrame().isNull()) << file;
    }
    EXPECT_EQ(picture.loadGifFile(gif), AnimatedPicture::loaded);
    EXPECT_TRUE(picture.playing());
    EXPECT_EQ(picture.currentFrame().pixelColor(0, 0), QColor(Qt::blue));
    // A bad file afterwards keeps the good one on show.
    for (const std::string& file : bad)
        EXPECT_EQ(picture.loadGifFile(file), 0) << file;
    EXPECT_EQ(picture.currentFrame().size(), QSize(20, 10));
    EXPECT_TRUE(picture.playing());
}

// Each new frame names the rectangle in which it differs from the one before, and shows exactly
// the frame; a new file names both pictures whole.
TEST_F(AnimatedPictureTest, EachFrameNamesWhatChanged) {
    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(Qt::white);
    QImage second = first;
    QPainter(&second).fillRect(QRect(5, 7, 10, 4), Qt::red);
    ASSERT_TRUE(tools::writeGifFile(path("blink.gif"), {{first, second}, 2, true}));
    ASSERT_TRUE(tools::writeGifFile(path("small.gif"), {{filled(Qt::blue)}, 2, true}));
    std::vector<QRect> changes;
    std::vector<QImage> shown;
    QObject::connect(&picture, &QtAnimatedPicture::frameChanged, [&](const QRect& changed) {
        changes.push_back(changed);
        shown.push_back(picture.currentFrame().convertToFormat(QImage::Format_RGB32));
    });

    ASSERT_EQ(picture.loadGifFile(path("small.gif")), AnimatedPicture::loaded);
    ASSERT_EQ(picture.loadGifFile(path("blink.gif")), AnimatedPicture::loaded);
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 4; }, 5000));
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(changes[0], QRect(0, 0, 20, 10));
    EXPECT_EQ(changes[1], QRect(0, 0, 40, 30));
    EXPECT_EQ(changes[2], QRect(5, 7, 10, 4)); // the red block appears
    EXPECT_EQ(changes[3], QRect(5, 7, 10, 4)); // and goes again as the loop starts over
    // The pictures shown are the frames, exactly.
    EXPECT_EQ(shown[1], first);
    EXPECT_EQ(shown[2], second);
    EXPECT_EQ(shown[3], first);
}

// An animation keeps one picture and patches, each decoded once, as it shows or ahead of it; put
// together they give every frame Qt's reader reads, through each pass. Blocks of one colour are
// kept as runs, a speckled block, whose runs would take more room than its pixels, as indexes.
TEST_F(AnimatedPictureTest, PatchesRebuildEveryFrameExactly) {
    std::vector<QImage> frames;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QImage frame(60, 40, QImage::Format_RGB32);
    frame.fill(Qt::white);
    for (int i = 0; i < 6; ++i) {
        const QRect block(i * 9, 40 - (i + 1) * 6, 12, 5);
        if (i == 4)
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x)
                    frame.setPixelColor(x, y, colours[(x + 2 * y) % 4]);
        else if (i != 3) // one frame the same as the one before
            QPainter(&frame).fillRect(block, colours[i % 4]);
        frames.push_back(frame);
    }
    ASSERT_TRUE(tools::writeGifFile(path("steps.gif"), {frames, 3, true}));
    QFile file(QString::fromStdString(path("steps.gif")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const auto& [checkWhole, ahead] : {std::pair{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(::testing::Message() << "checked whole " << checkWhole << ", ahead " << ahead);
        const auto animation = forms::qt::GifAnimation::open(bytes, checkWhole);
        ASSERT_TRUE(animation);
        int decodedAhead = 0;
        while (ahead && animation->decodeAhead())
            ++decodedAhead;
        EXPECT_EQ(decodedAhead, ahead ? 5 : 0);
        EXPECT_FALSE(ahead && animation->decodeAhead());
        EXPECT_EQ(animation->loopCount(), -1);
        QImage shown = animation->first();
        size_t index = 0;
        std::vector<size_t> played;
        for (int step = 0; step < 2 * 6; ++step) {
            const bool more = animation->hasFrameAfter(index);
            EXPECT_EQ(more, index + 1 < frames.size()) << "frame " << index;
            index = more ? index + 1 : 0;
            const QRect changed = animation->showFrame(index, shown);
            EXPECT_EQ(changed.isEmpty(), index == 3) << "frame " << index;
            EXPECT_EQ(animation->delayMs(index), 30);
            EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), frames[index])
                << "frame " << index;
        }
    }
}

TEST_F(AnimatedPictureTest, EveryPassOfALoopRaisesTheEndEventAndStopHoldsTheFrame) {
    ASSERT_EQ(picture.loadGifFile(writeGif("loop.gif", 3)), AnimatedPicture::loaded);
    EXPECT_TRUE(QTest::qWaitFor([this] { return passes >= 2; }, 5000));
    picture.stopAnimation();
    EXPECT_FALSE(picture.playing());
    const int stoppedAt = passes;
    const QImage held = picture.currentFrame();
    QTest::qWait(200);
    EXPECT_EQ(passes, stoppedAt);
    EXPECT_EQ(picture.currentFrame(), held);
    picture.startAnimation();
    EXPECT_TRUE(picture.playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return passes > stoppedAt; }, 5000));
}

TEST(AnimatedPictureHost, TheWindowShowsTheTooltipOfTheControlUnderThePointer) {
    using forms::px;
    const forms::ControlSpec controls[] = {{.kind = forms::ControlKind::AnimatedPicture,
                                            .name = "AniGIF1",
                                            .left = px(20),
                                            .top = px(10),
                                            .width = px(50),
                                            .height = px(40)}};
    forms::testing::FakeServices fakes;
    forms::Form form(fakes.services,
                     {{.name = "Form1", .width = px(100), .height = px(80)}, controls, {}, {}});
    form.load();
    form.control("AniGIF1").toolTip = "液相线";
    forms::qt::FormWindow window(form);
    window.show();
    const auto pointAt = [&](QPoint at) {
        QTest::mouseMove(&window, at);
        return window.toolTip().toStdString();
    };
    EXPECT_EQ(pointAt({30, 20}), "液相线");
    EXPECT_EQ(pointAt({90, 70}), "");
    // No tip shows while a button is held: a drag over the control leaves it to the release.
    QTest::mousePress(&window, Qt::LeftButton, {}, {90, 70});
    EXPECT_EQ(pointAt({30, 20}), "");
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {30, 20});
    EXPECT_EQ(window.toolTip().toStdString(), "液相线");
}

} // namespace
