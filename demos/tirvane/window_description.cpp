/*
 * Builds Form1's static description: two start buttons, four transparent axis letters and two
 * animated panels side by side, in a fixed order, returned by reference from a function-local
 * static.
 */
#include "demos/tirvane/window_description.h"

#include "forms/description_rows.h"
#include "forms/units.h"

namespace tirvane {

using forms::ControlKind;
using forms::ControlSpec;
using forms::px;
using namespace forms::rows;

namespace {

const forms::FontSpec axisFont{
    .name = "Times New Roman", .points = 14.25, .bold = true, .italic = true};

// Each letter is a 25 by 25 transparent label with word wrap off; each caption begins with a
// space.
ControlSpec axisLetter(int index, int left, int top, const char* caption) {
    return label("Label1", index, left, top, 25, 25, caption,
                 {.transparent = true, .font = axisFont, .wordWrap = false});
}

// Both panels span the full 345-pixel height at 250 wide; panel 1 at left 253 leaves a 3-pixel gap
// after panel 0.
ControlSpec panel(int index, int left) {
    return {.kind = ControlKind::AnimatedPicture,
            .name = "AniGIF1",
            .index = index,
            .left = px(left),
            .top = 0,
            .width = px(250),
            .height = px(345)};
}

// The buttons differ only in index, left and tab order; each starts with the caption that
// TogglePanelAnimation compares against.
ControlSpec button(int index, int left, int tabIndex) {
    return commandButton("Command1", index, left, 88, 25, 57, startCaption, {}, tabIndex);
}

// The axis letters lie on the panels' pictures, so they stand before the panels.
const ControlSpec controls[] = {
    button(0, 224, 0),
    button(1, 480, 1),
    axisLetter(0, 128, 8, " p"),
    axisLetter(1, 384, 8, " p"),
    axisLetter(2, 464, 312, " T"),
    axisLetter(3, 206, 312, " T"),
    panel(0, 0),
    panel(1, 253),
};

const forms::FormSpec form{.name = "Form1",
                           .caption = "恒压下共轭溶液可逆蒸发过程的两种类型  *** Dravenholt ***",
                           .width = 8025,
                           .height = 5145,
                           .backColour = forms::system_colour::highlightText,
                           .fillColour = forms::colours::white,
                           .maxButton = false};

} // namespace

const forms::WindowDescription& windowDescription() {
    // Built on the first call and shared by every later caller.
    static const forms::WindowDescription description{form, controls, {}, {}};
    return description;
}

} // namespace tirvane
