#include "forms/large_image.h"

#include <QPainter>
#include <cstdint>
#include <gtest/gtest.h>

using forms::makeLargeImage;

namespace {

struct Case {
    QSize size;
    QImage::Format format;
    bool onLargePages;
};

} // namespace

// Small images are Qt's own; window-sized ones start on a 2 MB boundary. Either is a whole,
// writable image whose copies are independent and outlive it.
TEST(LargeImage, IsAWholeImageWhateverItsMemory) {
    const Case cases[] = {{{40, 30}, QImage::Format_RGB32, false},
                          {{255, 256}, QImage::Format_RGB32, false},
                          {{360, 318}, QImage::Format_RGB32, true},
                          {{800, 600}, QImage::Format_RGB32, true},
                          {{601, 500}, QImage::Format_ARGB32_Premultiplied, true},
                          {{2560, 1440}, QImage::Format_RGB32, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        QImage copy;
        {
            QImage image = makeLargeImage(c.size, c.format);
            ASSERT_EQ(image.size(), c.size);
            EXPECT_EQ(image.format(), c.format);
            const auto start = reinterpret_cast<std::uintptr_t>(image.constBits());
            EXPECT_EQ(start % (2 << 20) == 0, c.onLargePages);
            image.fill(Qt::white);
            QPainter(&image).fillRect(QRect(QPoint(0, 0), c.size / 2), Qt::blue);
            copy = image;
            image.setPixel(c.size.width() - 1, c.size.height() - 1, qRgb(255, 0, 0));
            EXPECT_EQ(image.pixel(c.size.width() - 1, c.size.height() - 1), qRgb(255, 0, 0));
        }
        EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(copy.pixel(c.size.width() - 1, c.size.height() - 1), qRgb(255, 255, 255));
    }
}
