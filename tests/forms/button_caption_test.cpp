// Where the captions of command and option buttons stand: a caption wraps inside the button's
// focus mark, and an option's focus mark keeps clear of its caption's glyphs.
#include "forms/form.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <span>

using namespace forms;

namespace {

// The window rendered with one control, optionally focused with the focus mark showing.
QImage shown(ControlSpec spec, bool focused) {
    spec.tabIndex = 0;
    forms::testing::FakeServices fakes;
    Form form(fakes.services,
              {{.name = "Form1", .width = px(240), .height = px(80), .backColour = 0x00FFFFFF},
               std::span(&spec, 1),
               {},
               {}});
    form.load();
    if (focused) form.keyPress({Key::Tab}); // the keyboard brings the focus marks out
    return form.render();
}

// The pixels where two renders differ.
std::vector<QPoint> differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) points.emplace_back(x, y);
    return points;
}

} // namespace

// A 25-pixel button holds its two-character caption one character above the other, between its
// edges and clear of them, as tall narrow buttons are drawn to show.
TEST(ButtonCaption, WrapsInsideTheFocusMark) {
    ControlSpec button{.kind = ControlKind::CommandButton,
                       .name = "Command1",
                       .left = px(10),
                       .top = px(10),
                       .width = px(25),
                       .height = px(57),
                       .caption = "启动"};
    const QImage withCaption = shown(button, false);
    button.caption.clear();
    const std::vector<QPoint> ink = differences(withCaption, shown(button, false));
    ASSERT_FALSE(ink.empty());
    QRect inked;
    for (const QPoint& p : ink)
        inked |= QRect(p, QSize(1, 1));
    // Inside the focus mark, which runs 3 pixels in from the edges.
    EXPECT_GE(inked.left(), 10 + 4);
    EXPECT_LE(inked.right(), 10 + 25 - 5);
    // One 12-pixel character wide, two lines high.
    EXPECT_LE(inked.width(), 12);
    EXPECT_GE(inked.height(), 20);
}

// The dotted focus mark of an option button goes round its caption with a pixel between them,
// though the glyphs fill their line from top to bottom.
TEST(ButtonCaption, TheOptionFocusMarkKeepsClearOfTheGlyphs) {
    ControlSpec option{.kind = ControlKind::OptionButton,
                       .name = "Option1",
                       .left = px(10),
                       .top = px(10),
                       .width = px(225),
                       .height = px(22),
                       .caption = "正离子速率是负离子的 3 倍",
                       .foreColour = 0,
                       .backColour = 0x00FFFFFF,
                       .font = {.name = "宋体", .points = 10.5}};
    const QImage plain = shown(option, false);
    const std::vector<QPoint> mark = differences(plain, shown(option, true));
    ControlSpec empty = option;
    empty.caption.clear();
    std::vector<QPoint> glyphs;
    for (const QPoint& p : differences(plain, shown(empty, false)))
        if (p.x() >= 10 + 17) glyphs.push_back(p); // the caption, not the dot
    ASSERT_FALSE(mark.empty());
    ASSERT_FALSE(glyphs.empty());
    for (const QPoint& m : mark)
        for (const QPoint& g : glyphs)
            ASSERT_TRUE(std::abs(m.x() - g.x()) > 1 || std::abs(m.y() - g.y()) > 1)
                << "mark at " << m.x() << "," << m.y() << " touches glyph at " << g.x() << ","
                << g.y();
}
