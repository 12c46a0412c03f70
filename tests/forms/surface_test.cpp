#include "forms/surface.h"

#include <QPainter>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace forms;

namespace {
using colours::blue;
using colours::red;
using colours::white;

QImage stripes() {
    QImage picture(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 6, (x + y) * 3));
    return picture;
}
} // namespace

TEST(Surface, XorPenDrawnTwiceRestoresEveryPixel) {
    for (bool persistent : {false, true}) {
        Surface s(40, 40, white);
        s.setPicture(stripes());
        s.autoRedraw = persistent;
        s.pset(3, 3, blue); // something already drawn on the layer
        QImage before(40, 40, QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                before.setPixel(x, y, s.pixel(x, y));
        s.drawMode = DrawModeXorPen;
        s.foreColour = rgb(0, 255, 0);
        s.line(2, 2, 37, 30);
        s.circle(20, 20, 9);
        EXPECT_NE(s.pixel(2, 2), static_cast<Colour>(before.pixel(2, 2) & 0xFFFFFF));
        s.circle(20, 20, 9);
        s.line(2, 2, 37, 30);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(s.pixel(x, y), static_cast<Colour>(before.pixel(x, y) & 0xFFFFFF))
                    << x << "," << y << " persistent " << persistent;
    }
}

TEST(Surface, HatchesRunInTheirDirectionsWithTransparentGaps) {
    // Upward diagonal (4) rises to the right: along a hatch line x + y stays constant.
    // Downward diagonal (5) falls to the right: x - y stays constant.
    for (int style : {4, 5}) {
        Surface s(64, 64, white);
        s.fillStyle = style;
        s.fillColour = red;
        s.drawStyle = 5;
        s.box(0, 0, 63, 63);
        int along = 0, across = 0, gaps = 0;
        for (int y = 8; y < 56; ++y)
            for (int x = 8; x < 56; ++x) {
                if (s.pixel(x, y) != red) {
                    EXPECT_EQ(s.pixel(x, y), white);
                    ++gaps;
                    continue;
                }
                const int nx = x + 1, ny = style == 4 ? y - 1 : y + 1;
                along += s.pixel(nx, ny) == red;
                across += s.pixel(nx, style == 4 ? y + 1 : y - 1) == red;
            }
        EXPECT_GT(along, 0) << style;
        EXPECT_EQ(across, 0) << style;
        EXPECT_GT(gaps, along) << style;
    }
}

TEST(Surface, ScreenLayerAndPersistentImage) {
    Surface s(20, 20, white);
    s.autoRedraw = true;
    s.pset(5, 5, red);
    s.autoRedraw = false;
    s.pset(6, 6, blue);
    EXPECT_EQ(s.pixel(5, 5), red);
    EXPECT_EQ(s.pixel(6, 6), blue);
    s.cls(); // clears the screen layer only while persistent drawing is off
    EXPECT_EQ(s.pixel(5, 5), red);
    EXPECT_EQ(s.pixel(6, 6), white);
    s.setPicture(QImage()); // a new picture wipes both
    EXPECT_EQ(s.pixel(5, 5), white);
}

TEST(Surface, BoxCoversBothCornersAndCirclesSetTheCurrentPoint) {
    Surface s(30, 30, white);
    s.box(5, 5, 10, 8, red);
    EXPECT_EQ(s.pixel(5, 5), red);
    EXPECT_EQ(s.pixel(10, 8), red);
    EXPECT_EQ(s.pixel(11, 8), white);
    EXPECT_EQ(s.pixel(7, 6), white); // transparent fill
    s.box(15, 15, 20, 20, blue, true);
    EXPECT_EQ(s.pixel(17, 17), blue);
    EXPECT_EQ(s.pixel(20, 20), blue);
    // Corners given the other way round cover the same pixels.
    for (const auto& [x1, y1, x2, y2] : {std::array{28, 26, 22, 22}, std::array{22, 26, 28, 22}}) {
        Surface t(30, 30, white);
        t.box(x1, y1, x2, y2, red, true);
        for (const auto& [x, y, shown] : {std::tuple{22, 22, red}, std::tuple{28, 26, red},
                                          std::tuple{21, 22, white}, std::tuple{29, 26, white}})
            EXPECT_EQ(t.pixel(x, y), shown) << x1 << "," << y1 << " " << x << "," << y;
    }
    s.circle(12.4f, 13.6f, 3);
    EXPECT_FLOAT_EQ(s.currentX, 12.4f);
    EXPECT_FLOAT_EQ(s.currentY, 13.6f);
}

TEST(Surface, EllipseAspectPicksTheSemiAxes) {
    Surface s(60, 60, white);
    s.circle(30, 30, 20, red, 0.25f); // horizontal semi-axis 20, vertical 5
    EXPECT_EQ(s.pixel(10, 30), red);
    EXPECT_EQ(s.pixel(30, 25), red);
    EXPECT_EQ(s.pixel(30, 12), white);
    Surface t(60, 60, white);
    t.circle(30, 30, 20, red, 4.0f); // vertical semi-axis 20, horizontal 5
    EXPECT_EQ(t.pixel(30, 10), red);
    EXPECT_EQ(t.pixel(25, 30), red);
}

TEST(Surface, DrawingSurvivesShrinkAndRestoreAndThePictureStaysUnderIt) {
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "persistent" : "screen layer");
        Surface s(30, 30, white);
        s.setPicture(stripes()); // 40 x 40: reaches past the window
        s.autoRedraw = persistent;
        s.box(18, 18, 29, 29, red, true);
        s.resize(10, 10);
        EXPECT_EQ(s.pixel(20, 20), 0u); // beyond the window nothing shows
        s.resize(50, 50);
        EXPECT_EQ(s.pixel(18, 18), red);
        EXPECT_EQ(s.pixel(29, 29), red);
        // The exposed part: the picture where it reaches, else the back colour.
        EXPECT_EQ(s.pixel(35, 35), rgb(35 * 6, 35 * 6, 70 * 3));
        EXPECT_EQ(s.pixel(45, 45), white);
        EXPECT_EQ(s.pixel(5, 5), rgb(30, 30, 30));
    }
}

TEST(Surface, ResizeAllocatesNothingAndDrawingPastTheLayersGrowsThemOnce) {
    Surface s(40, 30, white);
    const uchar* const first = s.persistent().constBits();
    s.takeDamage();
    s.resize(40, 30);
    EXPECT_TRUE(s.takeDamage().isEmpty()); // an unchanged size changes nothing
    s.resize(20, 10);
    s.resize(400, 300);
    EXPECT_EQ(s.takeDamage(), QRegion(0, 0, 400, 300));
    s.autoRedraw = true;
    s.pset(10, 10, red);
    EXPECT_EQ(s.persistent().constBits(), first);
    EXPECT_TRUE(s.screen().isNull()); // nothing drawn on the screen layer yet
    s.pset(300, 200, red);
    EXPECT_EQ(s.persistent().size(), QSize(400, 300));
    EXPECT_EQ(s.pixel(300, 200), red);
    EXPECT_EQ(s.pixel(10, 10), red);
    EXPECT_EQ(s.pixel(350, 20), white);
}

TEST(Surface, DamageCoversWhatEachDrawingChanged) {
    struct Step {
        const char* name;
        std::function<void(Surface&)> draw;
    };
    const Step steps[] = {
        {"nothing", [](Surface&) {}},
        {"point", [](Surface& s) { s.pset(7, 9, red); }},
        {"wide point", [](Surface& s) { s.drawWidth = 4, s.pset(30, 5, blue); }},
        {"line", [](Surface& s) { s.drawWidth = 3, s.line(2, 50, 60, 12, red); }},
        {"xor circle",
         [](Surface& s) { s.drawMode = DrawModeXorPen, s.circle(40, 40, 12, blue, 0.5f); }},
        {"hatched box",
         [](Surface& s) {
             s.drawMode = DrawModeCopyPen, s.fillStyle = 6, s.fillColour = red;
             s.box(5, 5, 25, 60);
         }},
        {"persistent box",
         [](Surface& s) { s.autoRedraw = true, s.box(50, 50, 63, 63, blue, true); }},
        {"cls", [](Surface& s) { s.cls(); }},
    };
    Surface s(64, 64, white);
    s.setPicture(stripes());
    s.box(10, 10, 50, 50, blue); // something to clear
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        s.takeDamage();
        QImage before(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                before.setPixel(x, y, s.pixel(x, y));
        step.draw(s);
        const QRegion damage = s.takeDamage();
        int changed = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (s.pixel(x, y) != (before.pixel(x, y) & 0xFFFFFFu)) {
                    ++changed;
                    ASSERT_TRUE(damage.contains(QPoint(x, y))) << x << "," << y;
                }
        EXPECT_EQ(changed == 0, damage.isEmpty());
    }
}

// Drawing again what is already there, as a hatch grown from its start at every step, damages
// only the pixels it changes, on either layer.
TEST(Surface, DrawingAgainWhatIsThereDamagesOnlyWhatItChanges) {
    for (const bool persistent : {true, false}) {
        SCOPED_TRACE(persistent);
        Surface s(64, 64, white);
        s.autoRedraw = persistent;
        s.fillStyle = 5;
        s.fillColour = red;
        s.box(5, 5, 25, 60);
        s.line(5, 4, 25, 4, blue);
        s.takeDamage();

        s.box(5, 5, 25, 60);
        s.line(5, 4, 25, 4, blue);
        EXPECT_TRUE(s.takeDamage().isEmpty());

        s.box(5, 5, 29, 60);
        s.line(5, 4, 29, 4, blue);
        const QRegion grown = s.takeDamage();
        EXPECT_FALSE(grown.isEmpty());
        EXPECT_GE(grown.boundingRect().left(), 24); // the old right edge's outline and beyond
    }
}

// A fill without an outline, and a one-pixel line along an axis, damage exactly the rectangle
// around the pixels they change, over a picture, over an earlier fill and over itself.
TEST(Surface, FillsAndAxisLinesDamageExactlyWhatTheyChange) {
    struct Step {
        const char* name;
        std::function<void(Surface&)> draw;
    };
    const Step steps[] = {
        {"hatch over the picture", [](Surface& s) { s.fillStyle = 5, s.box(3, 4, 30, 50); }},
        {"the same hatch again", [](Surface& s) { s.fillStyle = 5, s.box(3, 4, 30, 50); }},
        {"the hatch grown", [](Surface& s) { s.fillStyle = 5, s.box(3, 4, 37, 50); }},
        {"a crossing hatch", [](Surface& s) { s.fillStyle = 7, s.box(20, 10, 60, 30); }},
        {"solid over part of it", [](Surface& s) { s.fillStyle = 0, s.box(25, 0, 45, 20); }},
        {"the same solid again", [](Surface& s) { s.fillStyle = 0, s.box(25, 0, 45, 20); }},
        {"solid in the fill colour", [](Surface& s) { s.box(30, 5, 40, 15, red, true); }},
        {"line across", [](Surface& s) { s.line(0, 33, 63, 33, red); }},
        {"line again", [](Surface& s) { s.line(63, 33, 0, 33, red); }},
        {"line down", [](Surface& s) { s.line(50, 2, 50, 62, blue); }},
    };
    for (const bool persistent : {true, false}) {
        Surface s(64, 64, white);
        s.setPicture(stripes());
        s.autoRedraw = persistent;
        s.drawStyle = 5;
        s.fillColour = red;
        for (const Step& step : steps) {
            SCOPED_TRACE(::testing::Message() << persistent << ": " << step.name);
            s.takeDamage();
            std::array<std::array<Colour, 64>, 64> before{};
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    before[y][x] = s.pixel(x, y);
            step.draw(s);
            QRect changed;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (s.pixel(x, y) != before[y][x]) changed |= QRect(x, y, 1, 1);
            EXPECT_EQ(s.takeDamage(), QRegion(changed));
        }
    }
}

// A one-pixel solid line along an axis covers the pixels the painter's line covers, either way
// round, on either layer, down to a single point and where it runs off the window.
TEST(Surface, OnePixelLineAlongAnAxisCoversWhatThePainterDraws) {
    const std::array<int, 4> lines[] = {{5, 7, 25, 7}, {25, 7, 5, 7},    {9, 3, 9, 27},
                                        {9, 27, 9, 3}, {12, 12, 12, 12}, {-6, 20, 45, 20}};
    for (const bool persistent : {true, false})
        for (const auto& [x1, y1, x2, y2] : lines) {
            SCOPED_TRACE(::testing::Message()
                         << persistent << ": " << x1 << "," << y1 << " " << x2 << "," << y2);
            Surface s(40, 30, white);
            s.autoRedraw = persistent;
            s.line(x1, y1, x2, y2, red);
            QImage painted(40, 30, QImage::Format_RGB32);
            painted.fill(Qt::white);
            QPainter painter(&painted);
            painter.setPen(QPen(Qt::red, 0));
            if (x1 == x2 && y1 == y2)
                painter.drawPoint(x1, y1);
            else
                painter.drawLine(x1, y1, x2, y2);
            painter.end();
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(s.pixel(x, y), painted.pixel(x, y) == qRgb(255, 0, 0) ? red : white)
                        << x << "," << y;
        }
}

TEST(Surface, BoxFillsShowThePaintersPatternsAnchoredToTheWindow) {
    const QRect box(QPoint(3, 5), QPoint(44, 37)); // odd corners: the anchoring shows
    for (int style : {0, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(style);
        Surface s(50, 40, white);
        s.autoRedraw = true;
        s.drawStyle = 5;
        s.fillStyle = style;
        s.fillColour = red;
        s.box(3, 5, 44, 37);
        QImage expected(50, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::red, brushStyleOf(style)));
        painter.drawRect(box);
        painter.end();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(s.pixel(x, y), static_cast<Colour>(rgb(qRed(expected.pixel(x, y)),
                                                                 qGreen(expected.pixel(x, y)),
                                                                 qBlue(expected.pixel(x, y)))))
                    << x << "," << y;
    }
}
