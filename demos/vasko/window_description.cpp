// The window description of vasko's Form1. Earlier rows lie in front of later ones; windowed
// controls (option buttons, the button, picture boxes) lie in front of all the others.
#include "demos/vasko/window_description.h"

#include "demos/roundtrip/description_rows.h"

namespace vasko {

using forms::Alignment;
using forms::ControlSpec;
using forms::FontSpec;
using forms::ShapeKind;

namespace {

using namespace roundtrip::rows;

constexpr forms::Colour orange = 0x000080FF;

const FontSpec kaiBold{.name = "楷体_GB2312", .points = 14.25, .bold = true};
const FontSpec timesBold{.name = "Times New Roman", .points = 12, .bold = true};

const ControlSpec controls[] = {
    variantOption(4, 448, 16, 121, "一步膨胀压缩", 0),
    variantOption(1, 592, 16, 121, "二步膨胀压缩", 1),
    variantOption(3, 448, 40, 121, "三步膨胀压缩", 2),
    variantOption(2, 592, 40, 121, "可逆膨胀压缩", 3),
    commandButton("Command1", -1, 584, 128, 112, 25, expandCaption, kai12, 4),
    picture(0, 65, 64, 44, 24, false),
    picture(1, 65, 64, 44, 24, false),
    picture(2, 80, 424, 513, 65, false),
    picture(3, 48, 424, 624, 65, false),
    picture(4, 0, 424, 727, 65, false),
    picture(5, 48, 432, 635, 46, false),
    picture(6, 430, 370, 115, 13, false),
    picture(7, 568, 190, 14, 194, true, forms::system_colour::highlightText),
    picture(8, 568, 190, 14, 194, true),

    // Apparatus.
    label("Label1", 0, 16, 18, 65, 130, "      恒   温   热  源 ",
          {.foreColour = navy,
           .backColour = orange,
           .font = kaiBold,
           .alignment = Alignment::Centre}),
    label("Label1", 1, 184, 48, 25, 25, "A",
          {.foreColour = navy,
           .backColour = white,
           .font = timesBoldItalic,
           .alignment = Alignment::Centre,
           .wordWrap = false}),
    caption(13, 548, 180, 24, " h"),
    caption(16, 561, 188, 12, "2", timesIndex),
    caption(14, 548, 374, 24, " h"),
    caption(15, 561, 383, 12, "1", timesIndex),
    caption(18, 548, 306, 24, " h'", timesBoldItalic, false),
    caption(19, 548, 333, 24, " h'", timesBoldItalic, false),
    caption(17, 546, 274, 28, " h''", timesBoldItalic, false),
    weight("Shape3", 0, 426, 362, black, 4),
    weight("Shape3", 1, 444, 362, black, 4),
    weight("Shape3", 2, 462, 362, black, 4),
    weight("Shape3", 3, 488, 362, black, 4),
    weight("Shape3", 4, 506, 362, black, 4),
    weight("Shape3", 5, 524, 362, black, 4),
    weight("Shape4", 0, 584, 175, red, 5),
    weight("Shape4", 1, 602, 175, red, 5),
    weight("Shape4", 2, 620, 175, red, 5),
    weight("Shape4", 3, 646, 175, red, 5),
    weight("Shape4", 4, 664, 175, red, 5),
    weight("Shape4", 5, 682, 175, red, 5),
    part("Shape1", 5, 518, 84, 1, 23, 0x000040C0, 5),
    shape("Shape1", 4, 200, 80, 322, 6,
          {.transparent = true, .borderStyle = 0, .fillStyle = 0, .fillColour = 0x000000C0}),
    shape("Shape1", 1, 415, 82, 4, 2,
          {.backColour = white, .borderColour = white, .borderWidth = 10}),
    part("Shape1", 0, 88, 24, 329, 120, olive, 12),
    part("Shape1", 2, 88, 24, 110, 120, 0x000040C0, 12, 0, orange),
    line("Line1", 0, 494, 108, 520, 108),
    line("Line1", 1, 482, 124, 482, 384),
    line("Line1", 2, 542, 384, 424, 384, 3),
    line("Line1", 3, 698, 192, 582, 192, 2),
    part("Shape2", 1, 492, 118, 4, 4, black, 1, 0, black, ShapeKind::Circle),
    part("Shape2", 0, 478, 108, 33, 25, pulleyBorder, 1, 0, pulleyFill, ShapeKind::Circle),

    // Work diagram.
    caption(5, 32, 184, 120, " p  = p       mg/A"),
    caption(3, 43, 194, 64, "1        0", timesIndex),
    caption(2, 79, 186, 28, "+ 6", timesBold),
    caption(6, 88, 342, 56, " p  = p"),
    caption(4, 99, 354, 64, "2        0", timesIndex),
    caption(7, 112, 248, 24, " p"),
    caption(8, 272, 400, 24, " V"),
    caption(9, 184, 392, 16, "V"),
    caption(11, 192, 400, 12, "1", timesIndex),
    caption(10, 376, 392, 20, " V"),
    caption(12, 390, 400, 12, "2", timesIndex),
    part("Shape2", 2, 140, 168, 277, 224, black),
    line("Line2", 0, 144, 192, 192, 192, 1, black, dotted),
    line("Line2", 1, 144, 352, 384, 352, 1, black, dotted),
    line("Line2", 2, 192, 192, 192, 392, 1, black, dotted),
    line("Line2", 3, 384, 352, 384, 392, 1, black, dotted),
};

const forms::TimerSpec timers[] = {{"Timer1", 0, 100, false}, {"Timer1", 1, 100, false}};

const forms::FormSpec form =
    weightPanWindow("气 体 等 温 膨 胀 压 缩 的 体 积 功  *** 物理化学课件 ***");

} // namespace

const forms::WindowDescription& windowDescription() {
    static const forms::WindowDescription description{form, controls, timers};
    return description;
}

} // namespace vasko
