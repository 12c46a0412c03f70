#include "forms/caption_wrap.h"
#include "forms/font.h"

#include <gtest/gtest.h>

using forms::wrapCaption;

namespace {

// A face whose advances are known: every Latin character and blank 6 px, every Chinese one 10.
struct Metrics {
    QFont mono = forms::toQFont({.name = "Courier New", .points = 7.5});
    QFontMetricsF metrics{mono};
    qreal latin = metrics.horizontalAdvance(QStringLiteral("x"));
};

} // namespace

TEST(CaptionWrap, BreaksAtBlanksAndDropsTheBlanksAtABreak) {
    Metrics m;
    ASSERT_EQ(m.metrics.horizontalAdvance(QStringLiteral("ab cd")), 5 * m.latin);
    struct Case {
        const char* caption;
        qreal columns; // width in Latin characters
        QStringList lines;
    };
    const Case cases[] = {
        {"ab cd", 5, {"ab cd"}},
        {" ab ", 5, {" ab "}}, // a caption on one line keeps its blanks
        {"ab cd", 4, {"ab", "cd"}},
        {"ab   cd", 4, {"ab", "cd"}},           // the blanks between go with the break
        {"ab cd", 2, {"ab", "cd"}},             // a word alone on its line may overrun
        {"  ab cd", 5, {"  ab", "cd"}},         // leading blanks that fit stay
        {"    ab cd", 4, {"    ", "ab", "cd"}}, // ...and never push the first word out
        {"abcdef gh", 4, {"abcd", "ef", "gh"}}, // a word wider than a line is broken
        {"ab\ncd ef", 10, {"ab", "cd ef"}},     // line breaks of the caption
        {"ab\r\n\r\ncd", 10, {"ab", "", "cd"}},
        {"", 4, {""}},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        const qreal width = c.columns * m.latin + 0.5;
        EXPECT_EQ(wrapCaption(caption, m.metrics, width), c.lines)
            << c.caption << " in " << c.columns;
        // A label measures a caption of one paragraph whole itself; one too wide is broken at
        // its words alone, into the same lines.
        const bool oneParagraph = !caption.contains(u'\n') && !caption.contains(u'\r');
        if (oneParagraph && m.metrics.horizontalAdvance(caption) > width) {
            EXPECT_EQ(forms::wrapWideParagraph(caption, m.metrics, width), c.lines)
                << c.caption << " in " << c.columns;
        }
    }

    // Blanks between words hang past the edge; the blanks that close a label's caption push its
    // last word down, but hang in a text box.
    const qreal five = 5 * m.latin + 0.5;
    EXPECT_EQ(wrapCaption(QStringLiteral("ab cd  ef"), m.metrics, five),
              (QStringList{"ab cd", "ef"}));
    EXPECT_EQ(wrapCaption(QStringLiteral("ab cd  "), m.metrics, five), (QStringList{"ab", "cd"}));
    EXPECT_EQ(wrapCaption(QStringLiteral("ab cd  "), m.metrics, five, forms::ClosingBlanks::Hang),
              (QStringList{"ab cd  "}));
}

// A column of Chinese characters typed with blanks between them, as a narrow label shows it: the
// blanks typed after a character count when it is placed, so each stands on its own line.
TEST(CaptionWrap, ChineseCharactersWrapOnePerLineInANarrowLabel) {
    const QFont kai = forms::toQFont({.name = "楷体_GB2312", .points = 14.25, .bold = true});
    const QFontMetricsF metrics(kai);
    const qreal character = metrics.horizontalAdvance(QStringLiteral("恒"));
    const qreal blank = metrics.horizontalAdvance(QStringLiteral(" "));
    // Two characters with two blanks between them and one after do not fit: 3.4 characters.
    const qreal width = 2 * character + 3 * blank - 1;
    EXPECT_EQ(wrapCaption(QStringLiteral("      恒   温   热  源 "), metrics, width),
              (QStringList{"      ", "恒", "温", "热", "源"}));
    // A Chinese sentence without blanks fills each line and breaks between characters.
    EXPECT_EQ(wrapCaption(QStringLiteral("请在方框外点击"), metrics, 3 * character + 1),
              (QStringList{"请在方", "框外点", "击"}));
    // Closing punctuation never starts a line: it goes down with the character before it.
    EXPECT_EQ(wrapCaption(QStringLiteral("请在方框。外点"), metrics, 4 * character + 1),
              (QStringList{"请在方", "框。外点"}));
}

// A word of Chinese characters that fits on a line is kept whole, as the window system keeps a
// word: it starts the next line rather than leaving its first characters behind.
TEST(CaptionWrap, AChineseWordThatFitsALineStaysWhole) {
    const QFont song = forms::toQFont({.name = "宋体", .points = 9});
    const QFontMetricsF metrics(song);
    const qreal character = metrics.horizontalAdvance(QStringLiteral("检"));
    const qreal blank = metrics.horizontalAdvance(QStringLiteral(" "));
    // The galvanometer's caption: nine blanks push its name onto the second line, whole, though
    // its first character would fit after them.
    const qreal width = 74;
    ASSERT_LE(9 * blank + character, width);
    ASSERT_GT(9 * blank + 3 * character, width);
    EXPECT_EQ(wrapCaption(QStringLiteral("         检流计"), metrics, width),
              (QStringList{"         ", "检流计"}));
    // After a word on the line, a word that fits a line of its own goes down whole.
    EXPECT_EQ(wrapCaption(QStringLiteral("说明 请在方框外"), metrics, 5 * character + 1),
              (QStringList{"说明", "请在方框外"}));
    // Blanks typed as a break: each sentence on its own line, the blanks after the first hanging.
    EXPECT_EQ(
        wrapCaption(QStringLiteral("按住鼠标拖动。    调出结果。"), metrics, 7 * character + 1),
        (QStringList{"按住鼠标拖动。", "调出结果。"}));
}
