// Description rows of the circuit windows, written in pixels: hot areas, boxed readouts and
// captions; wires and the parts of the apparatus come from the shared builders.
#pragma once

#include "forms/colour.h"
#include "forms/description_rows.h"

namespace circuit::rows {

using forms::Colour;
using forms::ControlSpec;
using namespace forms::rows;

inline constexpr Colour olive = forms::colours::olive;
inline constexpr Colour orange = 0x000080FF;
inline constexpr Colour sliderBrown = 0x000040C0;
inline constexpr Colour ammeterGreen = 0x00C0FFC0;
inline constexpr Colour meterBlue = 0x00FFC0C0;
inline constexpr Colour plateRed = forms::colours::red;
inline constexpr Colour plateBlue = 0x00C00000;
inline constexpr Colour grey = forms::colours::grey;
inline constexpr Colour lightOrange = 0x0080C0FF;

inline const forms::FontSpec song9{.name = "宋体", .points = 9};
inline const forms::FontSpec kai12{.name = "楷体_GB2312", .points = 12};
inline const forms::FontSpec kai10{.name = "楷体_GB2312", .points = 10.5};
inline const forms::FontSpec times12{.name = "Times New Roman", .points = 12, .bold = true};
inline const forms::FontSpec times10{.name = "Times New Roman", .points = 10.5};
inline const forms::FontSpec times8{.name = "Times New Roman", .points = 7.5};
inline const forms::FontSpec times9{.name = "Times New Roman", .points = 9, .bold = true};

// A transparent label without caption that catches the drags over a part.
inline ControlSpec hotArea(int index, float left, float top, float width, float height) {
    return label("Label1", index, left, top, width, height, "", {.transparent = true});
}

// A boxed readout of a meter.
inline ControlSpec readout(int index, float left, float top, float width, Colour back,
                           const char* caption, bool visible = true) {
    return label("Label1", index, left, top, width, 20, caption,
                 {.visible = visible,
                  .backColour = back,
                  .font = times12,
                  .alignment = forms::Alignment::Centre,
                  .border = true});
}

// A caption on a transparent background.
inline ControlSpec caption(int index, float left, float top, float width, float height,
                           const char* text, const forms::FontSpec& font = kai12,
                           Colour colour = forms::colours::black, bool visible = true) {
    return forms::rows::caption("Label1", index, left, top, width, height, text, font, colour,
                                {.visible = visible});
}

// The hidden picture box that holds the hand pointer.
inline ControlSpec handBox(const char* name, int index = -1) {
    return picture(name, index, 0, 0, 32, 32, false);
}

} // namespace circuit::rows
