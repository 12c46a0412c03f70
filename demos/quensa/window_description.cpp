#include "demos/quensa/window_description.h"

#include "forms/description_rows.h"
#include "forms/units.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quensa {

using forms::Alignment;
using forms::ControlSpec;
using namespace forms::rows;
using forms::ShapeKind;
namespace colours = forms::colours;

namespace {

constexpr forms::Colour teal = 0x00808000;
constexpr forms::Colour cathodeBlue = 0x00FF8080;
constexpr forms::Colour anodeRed = 0x008080FF;
constexpr forms::Colour solution = 0x00FFC080;
constexpr int dotted = 3;

const forms::FontSpec song9{.name = "宋体", .points = 9};
const forms::FontSpec song10{.name = "宋体", .points = 10.5};
const forms::FontSpec song12{.name = "宋体", .points = 12};
const forms::FontSpec timesBold{.name = "Times New Roman", .points = 10.5, .bold = true};
const forms::FontSpec timesBoldItalic{
    .name = "Times New Roman", .points = 10.5, .bold = true, .italic = true};

// The coulometer's pivot and the radii of its scale ticks, pixels.
constexpr double pivotX = 206, pivotY = 106, tickInner = 22, tickOuter = 27;

// A caption on the window's white.
ControlSpec caption(int index, double left, double top, double width, double height,
                    const char* text, const forms::FontSpec& font) {
    return forms::rows::caption("Label1", index, left, top, width, height, text, font,
                                forms::system_colour::windowText, {.backColour = colours::white});
}

// A caption on its own white, which parts what lies behind it.
ControlSpec opaqueCaption(int index, double left, double top, double width, double height,
                          const char* text, const forms::FontSpec& font) {
    return label("Label1", index, left, top, width, height, text,
                 {.backColour = colours::white, .font = font});
}

ControlSpec box(int index, double left, double top, double width, double height, forms::Colour back,
                int borderStyle = 1) {
    return shape("Shape1", index, left, top, width, height,
                 {.backColour = back, .borderColour = colours::black, .borderStyle = borderStyle});
}

ControlSpec option(int index, double top, const char* caption) {
    return optionButton("Option1", index, 184, top, 225, 22, caption, song10, colours::white,
                        index);
}

// One ion and the sign riding on it: shape names Shape2/Shape3, labels Label2/Label3.
void addIon(std::vector<ControlSpec>& rows, const char* shapeName, const char* sign, int i, int top,
            forms::Colour colour, const char* caption) {
    // The ions start at whole twips between pixels; the builders round back to the same twips.
    const double left = static_cast<double>(ionStartTwips(i)) / forms::twipsPerPixel;
    rows.push_back(label(sign, i, left, top, 15, 17, caption,
                         {.foreColour = forms::system_colour::highlightText,
                          .transparent = true,
                          .font = song12,
                          .alignment = Alignment::Centre}));
    rows.push_back(
        shape(shapeName, i, left, top, 15, 15,
              {.backColour = colour, .shape = ShapeKind::Circle, .borderColour = colour}));
}

std::vector<ControlSpec> buildControls() {
    std::vector<ControlSpec> rows = {
        option(0, 5, "正离子和负离子速率相等"),
        option(1, 30, "正离子速率是负离子的 3 倍"),
        picture("Picture1", -1, 0, 48, 1, 17, false),
        line("Line1", 12, pivotX, pivotY, 226, 106, 2, colours::red), // the coulometer needle
        line("Line1", 4, 312, 80, 288, 96, 5, teal),                  // the switch blade, open
        // The switch's hot area: white, it also parts the wire under the open blade.
        opaqueCaption(5, 288, 77, 33, 22, "", song9),
    };
    for (int i = 0; i < ionsPerRow; ++i) {
        addIon(rows, "Shape2", "Label2", i, 232, colours::red, "+");
        addIon(rows, "Shape3", "Label3", i, 272, colours::blue, "-");
    }
    const ControlSpec scene[] = {
        caption(4, 328, 72, 64, 16, "请按开关", song10),
        opaqueCaption(0, 92, 186, 44, 16, "阴极区", song10),
        opaqueCaption(1, 186, 186, 44, 16, "中间区", song10),
        opaqueCaption(2, 280, 186, 44, 16, "阳极区", song10),
        caption(12, 9, 196, 14, 64, "惰性电极", song9),
        caption(11, 393, 196, 14, 64, "惰性电极", song9),
        caption(7, 171, 99, 9, 13, "6", song9),
        caption(6, 236, 99, 9, 13, "0", song9),
        caption(3, 187, 123, 48, 14, "电量计", song9),
        caption(8, 8, 10, 150, 20, "通过      电量", song12),
        caption(9, 42, 11, 36, 20, "4 mol", timesBold),
        caption(10, 77, 11, 12, 20, "F", timesBoldItalic),
    };
    rows.insert(rows.end(), std::begin(scene), std::end(scene));
    // The coulometer's scale: seven ticks, 6 on the left down to 0 on the right.
    for (int tick = 0; tick <= 6; ++tick) {
        const double angle = std::numbers::pi * (6 - tick) / 6;
        rows.push_back(line("Line1", 5 + tick, pivotX + tickInner * std::cos(angle),
                            pivotY - tickInner * std::sin(angle),
                            pivotX + tickOuter * std::cos(angle),
                            pivotY - tickOuter * std::sin(angle)));
    }
    const ControlSpec apparatus[] = {
        box(6, 168, 72, 80, 49, colours::white), // the coulometer body
        line("Line1", 0, 162, 208, 162, 328, 1, colours::black, dotted),
        line("Line1", 1, 256, 208, 256, 328, 1, colours::black, dotted),
        line("Line1", 2, 108, 88, 108, 104, 3),   // battery: the short, negative plate
        line("Line1", 3, 116, 82, 116, 110),      // the long, positive plate
        box(7, 109, 94, 6, 5, colours::white, 0), // parts the wire between the plates
        box(3, 56, 168, 12, 153, cathodeBlue),
        box(4, 352, 168, 12, 153, anodeRed),
        // The wire loop from electrode to electrode.
        part("Shape1", 5, 62, 96, 297, 73, colours::black, 2),
        // The vessel with the electrolyte solution.
        part("Shape1", 0, 32, 144, 353, 193, teal, 10, 2, solution, ShapeKind::RoundedRectangle),
    };
    rows.insert(rows.end(), std::begin(apparatus), std::end(apparatus));
    return rows;
}

const forms::TimerSpec timers[] = {{"Timer1", -1, 100, false}};

const forms::FormSpec form{.name = "Form1",
                           .caption = "离子迁移演示  *** Dravenholt ***",
                           .width = 6225,
                           .height = 5430,
                           .backColour = forms::system_colour::titleBarText,
                           .maxButton = false};

} // namespace

const forms::WindowDescription& windowDescription() {
    static const std::vector<ControlSpec> controls = buildControls();
    static const forms::WindowDescription description{form, controls, timers, {}};
    return description;
}

} // namespace quensa
