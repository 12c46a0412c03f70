#include "demos/quensa/window_description.h"

#include "forms/units.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quensa {

using forms::Alignment;
using forms::ControlKind;
using forms::ControlSpec;
using forms::px;
using forms::ShapeKind;
namespace colours = forms::colours;

namespace {

constexpr forms::Colour teal = 0x00808000;
constexpr forms::Colour cathodeBlue = 0x00FF8080;
constexpr forms::Colour anodeRed = 0x008080FF;
constexpr forms::Colour solution = 0x00FFC080;

const forms::FontSpec song9{.name = "宋体", .points = 9};
const forms::FontSpec song10{.name = "宋体", .points = 10.5};
const forms::FontSpec song12{.name = "宋体", .points = 12};
const forms::FontSpec timesBold{.name = "Times New Roman", .points = 10.5, .bold = true};
const forms::FontSpec timesBoldItalic{
    .name = "Times New Roman", .points = 10.5, .bold = true, .italic = true};

// The coulometer's pivot and the radii of its scale ticks, pixels.
constexpr double pivotX = 206, pivotY = 106, tickInner = 22, tickOuter = 27;

ControlSpec label(int index, double left, double top, double width, double height,
                  const char* caption, const forms::FontSpec& font, bool transparent = true) {
    return {.kind = ControlKind::Label,
            .name = "Label1",
            .index = index,
            .left = px(left),
            .top = px(top),
            .width = px(width),
            .height = px(height),
            .caption = caption,
            .backColour = colours::white,
            .transparent = transparent,
            .font = font};
}

ControlSpec line(int index, double x1, double y1, double x2, double y2, forms::Colour colour,
                 int width = 1, int style = 1) {
    return {.kind = ControlKind::Line,
            .name = "Line1",
            .index = index,
            .x1 = px(x1),
            .y1 = px(y1),
            .x2 = px(x2),
            .y2 = px(y2),
            .borderColour = colour,
            .borderWidth = width,
            .borderStyle = style};
}

ControlSpec box(int index, double left, double top, double width, double height, forms::Colour back,
                bool transparent = false, int borderStyle = 1) {
    return {.kind = ControlKind::Shape,
            .name = "Shape1",
            .index = index,
            .left = px(left),
            .top = px(top),
            .width = px(width),
            .height = px(height),
            .backColour = back,
            .transparent = transparent,
            .borderColour = colours::black,
            .borderStyle = borderStyle};
}

ControlSpec option(int index, double top, const char* caption) {
    return {.kind = ControlKind::OptionButton,
            .name = "Option1",
            .index = index,
            .left = px(184),
            .top = px(top),
            .width = px(225),
            .height = px(22),
            .caption = caption,
            .backColour = colours::white,
            .font = song10,
            .tabIndex = index};
}

// One ion and the sign riding on it: shape names Shape2/Shape3, labels Label2/Label3.
void addIon(std::vector<ControlSpec>& rows, const char* shape, const char* sign, int i, int top,
            forms::Colour colour, const char* caption) {
    rows.push_back({.kind = ControlKind::Label,
                    .name = sign,
                    .index = i,
                    .left = static_cast<float>(ionStartTwips(i)),
                    .top = px(top),
                    .width = px(15),
                    .height = px(17),
                    .caption = caption,
                    .foreColour = forms::system_colour::highlightText,
                    .transparent = true,
                    .font = song12,
                    .alignment = Alignment::Centre});
    rows.push_back({.kind = ControlKind::Shape,
                    .name = shape,
                    .index = i,
                    .left = static_cast<float>(ionStartTwips(i)),
                    .top = px(top),
                    .width = px(15),
                    .height = px(15),
                    .backColour = colour,
                    .shape = ShapeKind::Circle,
                    .borderColour = colour});
}

std::vector<ControlSpec> buildControls() {
    std::vector<ControlSpec> rows = {
        option(0, 5, "正离子和负离子速率相等"),
        option(1, 30, "正离子速率是负离子的 3 倍"),
        {.kind = ControlKind::PictureBox,
         .name = "Picture1",
         .left = 0,
         .top = px(48),
         .width = px(1),
         .height = px(17),
         .visible = false},
        line(12, pivotX, pivotY, 226, 106, colours::red, 2), // the coulometer needle
        line(4, 312, 80, 288, 96, teal, 5),                  // the switch blade, open
        // The switch's hot area: white, it also parts the wire under the open blade.
        label(5, 288, 77, 33, 22, "", song9, false),
    };
    for (int i = 0; i < ionsPerRow; ++i) {
        addIon(rows, "Shape2", "Label2", i, 232, colours::red, "+");
        addIon(rows, "Shape3", "Label3", i, 272, colours::blue, "-");
    }
    const ControlSpec scene[] = {
        label(4, 328, 72, 64, 16, "请按开关", song10),
        label(0, 92, 186, 44, 16, "阴极区", song10, false),
        label(1, 186, 186, 44, 16, "中间区", song10, false),
        label(2, 280, 186, 44, 16, "阳极区", song10, false),
        label(12, 9, 196, 14, 64, "惰性电极", song9),
        label(11, 393, 196, 14, 64, "惰性电极", song9),
        label(7, 171, 99, 9, 13, "6", song9),
        label(6, 236, 99, 9, 13, "0", song9),
        label(3, 187, 123, 48, 14, "电量计", song9),
        label(8, 8, 10, 150, 20, "通过      电量", song12),
        label(9, 42, 11, 36, 20, "4 mol", timesBold),
        label(10, 77, 11, 12, 20, "F", timesBoldItalic),
    };
    rows.insert(rows.end(), std::begin(scene), std::end(scene));
    // The coulometer's scale: seven ticks, 6 on the left down to 0 on the right.
    for (int tick = 0; tick <= 6; ++tick) {
        const double angle = std::numbers::pi * (6 - tick) / 6;
        rows.push_back(line(5 + tick, pivotX + tickInner * std::cos(angle),
                            pivotY - tickInner * std::sin(angle),
                            pivotX + tickOuter * std::cos(angle),
                            pivotY - tickOuter * std::sin(angle), colours::black));
    }
    const ControlSpec apparatus[] = {
        box(6, 168, 72, 80, 49, colours::white), // the coulometer body
        line(0, 162, 208, 162, 328, colours::black, 1, 3),
        line(1, 256, 208, 256, 328, colours::black, 1, 3),
        line(2, 108, 88, 108, 104, colours::black, 3),   // battery: the short, negative plate
        line(3, 116, 82, 116, 110, colours::black, 1),   // the long, positive plate
        box(7, 109, 94, 6, 5, colours::white, false, 0), // parts the wire between the plates
        box(3, 56, 168, 12, 153, cathodeBlue),
        box(4, 352, 168, 12, 153, anodeRed),
        {.kind = ControlKind::Shape,
         .name = "Shape1",
         .index = 5, // the wire loop from electrode to electrode
         .left = px(62),
         .top = px(96),
         .width = px(297),
         .height = px(73),
         .transparent = true,
         .borderColour = colours::black,
         .borderWidth = 2},
        {.kind = ControlKind::Shape,
         .name = "Shape1",
         .index = 0, // the vessel with the electrolyte solution
         .left = px(32),
         .top = px(144),
         .width = px(353),
         .height = px(193),
         .transparent = true,
         .shape = ShapeKind::RoundedRectangle,
         .borderColour = teal,
         .borderWidth = 10,
         .fillStyle = 2,
         .fillColour = solution},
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
