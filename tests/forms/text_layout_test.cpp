// Text laid out once draws the very pixels QPainter::drawText draws, for every kind of caption
// the windows show: so keeping a caption's layout changes no picture.
#include "forms/font.h"
#include "forms/text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Case {
    const char* text;
    FontSpec font;
    QRectF box;
    int flags;
};

QImage canvas() {
    QImage image(260, 90, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    return image;
}

} // namespace

TEST(LaidOutText, DrawsWhatDrawTextDraws) {
    const FontSpec timesBold{.name = "Times New Roman", .points = 12, .bold = true};
    const FontSpec song{.name = "宋体", .points = 9};
    const FontSpec kaiBold{.name = "楷体_GB2312", .points = 14.25, .bold = true};
    const FontSpec kai{.name = "楷体_GB2312", .points = 10.5};
    const FontSpec italic{.name = "Times New Roman", .points = 12, .bold = true, .italic = true};
    const FontSpec small{.name = "Times New Roman", .points = 7.5};
    const FontSpec arial{.name = "Arial", .points = 12};
    const int top = Qt::AlignTop;
    const Case cases[] = {
        {"P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]", timesBold, {5, 5, 252, 25}, top},
        {"P=2[l(A+B)1,l(A+B)2]; F=1( T\\x1\\x2)", timesBold, {5, 5, 120, 25}, top},
        {" h", italic, {10, 10, 24, 20}, top},
        {" h''", italic, {10.25, 10.5, 28, 20}, top},
        {"      恒   温   热  源 ", kaiBold, {3, 3, 250, 21}, Qt::AlignHCenter | top},
        {"Kelvaro  编制", kaiBold, {0, 0, 255, 20}, Qt::AlignHCenter | top},
        {"版本 1.0.40", song, {7, 3, 179, 23}, Qt::AlignHCenter | top},
        {"=1.018646V ", song, {0, 0, 84, 16}, Qt::AlignRight | top},
        {"系统信息(&S)...", song, {4, 4, 91, 23}, Qt::AlignCenter | Qt::TextShowMnemonic},
        {"启\n动", song, {4, 4, 17, 57}, Qt::AlignCenter | Qt::TextShowMnemonic},
        {"确定", song, {4, 4, 93, 23}, Qt::AlignCenter | Qt::TextShowMnemonic},
        {"正离子速率是负离子的 3 倍",
         kai,
         {17, 0, 208, 22},
         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic},
        {"C\r\n", timesBold, {1, 0, 23, 22}, Qt::AlignHCenter | top | Qt::TextWordWrap},
        {"理想液态混合物", kaiBold, {1, 0, 20, 88}, top | Qt::TextWordWrap},
        {"1mol/dm  HCl", small, {0.5, 0.5, 84, 18}, top},
        {"a long line that does not fit", arial, {0, 0, 60, 40}, top},
        {"wraps at its blanks, then stops at the bottom",
         arial,
         {2, 2, 120, 40},
         top | Qt::TextWordWrap},
        {"", arial, {0, 0, 50, 20}, top},
        // Numbers, placed from their fonts' pairs of glyphs: kerned, centred on a half pixel,
        // cut off by a box too narrow.
        {"1.16", timesBold, {16.5, 2.25, 41, 20}, Qt::AlignHCenter | top},
        {"-0.011", song, {0, 0, 84, 16}, Qt::AlignRight | top},
        {"1.2e-07", italic, {3, 3, 90, 20}, Qt::AlignLeft | top},
        {"111.9", timesBold, {5, 5, 25, 12}, Qt::AlignHCenter | Qt::AlignVCenter},
        {"&1", song, {4, 4, 20, 20}, Qt::AlignCenter | Qt::TextShowMnemonic}, // underlined
        {"", song, {4, 4, 93, 23}, Qt::AlignCenter},
    };
    for (const Case& c : cases) {
        const QFont font = toQFont(c.font);
        const QString text = QString::fromUtf8(c.text);
        QImage expected = canvas();
        QRectF expectedBounds;
        {
            QPainter p(&expected);
            p.setFont(font);
            p.setPen(QColor(0, 64, 0));
            p.drawText(c.box, c.flags, text);
            expectedBounds = p.boundingRect(c.box, c.flags, text);
        }
        const LaidOutText layout(text, font, c.box.size(), c.flags);
        for (int time = 0; time < 2; ++time) { // drawing it again draws the same
            QImage laidOut = canvas();
            QPainter p(&laidOut);
            p.setPen(QColor(0, 64, 0));
            layout.draw(p, c.box.topLeft());
            p.end();
            EXPECT_TRUE(laidOut == expected) << c.text;
        }
        // A text that fits its box reports the box drawText reports.
        const bool fits = QRectF(QPointF(), c.box.size()).contains(layout.bounds());
        if (!(c.flags & Qt::TextWordWrap) && fits) {
            EXPECT_EQ(layout.bounds().translated(c.box.topLeft()), expectedBounds) << c.text;
        }
    }
}

// A label's caption that fits its width is measured by its own layout instead of being shaped
// again: the layout's advance is the width the caption wrapping measures, closing blanks
// included.
TEST(LaidOutText, FirstLineAdvanceIsTheMeasuredWidth) {
    const FontSpec fonts[] = {{.name = "Times New Roman", .points = 12, .bold = true},
                              {.name = "宋体", .points = 9},
                              {.name = "楷体_GB2312", .points = 10.5},
                              {.name = "Arial", .points = 7.5}};
    const char* texts[] = {
        "0.04", "1.25 ", "12.5 mA  ", "电解 1mol/dm  HCl", "正离子速率是负离子的 3 倍", " h''"};
    for (const FontSpec& spec : fonts) {
        const QFont font = toQFont(spec);
        for (const char* text : texts) {
            const QString caption = QString::fromUtf8(text);
            const LaidOutText layout(caption, font, QSizeF(400, 30), Qt::AlignLeft | Qt::AlignTop);
            EXPECT_EQ(layout.firstLineAdvance(), QFontMetricsF(font).horizontalAdvance(caption))
                << text << " in " << spec.name;
        }
    }
    EXPECT_EQ(LaidOutText(QString(), QFont(), QSizeF(40, 20), Qt::AlignLeft).firstLineAdvance(), 0);
}

// On a screen of denser pixels the window is painted scaled: a number placed from its font's
// glyph pairs still draws what drawText draws, as the shaped texts do.
TEST(LaidOutText, DrawsWhatDrawTextDrawsOnDenserScreens) {
    const FontSpec timesBold{.name = "Times New Roman", .points = 12, .bold = true};
    const FontSpec song{.name = "宋体", .points = 9};
    const Case cases[] = {
        {"1.16", timesBold, {16.5, 2.25, 41, 20}, Qt::AlignHCenter | Qt::AlignTop},
        {"-0.011", song, {0, 0, 84, 16}, Qt::AlignRight | Qt::AlignTop},
        {"版本 1.0.40", song, {7, 3, 179, 23}, Qt::AlignHCenter | Qt::AlignTop},
    };
    for (const qreal ratio : {1.5, 2.0})
        for (const Case& c : cases) {
            const QFont font = toQFont(c.font);
            const QString text = QString::fromUtf8(c.text);
            const auto scaledCanvas = [ratio] {
                QImage image(QSize(260, 90) * ratio, QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(QColor(212, 208, 200));
                return image;
            };
            QImage expected = scaledCanvas();
            {
                QPainter p(&expected);
                p.setFont(font);
                p.setPen(QColor(0, 64, 0));
                p.drawText(c.box, c.flags, text);
            }
            const LaidOutText layout(text, font, c.box.size(), c.flags);
            QImage laidOut = scaledCanvas();
            {
                QPainter p(&laidOut);
                p.setPen(QColor(0, 64, 0));
                layout.draw(p, c.box.topLeft());
            }
            EXPECT_TRUE(laidOut == expected) << c.text << " at " << ratio;
        }
}
