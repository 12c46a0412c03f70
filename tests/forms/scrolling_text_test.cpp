#include "forms/form.h"
#include "forms/scrolling_text.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <string>

using namespace forms;
using namespace forms::testing;

namespace {

std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// A bordered box 200 × 100 pixels at (10, 10) with twenty short lines: more than fit.
struct ScrollingTextTest : ::testing::Test {
    ControlSpec rows[2] = {
        {.kind = ControlKind::TextBox,
         .name = "Text1",
         .left = px(10),
         .top = px(10),
         .width = px(200),
         .height = px(100),
         .caption = numberedLines(20),
         .backColour = colours::white,
         .multiLine = true,
         .border = true,
         .tabIndex = 0,
         .verticalScrollBar = true},
        {.kind = ControlKind::CommandButton,
         .name = "Other",
         .left = px(250),
         .top = px(10),
         .width = px(40),
         .height = px(20)},
    };
    FakeServices fakes;
    Form form{fakes.services, {.form = {.width = px(300), .height = px(150)}, .controls = rows}};
    Control& box = form.control("Text1");

    ScrollingTextLayout layout() const { return layoutScrollingText(box); }
    ScrollBarParts parts() const { return scrollBarParts(layout(), box.firstLine); }
    void clickAt(QPoint p) { click(form, static_cast<float>(p.x()), static_cast<float>(p.y())); }
};

TEST_F(ScrollingTextTest, WrapsEveryTextLineAndKeepsTheBarInsideTheBorder) {
    const ScrollingTextLayout l = layout();
    ASSERT_EQ(l.lines.size(), 20u); // the closing line break adds no empty line
    EXPECT_EQ(l.lines.front(), "line 1");
    EXPECT_EQ(l.lines.back(), "line 20");
    EXPECT_EQ(l.bar.right(), 10 + 200 - 1 - 2);
    EXPECT_EQ(l.bar.width(), scrollBarWidth);
    EXPECT_LT(l.text.right(), l.bar.left());
    EXPECT_LT(l.visibleLines(), 20);
    EXPECT_EQ(l.lastFirstLine(), 20 - l.visibleLines());
}

TEST_F(ScrollingTextTest, LongLinesWrapToTheTextWidth) {
    box.caption = std::string(200, 'x') + "\r\n" + "short";
    const ScrollingTextLayout l = layout();
    ASSERT_GT(l.lines.size(), 2u);
    std::size_t letters = 0;
    for (std::size_t i = 0; i + 1 < l.lines.size(); ++i)
        letters += static_cast<std::size_t>(l.lines[i].size());
    EXPECT_EQ(letters, 200u);
    EXPECT_EQ(l.lines.back(), "short");
}

// A box 162 pixels wide keeps 140 for its text: 2-pixel borders, the 16-pixel bar and a pixel of
// margin either side. Ten 14-pixel Chinese characters fill a line exactly and show whole; an
// eleventh goes to the next line, and a closing comma goes down with the character before it.
TEST_F(ScrollingTextTest, LinesWrapOnlyWhereTheyDoNotFitThePaintedArea) {
    box.width = 162;
    box.font = {.name = "楷体_GB2312", .points = 10.5};
    const QString ten = QStringLiteral("一二三四五六七八九十");
    const struct {
        QString text;
        std::vector<QString> lines;
    } cases[] = {
        {ten, {ten}},
        {ten + QStringLiteral(" "), {ten + QStringLiteral(" ")}},
        {ten + QStringLiteral("百"), {ten, QStringLiteral("百")}},
        {ten + QStringLiteral("，"),
         {QStringLiteral("一二三四五六七八九"), QStringLiteral("十，")}},
        // A word that fits on a line of its own goes down whole.
        {QStringLiteral("一二三四五 六七八九十"),
         {QStringLiteral("一二三四五"), QStringLiteral("六七八九十")}},
        // A word wider than a line fills the rest of its first line.
        {QStringLiteral("一二三 四五六七八九十百千万亿"),
         {QStringLiteral("一二三 四五六七八九"), QStringLiteral("十百千万亿")}},
    };
    for (const auto& c : cases) {
        box.caption = c.text.toStdString();
        EXPECT_EQ(layout().lines, c.lines) << c.text.toStdString();
    }

    // The tenth character of a full line is painted: ink lies in its 14-pixel cell at the right
    // end of the text area, and none right of the area.
    box.caption = ten.toStdString();
    const ScrollingTextLayout l = layout();
    ASSERT_EQ(l.text.width(), 140);
    const QImage image = form.render();
    const auto inkIn = [&](int left, int right) {
        for (int y = l.text.top(); y < l.text.top() + l.lineHeight; ++y)
            for (int x = left; x <= right; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(l.text.right() - 13, l.text.right()));
    EXPECT_FALSE(inkIn(l.text.right() + 1, l.bar.left() - 1));
}

TEST_F(ScrollingTextTest, ArrowsTrackAndThumbScrollWithinTheText) {
    const int last = layout().lastFirstLine();
    const int page = layout().visibleLines();

    clickAt(parts().up.center()); // at the top already
    EXPECT_EQ(box.firstLine, 0);
    clickAt(parts().down.center());
    EXPECT_EQ(box.firstLine, 1);
    clickAt(QPoint(parts().track.center().x(), parts().track.bottom())); // below the thumb
    const int paged = std::min(last, 1 + page);
    EXPECT_EQ(box.firstLine, paged);
    clickAt(QPoint(parts().track.center().x(), parts().track.top())); // above the thumb
    EXPECT_EQ(box.firstLine, std::max(0, paged - page));
    box.firstLine = 0;

    // Dragging the thumb to the bottom of the track shows the last lines, and no further.
    const QPoint grip = parts().thumb.center();
    form.pointerPress(LeftButton, 0, grip.x(), grip.y());
    form.pointerMove(LeftButton, 0, grip.x(), 400);
    EXPECT_EQ(box.firstLine, last);
    form.pointerRelease(LeftButton, 0, grip.x(), 400);
    form.pointerMove(0, 0, grip.x(), grip.y());
    EXPECT_EQ(box.firstLine, last); // the thumb is no longer held
    for (int i = 0; i < 3; ++i)
        clickAt(parts().down.center());
    EXPECT_EQ(box.firstLine, last);
}

// With the focus, the box scrolls by a line for the arrows, by a page for PageUp and PageDown,
// and to either end for Home and End, never past its first or last line.
TEST_F(ScrollingTextTest, KeysScrollTheFocusedBoxWithinTheText) {
    const int last = layout().lastFirstLine();
    const int page = layout().visibleLines();
    ASSERT_GT(last, page);
    form.setFocus(box);
    const struct {
        Key key;
        int firstLine;
    } steps[] = {{Key::Down, 1},        {Key::Up, 0},          {Key::Up, 0},
                 {Key::PageDown, page}, {Key::PageUp, 0},      {Key::End, last},
                 {Key::Down, last},     {Key::PageDown, last}, {Key::PageUp, last - page},
                 {Key::Home, 0},        {Key::PageUp, 0}};
    for (const auto& step : steps) {
        EXPECT_TRUE(form.keyPress({step.key, 0}));
        EXPECT_EQ(box.firstLine, step.firstLine) << static_cast<int>(step.key);
    }
    // Keys go to the focused control only.
    form.setFocus(form.control("Other"));
    for (Key key : {Key::Down, Key::PageDown, Key::End})
        EXPECT_FALSE(form.keyPress({key, 0}));
    EXPECT_EQ(box.firstLine, 0);
}

// A notch of the wheel (120) over the box scrolls it three lines, towards the end when turned
// towards the user; parts of a notch add up; the box stays within its text.
TEST_F(ScrollingTextTest, TheWheelScrollsTheBoxUnderThePointerThreeLinesANotch) {
    const int last = layout().lastFirstLine();
    ASSERT_GT(last, 6);
    const QPoint over = layout().text.center();
    form.wheelTurn(-120, over.x(), over.y());
    EXPECT_EQ(box.firstLine, 3);
    form.wheelTurn(-60, over.x(), over.y());
    EXPECT_EQ(box.firstLine, 3);
    form.wheelTurn(-60, over.x(), over.y());
    EXPECT_EQ(box.firstLine, 6);
    form.wheelTurn(120, over.x(), over.y());
    EXPECT_EQ(box.firstLine, 3);
    form.wheelTurn(-120 * 50, over.x(), over.y());
    EXPECT_EQ(box.firstLine, last);
    form.wheelTurn(120 * 50, over.x(), over.y());
    EXPECT_EQ(box.firstLine, 0);
    // Elsewhere on the window the wheel scrolls nothing.
    form.wheelTurn(-120, 260, 15);
    form.wheelTurn(-120, 5, 140);
    EXPECT_EQ(box.firstLine, 0);
}

TEST_F(ScrollingTextTest, ShowsTheLinesFromTheFirstShownLine) {
    // The text area's pixels change when the box scrolls, and the bar stays where it is.
    const ScrollingTextLayout l = layout();
    const QImage top = form.render().copy(l.text);
    const QImage bar = form.render().copy(l.bar.adjusted(0, scrollBarWidth, 0, -scrollBarWidth));
    clickAt(parts().down.center());
    EXPECT_NE(form.render().copy(l.text), top);
    clickAt(parts().up.center());
    EXPECT_EQ(form.render().copy(l.text), top);
    EXPECT_EQ(form.render().copy(l.bar.adjusted(0, scrollBarWidth, 0, -scrollBarWidth)), bar);
}

TEST_F(ScrollingTextTest, TextThatFitsShowsNoThumbAndDoesNotScroll) {
    box.caption = numberedLines(2);
    EXPECT_TRUE(parts().thumb.isEmpty());
    clickAt(parts().down.center());
    clickAt(parts().track.center());
    EXPECT_EQ(box.firstLine, 0);
}

} // namespace
