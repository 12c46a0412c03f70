// Text boxes show their text on one line, or on as many as its line breaks ask when multi-line.
#include "forms/form.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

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
