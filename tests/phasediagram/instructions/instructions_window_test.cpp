#include "forms/font.h"
#include "forms/scrolling_text.h"
#include "phasediagram/instructions/instructions_window.h"
#include "phasediagram/instructions/window_description.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace phasediagram::instructions;
using namespace forms::testing;

namespace {

QStringList textLines() {
    const QString text = QString::fromStdString(instructionsText());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the closing line break
    return lines;
}

TEST(InstructionsText, LinesAsStoredWithTheirBlanks) {
    const QStringList lines = textLines();
    ASSERT_EQ(lines.size(), 31); // 27 lines, item (7) on two lines, the blank line, the thanks
    EXPECT_FALSE(QString::fromStdString(instructionsText())
                     .remove(QStringLiteral("\r\n"))
                     .contains(QLatin1Char('\r')));

    const QString blanks51(51, QLatin1Char(' '));
    EXPECT_EQ(lines[0], blanks51);
    EXPECT_EQ(lines[1], QString(15, QLatin1Char(' ')) + "*** 相图使用说明 ***" +
                            QString(10, QLatin1Char(' ')));
    EXPECT_EQ(lines[2], "               -----------------------------           ");
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines[29], blanks51);
    EXPECT_EQ(lines[30], "         谢谢使用！");

    // Items (1) to (7) open their first lines, in order; every other line of an item is
    // indented by blanks.
    const struct {
        int line;
        const char* start;
    } items[] = {{4, "（1）按屏幕提示"},
                 {7, "（2）用鼠标点击"},
                 {11, "（3）选择相图上"},
                 {19, "（4）各类型的气液"},
                 {22, "（5）左键双击相图"},
                 {24, "（6）点击自测菜单"},
                 {27, "（7）"}};
    for (const auto& item : items)
        EXPECT_TRUE(lines[item.line].startsWith(QString::fromUtf8(item.start))) << item.line;
    EXPECT_EQ(lines[5], "    的相图，或选择作图工具自画相图。 ");
    EXPECT_EQ(lines[15], "    # 当摁住鼠标经过自由度数为零的线或点时，必须停留5秒钟以");
    EXPECT_EQ(lines[20], "    上出现的按钮可实现两者的切换。           ");
    EXPECT_TRUE(lines[28].startsWith(QStringLiteral("    ")));
}

TEST(InstructionsWindow, ShowsTheTextReadOnlyWithEveryLineWithinReach) {
    FakeServices fakes;
    InstructionsWindow window{fakes.services};
    window.load();
    EXPECT_EQ(window.caption, "相图使用说明");
    forms::Control& text = window.control("Text1");
    EXPECT_EQ(text.caption, instructionsText());
    EXPECT_TRUE(text.verticalScrollBar);

    // The box lies inside the window, so its scroll bar shows; the text does not fit, and
    // scrolling to the end shows the last line.
    EXPECT_LE(text.left + text.width, window.scaleWidth());
    EXPECT_LE(text.top + text.height, window.scaleHeight());
    const forms::ScrollingTextLayout layout = forms::layoutScrollingText(text);
    ASSERT_GT(layout.lastFirstLine(), 0);
    const forms::ScrollBarParts parts = forms::scrollBarParts(layout, 0);
    for (int i = 0; i < 100; ++i)
        click(window, parts.down.center().x(), parts.down.center().y());
    EXPECT_EQ(text.firstLine, layout.lastFirstLine());
    EXPECT_EQ(text.firstLine + layout.visibleLines(), static_cast<int>(layout.lines.size()));
    EXPECT_EQ(layout.lines.back(), "         谢谢使用！");
}

// Each line of the text shows as one line of the box, beside the scroll bar: the box is as wide
// as its widest line needs, which is a character wider than the window's stored width allows.
TEST(InstructionsWindow, EachLineShowsAsOneLine) {
    FakeServices fakes;
    InstructionsWindow window{fakes.services};
    window.load();
    const forms::Control& box = window.control("Text1");
    const forms::ScrollingTextLayout layout = forms::layoutScrollingText(box);
    const QStringList lines = textLines();
    EXPECT_EQ(QStringList(layout.lines.begin(), layout.lines.end()), lines);

    const QFontMetricsF metrics(forms::toQFont(box.font));
    qreal widest = 0;
    for (QString line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    EXPECT_GT(widest, 399); // what the stored width leaves for the lines
    EXPECT_LE(widest, layout.text.width());
    EXPECT_LE(box.left + box.width, window.scaleWidth()); // scroll bar included
    EXPECT_LT(layout.text.right(), layout.bar.left());
}

} // namespace
