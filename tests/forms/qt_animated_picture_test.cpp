// The animated-picture control on Qt: what loads, the end-of-animation event, start and stop.
#include "forms/form.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_animated_picture.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tools/gif_file.h"

#include <QFile>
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

TEST_F(AnimatedPictureTest, OnlyAReadableGifLoads) {
    QFile(QString::fromStdString(path("empty.gif"))).open(QIODevice::WriteOnly);
    filled(Qt::red).save(QString::fromStdString(path("picture.gif")), "PNG");
    const std::string gif = writeGif("good.gif", 3);
    QFile truncated(QString::fromStdString(path("truncated.gif")));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    QFile whole(QString::fromStdString(gif));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    truncated.write(whole.read(20));
    truncated.close();

    for (const char* bad : {"missing.gif", "empty.gif", "picture.gif", "truncated.gif"}) {
        EXPECT_EQ(picture.loadGifFile(path(bad)), 0) << bad;
        EXPECT_TRUE(picture.currentFrame().isNull()) << bad;
    }
    EXPECT_EQ(picture.loadGifFile(gif), AnimatedPicture::loaded);
    EXPECT_TRUE(picture.playing());
    EXPECT_EQ(picture.currentFrame().pixelColor(0, 0), QColor(Qt::blue));
    // A bad file afterwards keeps the good one on show.
    EXPECT_EQ(picture.loadGifFile(path("empty.gif")), 0);
    EXPECT_EQ(picture.currentFrame().size(), QSize(20, 10));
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
}

} // namespace
