#include "demos/brelta/window_description.h"

#include "forms/units.h"

namespace brelta {

using forms::ControlKind;
using forms::ControlSpec;
using forms::px;

namespace {

// The title lies in front of the diagram's left margin, so it stands first.
const ControlSpec controls[] = {
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = px(12),
     .top = px(80),
     .width = px(33),
     .height = px(297),
     .caption = "甲苯和苯二组分系统气液平衡相图",
     .foreColour = forms::colours::blue,
     .transparent = true,
     .font = {.name = "长城行楷体", .points = 15}},
    {.kind = ControlKind::AnimatedPicture,
     .name = "AniGIF1",
     .left = px(30),
     .top = 0,
     .width = px(500),
     .height = px(480)},
};

const forms::FormSpec form{
    .name = "相图",
    .caption = "甲苯和苯二组分系统气液平衡相图   ***  请间断地单击相图   ***  Dravenholt",
    .width = 8070,
    .height = 7275,
    .backColour = forms::system_colour::titleBarText,
    .border = forms::BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false};

} // namespace

const forms::WindowDescription& windowDescription() {
    static const forms::WindowDescription description{form, controls, {}, {}};
    return description;
}

} // namespace brelta
