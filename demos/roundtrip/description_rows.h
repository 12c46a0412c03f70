// Description rows shared by the round-trip windows with a work diagram and a weight pan: the
// captions of the diagram and the pan, the picture boxes, the weights and the apparatus lines.
#pragma once

#include "forms/control.h"
#include "forms/form.h"
#include "forms/units.h"

namespace roundtrip::rows {

using forms::colours::black;
using forms::colours::navy;
using forms::colours::olive;
using forms::colours::red;
using forms::colours::white;
inline constexpr int dotted = 3;
// The pulley over which the weight pan hangs.
inline constexpr forms::Colour pulleyFill = 0x00C0C000;
inline constexpr forms::Colour pulleyBorder = 0x00C00000;

inline const forms::FontSpec kai12{.name = "楷体_GB2312", .points = 12};
inline const forms::FontSpec timesBoldItalic{
    .name = "Times New Roman", .points = 12, .bold = true, .italic = true};
inline const forms::FontSpec timesIndex{.name = "Times New Roman", .points = 9, .bold = true};

inline forms::ControlSpec picture(int index, int left, int top, int width, int height,
                                  bool visible = true, forms::Colour back = white) {
    return {.kind = forms::ControlKind::PictureBox,
            .name = "Picture1",
            .index = index,
            .left = forms::px(left),
            .top = forms::px(top),
            .width = forms::px(width),
            .height = forms::px(height),
            .visible = visible,
            .backColour = back};
}

// The option button of a variant: white, 25 pixels high, in 12-point Kai.
inline forms::ControlSpec variantOption(int index, int left, int top, int width,
                                        const char* caption, int tabIndex) {
    return {.kind = forms::ControlKind::OptionButton,
            .name = "Option1",
            .index = index,
            .left = forms::px(left),
            .top = forms::px(top),
            .width = forms::px(width),
            .height = forms::px(25),
            .caption = caption,
            .backColour = white,
            .font = kai12,
            .tabIndex = tabIndex};
}

// A caption of the diagram or the pan: navy on a transparent background.
inline forms::ControlSpec caption(int index, int left, int top, int width, const char* text,
                                  const forms::FontSpec& font = timesBoldItalic,
                                  bool visible = true) {
    return {.kind = forms::ControlKind::Label,
            .name = "Label1",
            .index = index,
            .left = forms::px(left),
            .top = forms::px(top),
            .width = forms::px(width),
            .height = forms::px(20),
            .caption = text,
            .visible = visible,
            .foreColour = navy,
            .transparent = true,
            .font = font,
            .wordWrap = false};
}

// A weight: a 15 x 16 solid block with a white hatch.
inline forms::ControlSpec weight(const char* name, int index, int left, int top,
                                 forms::Colour colour, int hatch) {
    return {.kind = forms::ControlKind::Shape,
            .name = name,
            .index = index,
            .left = forms::px(left),
            .top = forms::px(top),
            .width = forms::px(15),
            .height = forms::px(16),
            .backColour = colour,
            .borderColour = colour,
            .fillStyle = hatch,
            .fillColour = white};
}

inline forms::ControlSpec line(const char* name, int index, int x1, int y1, int x2, int y2,
                               int width = 1, int style = 1) {
    return {.kind = forms::ControlKind::Line,
            .name = name,
            .index = index,
            .x1 = forms::px(x1),
            .y1 = forms::px(y1),
            .x2 = forms::px(x2),
            .y2 = forms::px(y2),
            .borderColour = black,
            .borderWidth = width,
            .borderStyle = style};
}

// The window of a weight-pan demonstration: white, drawing persistently with a 2-pixel pen.
inline forms::FormSpec weightPanWindow(const char* caption) {
    return {.name = "Form1",
            .caption = caption,
            .width = 10980,
            .height = 7380,
            .backColour = white,
            .foreColour = olive,
            .fillColour = red,
            .drawWidth = 2,
            .autoRedraw = true};
}

} // namespace roundtrip::rows
