// tirvane driven as a user would, with fake animated pictures; and its stored animations read
// back with Qt's own GIF reader.
#include "demos/tirvane/conjugate_evaporation_window.h"
#include "demos/tirvane/pictures.h"
#include "forms/qt/qt_animated_picture.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QImageReader>
#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;
using tirvane::ConjugateEvaporationWindow;

namespace {

constexpr QPoint buttons[] = {{236, 116}, {492, 116}};

struct TirvaneTest : ::testing::Test {
    FakeServices fakes;
    ConjugateEvaporationWindow form{fakes.services};

    void SetUp() override { form.load(); }
    FakeAnimatedPicture& panel(int index) { return *fakes.animations.at(index); }
    const std::string& caption(int index) { return form.control("Command1", index).caption; }
    void press(int index) { click(form, buttons[index].x(), buttons[index].y()); }
};

TEST_F(TirvaneTest, BothPanelsHoldTheirAnimationsAndStandStillAtStart) {
    ASSERT_EQ(fakes.animations.size(), 2u);
    for (int index : {0, 1}) {
        EXPECT_EQ(panel(index).calls,
                  (std::vector<std::string>{"LoadGifFile=" + tirvane::panelAnimation(index),
                                            "StopAnimation"}));
        EXPECT_EQ(caption(index), "启动");
    }
    EXPECT_NE(tirvane::panelAnimation(0), tirvane::panelAnimation(1));
}

TEST_F(TirvaneTest, EachButtonStartsAndStopsItsOwnPanel) {
    press(0);
    EXPECT_EQ(caption(0), "停止");
    EXPECT_TRUE(panel(0).playing());
    EXPECT_FALSE(panel(1).playing());
    EXPECT_EQ(caption(1), "启动");
    press(1);
    press(0);
    EXPECT_EQ(caption(0), "启动");
    EXPECT_FALSE(panel(0).playing());
    EXPECT_EQ(caption(1), "停止");
    EXPECT_TRUE(panel(1).playing());
    EXPECT_EQ(panel(0).calls.back(), "StopAnimation");
    form.TogglePanelAnimation(2); // no such panel
    EXPECT_EQ(caption(1), "停止");
}

TEST_F(TirvaneTest, TheEndOfAnAnimationResetsOnlyItsPanel) {
    press(0);
    press(1);
    panel(1).finishPass();
    EXPECT_EQ(caption(1), "启动");
    EXPECT_FALSE(panel(1).playing());
    EXPECT_EQ(caption(0), "停止");
    EXPECT_TRUE(panel(0).playing());
    press(1); // and the next press starts it again
    EXPECT_EQ(caption(1), "停止");
    EXPECT_TRUE(panel(1).playing());
}

TEST_F(TirvaneTest, TheAxisLettersLieOnThePanelsPictures) {
    const QColor green(0, 160, 0);
    for (int index : {0, 1}) {
        panel(index).frame = QImage(250, 345, QImage::Format_RGB32);
        panel(index).frame.fill(green);
    }
    const QImage shown = form.render();
    EXPECT_EQ(shown.pixelColor(60, 200), green);
    EXPECT_EQ(shown.pixelColor(300, 200), green);
    EXPECT_NE(shown.pixelColor(251, 200), green); // the gap between the panels
    // Letter p of Label1(0) in black on the panel.
    int black = 0;
    for (int y = 8; y < 33; ++y)
        for (int x = 128; x < 153; ++x)
            black += shown.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_GT(black, 10);
}

TEST_F(TirvaneTest, TheBackgroundShowsBesideThePanels) {
    // Right of the second panel and its button, up to the window's right edge, lies only the
    // background, with the window's heading running down it.
    const QRect beside(506, 0, 29, 343);
    const QImage background =
        tirvane::backgroundPicture().convertToFormat(QImage::Format_RGB32).copy(beside);
    int inked = 0;
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            inked += background.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(inked, 500);
    EXPECT_EQ(form.render().copy(beside), background);
}

TEST(TirvaneAnimations, TheStoredAnimationsAreEndlessLoopsOf59FramesOfATenthSecond) {
    for (int index : {0, 1}) {
        QImageReader reader(QString::fromStdString(tirvane::panelAnimation(index)));
        ASSERT_EQ(reader.format(), "gif") << index;
        EXPECT_EQ(reader.size(), QSize(250, 345));
        EXPECT_EQ(reader.imageCount(), 59);
        EXPECT_EQ(reader.loopCount(), -1); // endless
        int frames = 0;
        while (reader.canRead()) {
            ASSERT_FALSE(reader.read().isNull());
            EXPECT_EQ(reader.nextImageDelay(), 100);
            ++frames;
        }
        EXPECT_EQ(frames, 59);
        qt::QtAnimatedPicture picture;
        EXPECT_EQ(picture.loadGifFile(tirvane::panelAnimation(index)), AnimatedPicture::loaded);
    }
    EXPECT_EQ(tirvane::backgroundPicture().size(), QSize(579, 345));
}

} // namespace
