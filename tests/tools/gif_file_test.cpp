// The GIF writer, read back with Qt's own GIF reader.
#include "tools/gif_file.h"

#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <vector>

using tools::GifAnimation;
using tools::writeGifFile;

namespace {

QImage filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct GifFileTest : ::testing::Test {
    QTemporaryDir folder;
    std::string path(const char* name) { return (folder.path() + "/" + name).toStdString(); }
};

TEST_F(GifFileTest, FramesDelaysLoopAndExactColoursReadBack) {
    QImage first = filled(7, 5, Qt::white);
    first.setPixelColor(3, 2, QColor(12, 34, 56));
    const QImage second = filled(7, 5, QColor(255, 160, 64));
    ASSERT_TRUE(writeGifFile(path("a.gif"), {{first, second, first}, 10, true}));

    QImageReader reader(QString::fromStdString(path("a.gif")));
    EXPECT_EQ(reader.format(), "gif");
    EXPECT_EQ(reader.size(), QSize(7, 5));
    EXPECT_EQ(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1);
    for (const QImage& written : {first, second, first}) {
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(reader.nextImageDelay(), 100);
        EXPECT_EQ(read, written);
    }
}

// The rectangle of each frame as the file stores it.
std::vector<QRect> storedFrameRects(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    std::vector<QRect> rects;
    if (!gif) return rects;
    if (DGifSlurp(gif) == GIF_OK)
        for (int i = 0; i < gif->ImageCount; ++i) {
            const GifImageDesc& frame = gif->SavedImages[i].ImageDesc;
            rects.emplace_back(frame.Left, frame.Top, frame.Width, frame.Height);
        }
    DGifCloseFile(gif, &error);
    return rects;
}

TEST_F(GifFileTest, EachFrameAfterTheFirstHoldsOnlyWhatChanged) {
    const QImage first = filled(9, 8, Qt::white);
    QImage second = first;
    second.setPixelColor(2, 5, Qt::blue);
    second.setPixelColor(6, 3, Qt::red);
    ASSERT_TRUE(writeGifFile(path("part.gif"), {{first, second, second, first}, 10, true}));

    // An unchanged frame still holds a pixel, as every frame must.
    EXPECT_EQ(storedFrameRects(path("part.gif")),
              (std::vector<QRect>{first.rect(), QRect(QPoint(2, 3), QPoint(6, 5)),
                                  QRect(0, 0, 1, 1), QRect(QPoint(2, 3), QPoint(6, 5))}));
    QImageReader reader(QString::fromStdString(path("part.gif")));
    for (const QImage& written : {first, second, second, first})
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), written);
}

TEST_F(GifFileTest, AStillPictureHasNoLoop) {
    ASSERT_TRUE(writeGifFile(path("still.gif"), {{filled(3, 3, Qt::red)}, 0, false}));
    QImageReader reader(QString::fromStdString(path("still.gif")));
    EXPECT_EQ(reader.imageCount(), 1);
    EXPECT_EQ(reader.loopCount(), 0);
}

TEST_F(GifFileTest, RefusesWhatAGifCannotHold) {
    QImage manyColours(17, 17, QImage::Format_RGB32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            manyColours.setPixelColor(x, y, QColor(x * 15, y * 15, 0)); // 289 colours
    const struct {
        const char* what;
        GifAnimation gif;
    } cases[] = {
        {"no frames", {{}, 10, true}},
        {"frames of two sizes", {{filled(3, 3, Qt::red), filled(4, 3, Qt::red)}, 10, true}},
        {"more than 256 colours", {{manyColours}, 10, true}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(writeGifFile(path("bad.gif"), c.gif)) << c.what;
    EXPECT_FALSE(writeGifFile(path("no/such/folder.gif"), {{filled(3, 3, Qt::red)}, 10, true}));
}

} // namespace
