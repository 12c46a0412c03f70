#include "demos/halvek/window_description.h"

#include "forms/description_rows.h"
#include "forms/units.h"

namespace halvek {

using forms::ControlKind;
using forms::ControlSpec;
using forms::px;
using namespace forms::rows;
namespace sys = forms::system_colour;

namespace {

const forms::FontSpec optionFont{.name = "楷体_GB2312", .points = 12};
const forms::FontSpec pressureFont{
    .name = "Times New Roman", .points = 14.25, .bold = true, .italic = true};
const forms::FontSpec symbolFont{.name = "宋体", .points = 15, .bold = true, .italic = true};
constexpr forms::Colour vesselColour = 0x0080C0FF;

// A symbol of the vessel (the pressure, the temperatures) on a transparent background.
ControlSpec symbol(int index, int left, int top, int width, const char* text,
                   forms::Colour colour) {
    return caption("Label1", index, left, top, width, 25, text, symbolFont, colour);
}

// Earlier rows lie in front of later ones: the upper layer in front of the lower one, the vapour
// space behind everything.
const ControlSpec controls[] = {
    optionButton("Option1", 0, 72, 16, 121, 17, "气相组成居中", optionFont, sys::titleBarText, 0),
    optionButton("Option1", 1, 72, 40, 121, 17, "气相组成在侧", optionFont, sys::titleBarText, 1),
    commandButton("Command1", -1, 216, 24, 73, 25, evaporateCaption, {}, 2),
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .index = 0,
     .left = px(72),
     .top = px(72),
     .width = px(161),
     .height = px(25),
     .caption = "  p",
     .backColour = sys::windowBackground,
     .font = pressureFont,
     .alignment = forms::Alignment::Centre,
     .tabIndex = 3},
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .index = 1,
     .left = px(92),
     .top = px(96),
     .width = px(128),
     .height = px(222),
     .backColour = sys::windowBackground,
     .tabIndex = 4},
    part("Shape1", 0, 88, 80, 137, 305, vesselColour, 8, 1, 0, forms::ShapeKind::RoundedRectangle),
    line("Line1", -1, 88, 320, 224, 320, 6, vesselColour),
    symbol(2, 136, 320, 33, " p", sys::windowText),
    symbol(1, 144, 360, 25, "T", sys::highlightText),
    symbol(0, 240, 360, 25, "T", forms::colours::black),
    shape("Shape1", 3, 92, 348, 128, 16, {.fillStyle = 0, .fillColour = 0x00FFC0C0}),
    shape("Shape1", 4, 92, 356, 128, 28, {.fillStyle = 0, .fillColour = forms::colours::blue}),
    shape("Shape1", 1, 88, 96, 137, 285,
          {.borderStyle = 0, .fillStyle = 0, .fillColour = forms::colours::cyan}),
};

const forms::TimerSpec timers[] = {{"Timer1", 0, 50, false}, {"Timer1", 1, 50, false}};

const forms::FormSpec form{.name = "Form1",
                           .caption = "恒压下共轭溶液的可逆蒸发 *** Vosk ***",
                           .width = 4845,
                           .height = 6150,
                           .backColour = sys::titleBarText,
                           .maxButton = false};

} // namespace

const forms::WindowDescription& windowDescription() {
    static const forms::WindowDescription description{form, controls, timers};
    return description;
}

} // namespace halvek
