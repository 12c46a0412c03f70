// A number placed from its font's pairs of glyphs stands where the shaper would put it, glyph for
// glyph, for the fonts the readouts use; a font whose numbers need more than the glyphs is left
// to the shaper.
#include "forms/font.h"
#include "forms/number_glyphs.h"
#include "forms/numeric.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// The font a painter draws a number in: the face alone, with what it leaves unset resolved.
QFont paintedFont(const FontSpec& spec) {
    return toQFont(spec, u"0").resolve(QGuiApplication::font());
}

// The number as the shaper lays it out on one line.
struct Shaped {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal advance = 0, width = 0, height = 0;
};
Shaped shaped(const QString& number, const QFont& font) {
    QTextLayout layout(number, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    Shaped result{
        {}, {}, line.horizontalAdvance(), line.naturalTextWidth(), line.ascent() + line.descent()};
    for (const QGlyphRun& run : layout.glyphRuns()) {
        result.glyphs << run.glyphIndexes();
        result.positions << run.positions();
    }
    return result;
}

// Every text of up to three number characters, and what numberText writes for the values a
// readout steps through.
QStringList numbersToCheck() {
    const QString characters = QStringLiteral("0123456789.-+e");
    QStringList numbers;
    for (QChar a : characters) {
        numbers << QString(a);
        for (QChar b : characters) {
            numbers << QString(a) + b;
            for (QChar c : characters)
                numbers << QString(a) + b + c;
        }
    }
    for (int step = -300; step <= 300; ++step) {
        numbers << QString::fromStdString(numberText(0.01 * step));
        numbers << QString::fromStdString(numberText(0.9 * step + 0.999));
        numbers << QString::fromStdString(numberText(step * 1.234e-7));
    }
    return numbers;
}

} // namespace

TEST(NumberGlyphs, PlacesEveryNumberWhereTheShaperDoes) {
    const FontSpec fonts[] = {
        {.name = "Times New Roman", .points = 12, .bold = true},
        {.name = "Times New Roman", .points = 14, .bold = true},
        {.name = "Times New Roman", .points = 10, .bold = true, .italic = true},
        {.name = "Times New Roman", .points = 9},
        {.name = "Arial", .points = 9},
        {.name = "宋体", .points = 9},
        {.name = "楷体_GB2312", .points = 14.25, .bold = true}};
    const QStringList numbers = numbersToCheck();
    for (const FontSpec& spec : fonts) {
        const QFont font = paintedFont(spec);
        NumberGlyphs glyphs(font);
        for (const QString& number : numbers) {
            const std::optional<PlacedNumber> placed = glyphs.place(number);
            ASSERT_TRUE(placed) << number.toStdString() << " in " << spec.name;
            const Shaped expected = shaped(number, font);
            EXPECT_EQ(placed->glyphs.glyphIndexes(), expected.glyphs) << number.toStdString();
            EXPECT_EQ(placed->glyphs.positions(), expected.positions) << number.toStdString();
            EXPECT_EQ(placed->advance, expected.advance) << number.toStdString();
            EXPECT_EQ(placed->width, expected.width) << number.toStdString();
            EXPECT_EQ(placed->height, expected.height) << number.toStdString();
        }
    }
}

// Underlines and spacing are drawn by the shaped layout, and a text with any other character is
// no number.
TEST(NumberGlyphs, LeavesToTheShaperWhatGlyphsAloneDoNotShow) {
    const QFont plain = paintedFont({.name = "Times New Roman", .points = 12});
    QFont underlined = plain;
    underlined.setUnderline(true);
    QFont spaced = plain;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    EXPECT_FALSE(NumberGlyphs(underlined).place(u"1.25"));
    EXPECT_FALSE(NumberGlyphs(spaced).place(u"1.25"));
    NumberGlyphs plainGlyphs(plain);
    for (const char16_t* text : {u"", u"1.25 ", u"1,25", u"12 mA", u"1E5"}) {
        EXPECT_FALSE(NumberGlyphs::isNumber(text));
        EXPECT_FALSE(plainGlyphs.place(text));
    }
    EXPECT_TRUE(plainGlyphs.place(u"-1.5e-07"));
}
