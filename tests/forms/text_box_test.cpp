// Text boxes show their text on one line; a multi-line box shows as many lines as its line breaks
// and its width ask.
#include "forms/font.h"
#include "forms/form.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"

#include <QFontMetricsF>
#include <algorithm>
#include <gtest/gtest.h>
#include <span>

using namespace forms;

namespace {

ControlSpec textBox(const char* name, int left, bool multiLine) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .left = px(left),
            .top = px(0),
            .width = px(80),
            .height = px(60),
            .caption = "AB\r\nCD",
            .foreColour = 0,
            .backColour = 0x00FFFFFF,
            .font = {.name = "Arial", .points = 12},
            .multiLine = multiLine};
}

const ControlSpec boxes[] = {textBox("Multi", 0, true), textBox("Single", 100, false)};

// The bands of rows inked in columns [left, left + 80).
int inkBands(const QImage& image, int left) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < 60; ++y) {
        bool inked = false;
        for (int x = left; x < left + 80; ++x)
            inked = inked || qGray(image.pixel(x, y)) < 128;
        if (inked && !inBand) ++bands;
        inBand = inked;
    }
    return bands;
}

} // namespace

TEST(TextBox, MultiLineShowsEachLineAndSingleLineJoinsThem) {
    forms::testing::FakeServices fakes;
    Form form(fakes.services,
              {{.name = "Form1", .width = px(200), .height = px(60)}, boxes, {}, {}});
    const QImage shown = form.render();
    EXPECT_EQ(inkBands(shown, 0), 2);
    EXPECT_EQ(inkBands(shown, 100), 1);
}

namespace {

// The rows of a box that carry ink, and the rightmost inked column.
struct Ink {
    int bands = 0;
    int right = -1;
};
Ink inkOf(const QImage& image, const QRect& box) {
    Ink ink;
    bool inBand = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool inked = false;
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                inked = true;
                ink.right = std::max(ink.right, x);
            }
        if (inked && !inBand) ++ink.bands;
        inBand = inked;
    }
    return ink;
}

} // namespace

// The phase-rule texts in a box of the phase-rule box's size and face: a single-line box shows
// each on one line, whole, its last glyph ending where the text's advance ends; a multi-line box
// of the same size wraps each and shows its first line or two.
TEST(TextBox, ASingleLineBoxShowsItsWholeTextOnOneLine) {
    const char* texts[] = {
        "P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]", "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]",
        "P=2[l(A+B),l(A+B)]; F=1[T\\x(l1)\\x(l2)]", "P=2[l(A+B)1,l(A+B)2]; F=1( T\\x1\\x2)",
        "P=2[s(A+B),s(A+B)];F=1[T\\x(s1)\\x(s2)]"};
    const FontSpec font{.name = "Times New Roman", .points = 12, .bold = true};
    const QFontMetricsF metrics(toQFont(font));
    for (const bool multiLine : {false, true}) {
        for (const char* text : texts) {
            const ControlSpec box{.kind = ControlKind::TextBox,
                                  .name = "题",
                                  .width = px(270),
                                  .height = px(40),
                                  .caption = text,
                                  .enabled = false,
                                  .foreColour = 0x00004000,
                                  .backColour = 0x00FFFFFF,
                                  .font = font,
                                  .multiLine = multiLine};
            forms::testing::FakeServices fakes;
            Form form(fakes.services, {{.name = "Form1", .width = px(300), .height = px(40)},
                                       std::span(&box, 1),
                                       {},
                                       {}});
            const Ink ink = inkOf(form.render(), QRect(0, 0, 300, 40));
            if (multiLine) {
                EXPECT_EQ(ink.bands, 1) << text; // it fits the width: nothing to wrap
                continue;
            }
            EXPECT_EQ(ink.bands, 1) << text;
            // The text starts one pixel in; the ink of its closing bracket ends at its advance,
            // less the bracket's side bearing.
            const double end = 1 + metrics.horizontalAdvance(QString::fromUtf8(text));
            EXPECT_LE(ink.right, end) << text;
            EXPECT_GE(ink.right, end - 3) << text;
            EXPECT_LT(ink.right, 269) << text;
        }
    }
}

// A narrow box: the single-line box cuts its text off at the right edge on one line, the
// multi-line box wraps it at its blanks onto more lines.
TEST(TextBox, OnlyAMultiLineBoxWraps) {
    for (const bool multiLine : {false, true}) {
        const ControlSpec box{.kind = ControlKind::TextBox,
                              .name = "Text1",
                              .width = px(120),
                              .height = px(60),
                              .caption = "P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]",
                              .foreColour = 0,
                              .backColour = 0x00FFFFFF,
                              .font = {.name = "Times New Roman", .points = 12, .bold = true},
                              .multiLine = multiLine};
        forms::testing::FakeServices fakes;
        Form form(
            fakes.services,
            {{.name = "Form1", .width = px(200), .height = px(60)}, std::span(&box, 1), {}, {}});
        const Ink ink = inkOf(form.render(), QRect(0, 0, 200, 60));
        EXPECT_EQ(ink.bands, multiLine ? 2 : 1);
        EXPECT_LE(ink.right, 119); // never past the box
    }
}
