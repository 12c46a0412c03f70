// Description rows shared by the round-trip windows with a work diagram and a weight pan: the
// captions of the diagram and the pan, the picture boxes, the weights and the apparatus lines.
#pragma once

#include "forms/description_rows.h"
#include "forms/window_description.h"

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
    return forms::rows::picture("Picture1", index, left, top, width, height, visible, back);
}

// The option button of a variant: white, 25 pixels high, in 12-point Kai.
inline forms::ControlSpec variantOption(int index, int left, int top, int width,
                                        const char* caption, int tabIndex) {
    return forms::rows::optionButton("Option1", index, left, top, width, 25, caption, kai12, white,
                                     tabIndex);
}

// A caption of the diagram or the pan: navy on a transparent background.
inline forms::ControlSpec caption(int index, int left, int top, int width, const char* text,
                                  const forms::FontSpec& font = timesBoldItalic,
                                  bool visible = true) {
    return forms::rows::caption("Label1", index, left, top, width, 20, text, font, navy,
                                {.visible = visible, .wordWrap = false});
}

// A weight: a 15 x 16 solid block with a white hatch.
inline forms::ControlSpec weight(const char* name, int index, int left, int top,
                                 forms::Colour colour, int hatch) {
    return forms::rows::shape(
        name, index, left, top, 15, 16,
        {.backColour = colour, .borderColour = colour, .fillStyle = hatch, .fillColour = white});
}

// The generic builders, for the rows each window has of its own.
using forms::rows::commandButton;
using forms::rows::label;
using forms::rows::line;
using forms::rows::part;
using forms::rows::shape;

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
