// The font table: the faces of the window descriptions, their packaged substitutes and sizes.
#include "forms/font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace forms;

TEST(FontTable, DescriptionFacesMapToPackagedFaces) {
    const struct {
        const char* family;
        const char* substitute;
    } cases[] = {{"Times New Roman", "Liberation Serif"},
                 {"Arial", "Liberation Sans"},
                 {"楷体_GB2312", "AR PL UKai CN"},
                 {"长城行楷体", "AR PL UKai CN"},
                 {"宋体", "AR PL UMing CN"},
                 {"Liberation Mono", "Liberation Mono"}};
    for (const auto& c : cases) {
        EXPECT_EQ(substituteFamily(c.family), c.substitute) << c.family;
        // The substitute is installed: the font actually used is the one named.
        const QFontInfo used(toQFont({.name = c.family}));
        EXPECT_EQ(used.family().toStdString(), c.substitute) << c.family;
    }
}

TEST(FontTable, PointSizesBecomePixelsAt96Dpi) {
    const struct {
        double points;
        int pixels;
    } cases[] = {{9, 12}, {10.5, 14}, {12, 16}, {14.25, 19}, {42, 56}, {0.1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(toQFont({.points = c.points}).pixelSize(), c.pixels) << c.points;
    const QFont styled = toQFont({.name = "Arial Black", .italic = true, .underline = true});
    EXPECT_TRUE(styled.bold());
    EXPECT_TRUE(styled.italic());
    EXPECT_TRUE(styled.underline());
}

// A tall narrow caption of 15 Chinese characters at 15 points (20 pixels) fits nearly whole in a
// 297-pixel label only with the em as its line pitch: the substitute's own line box is taller.
TEST(FontTable, ChineseFacesKeepTheirEmAsLinePitch) {
    for (const char* family : {"楷体_GB2312", "长城行楷体", "宋体"})
        EXPECT_EQ(linePitch({.name = family, .points = 15}), 20) << family;
    const FontSpec latin{.name = "Times New Roman", .points = 15};
    EXPECT_EQ(linePitch(latin), QFontMetricsF(toQFont(latin)).lineSpacing());
    EXPECT_GT(QFontMetricsF(toQFont({.name = "长城行楷体", .points = 15})).lineSpacing(), 20);
}

// One face for a name: the Chinese texts of every size and weight the windows set in 楷体_GB2312
// (the instructions, the about title, the hint, the self-test headings…) are drawn with glyphs of
// its Kai substitute, none taken from another face.
TEST(FontTable, EverySizeOfAChineseNameDrawsInItsOneFace) {
    const QString text = QStringLiteral("（1）按屏幕提示在方框外点击鼠标后，相图使用说明：5秒");
    for (const double points : {9.0, 10.5, 12.0, 14.25, 15.0, 21.75, 72.0})
        for (const bool bold : {false, true}) {
            QTextLayout layout(text,
                               toQFont({.name = "楷体_GB2312", .points = points, .bold = bold}));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns())
                EXPECT_EQ(run.rawFont().familyName(), QStringLiteral("AR PL UKai CN"))
                    << points << (bold ? " bold" : "");
        }
}

namespace {

QImage drawn(const QFont& font, const QString& text) {
    QImage image(320, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QRectF(2, 2, 316, 36), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

bool drawsOnlyItsFace(const QFont& font) {
    return font.styleStrategy() & QFont::NoFontMerging;
}

} // namespace

// A text whose characters are all in its face is drawn by the face alone, which spares Qt the
// lookup of fallback faces; one with a character the face lacks keeps the fallbacks. Either way
// it shows as the font with fallbacks draws it.
TEST(FontTable, ATextTheFaceCoversIsDrawnByTheFaceAlone) {
    const FontSpec song{.name = "宋体", .points = 9};
    const FontSpec kaiBold{.name = "楷体_GB2312", .points = 14.25, .bold = true};
    const FontSpec times{.name = "Times New Roman", .points = 12, .italic = true};
    const FontSpec arial{.name = "Arial", .points = 10.5};
    const struct {
        FontSpec font;
        const char* text;
        bool faceAlone;
    } cases[] = {
        {song, "离子迁移演示", true},
        {song, "=1.018646V ", true},
        {song, "系统信息(&S)...", true},
        {kaiBold, "启\n动", true},
        {song, "阴极区\n中间区\n阳极区", true},
        {times, "P=2[l(A+B),g(A+B)]; F=1", true},
        {times, "C\r\n", true},
        {arial, "", true},
        {arial, "电压 1.5 V", false},
        {times, "T = 298 K，p = 101.3 kPa", false},
        {song, "Ω 😀", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QFont font = toQFont(c.font, text);
        EXPECT_EQ(drawsOnlyItsFace(font), c.faceAlone) << c.text;
        EXPECT_EQ(drawn(font, text), drawn(toQFont(c.font), text)) << c.text;
    }
}

// Wrapped captions in a Latin face stand its line spacing apart: the face alone keeps it.
TEST(FontTable, TheFaceAloneKeepsTheLineSpacingOfLatinFaces) {
    for (const char* family : {"Times New Roman", "Arial", "Courier New"})
        for (const double points : {7.5, 9.0, 10.5, 12.0, 15.0, 21.75})
            for (const bool bold : {false, true}) {
                const FontSpec spec{.name = family, .points = points, .bold = bold};
                const QFont alone = toQFont(spec, QStringLiteral("A"));
                ASSERT_TRUE(drawsOnlyItsFace(alone)) << family;
                const QFontMetricsF aloneMetrics(alone), withFallbacks(toQFont(spec));
                EXPECT_EQ(aloneMetrics.ascent(), withFallbacks.ascent()) << family << points;
                EXPECT_EQ(aloneMetrics.lineSpacing(), withFallbacks.lineSpacing())
                    << family << points;
                EXPECT_EQ(linePitch(spec), withFallbacks.lineSpacing()) << family << points;
            }
}
