// The window description of lumrid's Form1. Earlier rows lie in front of later ones; windowed
// controls (option buttons, the button, picture boxes) lie in front of all the others.
#include "demos/lumrid/window_description.h"

#include "demos/roundtrip/description_rows.h"

namespace lumrid {

using forms::ControlSpec;
using forms::FontSpec;
using forms::ShapeKind;

namespace {

using namespace roundtrip::rows;

constexpr forms::Colour grainGrey = 0x00404040;

const FontSpec kai12Bold{.name = "楷体_GB2312", .points = 12, .bold = true};
const FontSpec timesNumber{.name = "Times New Roman", .points = 12, .bold = true};

// A 2 x 2 grain outlined in its colour.
ControlSpec grain(const char* name, int index, int left, int top, forms::Colour outline) {
    return part(name, index, left, top, 2, 2, outline);
}

constexpr int upHatch = 4, downHatch = 5;

const ControlSpec controls[] = {
    variantOption(0, 448, 24, 137, "不可逆收缩扩张", 0),
    variantOption(1, 448, 48, 145, "  可逆收缩扩张", 1),
    commandButton("Command1", -1, 592, 32, 96, 25, contractCaption, {}, 2),
    // Result formulas.
    picture(2, 56, 424, 569, 64, false),
    picture(3, 112, 424, 295, 64, false),
    // The film apparatus: the wire in front of the thread, both in front of the white cover
    // that hides the film beyond the wire, all in front of the film.
    picture(1, 384, 24, 5, 140),
    picture(5, 386, 86, 80, 5, true, forms::system_colour::titleBarText),
    picture(4, 388, 29, 33, 128, true, forms::system_colour::titleBarText),
    picture(0, 40, 24, 379, 140),
    // Work-diagram captions.
    picture(6, 64, 176, 74, 27),
    picture(7, 32, 256, 85, 41),
    // Pan heights.
    caption(13, 564, 180, 17, " h"),
    caption(16, 578, 188, 10, "2", timesIndex),
    caption(14, 564, 374, 17, " h"),
    caption(15, 578, 380, 10, "1", timesIndex),
    // Weights and grains: black ones on the pan, red ones on the shelf.
    weight("Shape3", 0, 464, 368, black, upHatch),
    weight("Shape3", 1, 486, 368, black, upHatch),
    weight("Shape3", 3, 427, 368, black, upHatch),
    weight("Shape3", 4, 522, 368, black, upHatch),
    grain("Shape3", 2, 539, 381, grainGrey),
    weight("Shape4", 0, 622, 175, red, downHatch),
    weight("Shape4", 1, 644, 175, red, downHatch),
    weight("Shape4", 2, 604, 175, red, downHatch),
    weight("Shape4", 3, 662, 175, red, downHatch),
    grain("Shape4", 4, 592, 189, red),
    grain("Shape4", 5, 596, 189, red),
    // Pan, rope, shelf, pulley and the wall opening of the thread.
    line("Line1", 2, 544, 384, 424, 384, 3),
    line("Line1", 1, 482, 104, 482, 384),
    line("Line1", 3, 688, 192, 592, 192, 2),
    shape("Shape2", 1, 470, 99, 4, 4,
          {.backColour = black, .shape = ShapeKind::Circle, .borderColour = black}),
    shape("Shape2", 0, 454, 88, 33, 25,
          {.shape = ShapeKind::Circle,
           .borderColour = pulleyBorder,
           .fillStyle = 0,
           .fillColour = pulleyFill}),
    shape("Shape1", 1, 400, 82, 4, 2,
          {.backColour = white, .borderColour = white, .borderWidth = 10}),
    // The work diagram: ratio levels, area ticks and their captions inside a black frame.
    caption(17, 168, 164, 80, "恒温恒压", kai12Bold),
    caption(2, 120, 216, 24, "3/2", timesNumber),
    caption(6, 128, 272, 12, "1", timesNumber),
    caption(4, 112, 328, 28, "1/2", timesNumber),
    caption(8, 280, 400, 20, " A"),
    caption(9, 184, 392, 12, "A"),
    caption(11, 192, 400, 10, "1", timesIndex),
    caption(10, 376, 392, 17, " A"),
    caption(12, 390, 400, 10, "2", timesIndex),
    line("Line2", 4, 144, 224, 400, 224, 1, black, dotted),
    line("Line2", 1, 144, 280, 400, 280, 1, black, dotted),
    line("Line2", 5, 144, 336, 400, 336, 1, black, dotted),
    line("Line2", 2, 192, 386, 192, 392),
    line("Line2", 3, 384, 384, 384, 392),
    part("Shape2", 2, 140, 184, 261, 208, black),
};

const forms::TimerSpec timers[] = {{"Timer1", 0, 100, false}, {"Timer1", 1, 100, false}};

const forms::FormSpec form = weightPanWindow("表 面 功 的 可 逆 性  *** 物理化学课件 ***");

} // namespace

const forms::WindowDescription& windowDescription() {
    static const forms::WindowDescription description{form, controls, timers};
    return description;
}

} // namespace lumrid
