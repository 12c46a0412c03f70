#include "demos/halvek/window_description.h"

#include "forms/units.h"

namespace halvek {

using forms::ControlKind;
using forms::ControlSpec;
using forms::px;
namespace sys = forms::system_colour;

namespace {

const forms::FontSpec optionFont{.name = "楷体_GB2312", .points = 12};
const forms::FontSpec pressureFont{
    .name = "Times New Roman", .points = 14.25, .bold = true, .italic = true};
const forms::FontSpec symbolFont{.name = "宋体", .points = 15, .bold = true, .italic = true};
constexpr forms::Colour vesselColour = 0x0080C0FF;

// Earlier rows lie in front of later ones: the upper layer in front of the lower one, the vapour
// space behind everything.
const ControlSpec controls[] = {
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .index = 0,
     .left = px(72),
     .top = px(16),
     .width = px(121),
     .height = px(17),
     .caption = "气相组成居中",
     .backColour = sys::titleBarText,
     .font = optionFont,
     .tabIndex = 0},
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .index = 1,
     .left = px(72),
     .top = px(40),
     .width = px(121),
     .height = px(17),
     .caption = "气相组成在侧",
     .backColour = sys::titleBarText,
     .font = optionFont,
     .tabIndex = 1},
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = px(216),
     .top = px(24),
     .width = px(73),
     .height = px(25),
     .caption = evaporateCaption,
     .tabIndex = 2},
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
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .index = 0,
     .left = px(88),
     .top = px(80),
     .width = px(137),
     .height = px(305),
     .transparent = true,
     .shape = forms::ShapeKind::RoundedRectangle,
     .borderColour = vesselColour,
     .borderWidth = 8},
    {.kind = ControlKind::Line,
     .name = "Line1",
     .x1 = px(88),
     .y1 = px(320),
     .x2 = px(224),
     .y2 = px(320),
     .borderColour = vesselColour,
     .borderWidth = 6},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 2,
     .left = px(136),
     .top = px(320),
     .width = px(33),
     .height = px(25),
     .caption = " p",
     .foreColour = sys::windowText,
     .transparent = true,
     .font = symbolFont},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 1,
     .left = px(144),
     .top = px(360),
     .width = px(25),
     .height = px(25),
     .caption = "T",
     .foreColour = sys::highlightText,
     .transparent = true,
     .font = symbolFont},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 0,
     .left = px(240),
     .top = px(360),
     .width = px(25),
     .height = px(25),
     .caption = "T",
     .foreColour = forms::colours::black,
     .transparent = true,
     .font = symbolFont},
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .index = 3,
     .left = px(92),
     .top = px(348),
     .width = px(128),
     .height = px(16),
     .fillStyle = 0,
     .fillColour = 0x00FFC0C0},
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .index = 4,
     .left = px(92),
     .top = px(356),
     .width = px(128),
     .height = px(28),
     .fillStyle = 0,
     .fillColour = forms::colours::blue},
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .index = 1,
     .left = px(88),
     .top = px(96),
     .width = px(137),
     .height = px(285),
     .borderStyle = 0,
     .fillStyle = 0,
     .fillColour = forms::colours::cyan},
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
