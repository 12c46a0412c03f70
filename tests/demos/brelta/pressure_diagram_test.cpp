// brelta driven as a user would: clicks on the diagram through the nine parts, the title's
// colour, and part files that cannot be read; with the real animated picture where files matter.
#include "demos/brelta/pictures.h"
#include "demos/brelta/pressure_diagram_window.h"
#include "forms/qt/qt_animated_picture.h"
#include "forms/side_file.h"
#include "tests/support/bad_files.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"
#include "tools/gif_file.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;
using brelta::PressureDiagramWindow;

namespace {

constexpr QPoint onDiagram{300, 240};
constexpr QPoint onTitle{20, 200};

const char* const toolTips[] = {
    "液相线，表示气液两相平衡时液相组成与平衡压力（蒸气压）的关系",
    "气相线，表示气液两相平衡时气相组成与平衡压力（蒸气压）的关系",
    "液相区，相数为1，自由度数为2（压力和液相组成）",
    "气液两相区，相数为2，自由度数为1（蒸气压或液相组成或气相组成）",
    "气相区，相数为1，自由度数为2（压力和气相组成）",
    "一个气相点，两相共存时平衡气相的组成与压力确定的点",
    "一个液相点，两相共存时平衡液相的组成与压力确定的点",
    "一个系统点，系统总组成与压力确定的点",
    "一个系统点，系统总组成与压力确定的点",
};

struct BreltaTest : ::testing::Test {
    FakeServices fakes;
    PressureDiagramWindow form{fakes.services, "/courseware"};

    void SetUp() override { form.load(); }
    void clickDiagram() { click(form, onDiagram.x(), onDiagram.y()); }
};

TEST_F(BreltaTest, ShowsTheOverviewUntilTheFirstClick) {
    ASSERT_EQ(fakes.animations.size(), 1u);
    EXPECT_EQ(fakes.animations[0]->fileName, brelta::overviewAnimation());
    EXPECT_EQ(form.partNumber, 0);
    EXPECT_TRUE(form.control("AniGIF1").toolTip.empty());
}

TEST_F(BreltaTest, EachClickShowsTheNextPartAndTheTenthStartsOver) {
    for (int click = 1; click <= 10; ++click) {
        clickDiagram();
        const int part = (click - 1) % 9 + 1;
        EXPECT_EQ(form.partNumber, part);
        EXPECT_EQ(form.partFile, "/courseware/" + std::to_string(part) + ".gif");
        EXPECT_EQ(fakes.animations[0]->fileName, form.partFile);
        EXPECT_EQ(form.control("AniGIF1").toolTip, toolTips[part - 1]) << "part " << part;
    }
    EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(BreltaTest, TheTitleTurnsRedOverItselfAndBlueOnlyOverTheDiagram) {
    Control& title = form.control("Label1");
    EXPECT_EQ(title.foreColour, colours::blue);
    form.pointerMove(0, 0, onTitle.x(), onTitle.y());
    EXPECT_EQ(title.foreColour, colours::red);
    form.pointerMove(0, 0, 5, 470); // the window outside both
    EXPECT_EQ(title.foreColour, colours::red);
    form.pointerMove(0, 0, onDiagram.x(), onDiagram.y());
    EXPECT_EQ(title.foreColour, colours::blue);
}

// Part files in a folder of the test's own, read by the real control.
struct BreltaFilesTest : ::testing::Test {
    QTemporaryDir folder;
    FakeServices fakes;
    std::unique_ptr<PressureDiagramWindow> form;

    void SetUp() override {
        fakes.services.makeAnimatedPicture = [] {
            return std::make_unique<qt::QtAnimatedPicture>();
        };
        form = std::make_unique<PressureDiagramWindow>(fakes.services, folder.path().toStdString());
        form->load();
    }
    std::string path(const char* name) { return (folder.path() + "/" + name).toStdString(); }
    void write(const char* name, const QByteArray& bytes) {
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writeGif(const char* name, QColor colour) {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(colour);
        ASSERT_TRUE(tools::writeGifFile(path(name), {{frame, frame}, 20, true}));
    }
    void clickDiagram() { click(*form, onDiagram.x(), onDiagram.y()); }
};

// Whatever lies in place of a part file, the click returns with the box or the new part.
TEST_F(BreltaFilesTest, APartThatCannotBeReadIsReportedAndTheNextClickGoesOn) {
    writeGif("1.gif", Qt::green);
    // 2.gif is missing.
    write("3.gif", {});
    write("4.gif", "GIF89a, or so it says");
    QImage png(40, 30, QImage::Format_RGB32);
    png.fill(Qt::red);
    png.save(QString::fromStdString(path("5.gif")), "PNG");
    writeGif("6.gif", Qt::blue);
    // Half a picture: Qt's reader alone would show its top over black.
    QFile whole(QString::fromStdString(path("6.gif")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    write("7.gif", whole.read(whole.size() / 2));
    ASSERT_TRUE(makeBadFile(path("8.gif"), BadFile::Fifo, 0));
    ASSERT_TRUE(makeBadFile(path("9.gif"), BadFile::Directory, 0));

    const auto expectPart = [&](int clicks, bool bad, QColor shown) {
        const size_t boxesBefore = fakes.messageBox.shown.size();
        clickDiagram();
        const int part = (clicks - 1) % 9 + 1;
        EXPECT_EQ(form->partNumber, part);
        EXPECT_EQ(form->control("AniGIF1").toolTip, toolTips[part - 1]);
        ASSERT_EQ(fakes.messageBox.shown.size(), boxesBefore + (bad ? 1 : 0)) << "part " << part;
        if (bad) {
            const auto& box = fakes.messageBox.shown.back();
            EXPECT_EQ(box.text, "读取文件错误");
            EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
            EXPECT_EQ(box.icon, MessageBoxIcon::Critical);
            EXPECT_EQ(box.title, ""); // the application title
        }
        // A failed load leaves the last good picture on show, whole.
        const QImage shownNow = form->render();
        EXPECT_EQ(shownNow.pixelColor(35, 5), shown) << "part " << part;
        EXPECT_EQ(shownNow.pixelColor(69, 29), shown) << "part " << part;
    };
    const QColor shownAfter[] = {Qt::green, Qt::green, Qt::green, Qt::green, Qt::green,
                                 Qt::blue,  Qt::blue,  Qt::blue,  Qt::blue};
    for (int part = 1; part <= 9; ++part)
        expectPart(part, part != 1 && part != 6, shownAfter[part - 1]);
    // A part file far larger than any picture is not read at all.
    ASSERT_TRUE(makeBadFile(path("1.gif"), BadFile::Oversized,
                            static_cast<qint64>(largestSideFile(SideFileKind::Picture)) + 1));
    expectPart(10, true, Qt::blue);
}

TEST(BreltaPictures, TheOverviewAndTheNinePartsAreLoopingGifs) {
    struct Expected {
        std::string file;
        QSize size;
        int frames, delay;
    };
    std::vector<Expected> expected = {{brelta::overviewAnimation(), {555, 485}, 2, 200}};
    for (int part = 1; part <= brelta::partCount; ++part)
        expected.push_back(
            {std::string(BRELTA_FOLDER) + "/" + std::to_string(part) + ".gif", {500, 480}, 2, 400});
    QImage previous;
    for (const Expected& gif : expected) {
        QImageReader reader(QString::fromStdString(gif.file));
        ASSERT_EQ(reader.format(), "gif") << gif.file;
        EXPECT_EQ(reader.size(), gif.size) << gif.file;
        EXPECT_EQ(reader.imageCount(), gif.frames) << gif.file;
        EXPECT_EQ(reader.loopCount(), -1) << gif.file;
        const QImage first = reader.read();
        EXPECT_EQ(reader.nextImageDelay(), gif.delay) << gif.file;
        const QImage second = reader.read();
        EXPECT_NE(first, second) << gif.file << ": the frames differ, so something blinks";
        EXPECT_NE(first, previous) << gif.file << ": each part shows something of its own";
        previous = first;
    }
}

} // namespace
