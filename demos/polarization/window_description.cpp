// Earlier rows lie in front of later ones; the buttons and picture box lie in front of all the
// others. Wires, the battery and the ammeter ring are part of the window picture (pictures.cpp).
#include "demos/polarization/window_description.h"

#include "demos/circuit/description_rows.h"

#include <vector>

namespace polarization {

namespace {

using namespace circuit::rows;
using forms::ShapeKind;

constexpr Colour green = forms::colours::green;
constexpr Colour navy = forms::colours::navy;
constexpr Colour cyan = forms::colours::cyan;
constexpr int dashed = 2;

ControlSpec button(int index, float left, const char* caption) {
    return commandButton("Command1", index, left, 56, 57, 24, caption, kai12, index);
}

// The reference electrode and its wires, hidden until a button places them; the design stands at
// the positive electrode.
ControlSpec reference(int index, float x1, float y1, float x2, float y2, int width, Colour colour) {
    return line("Line2", index, x1, y1, x2, y2, width, colour, 1, false);
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> rows = {
        button(positiveElectrode, 472, "正极"),
        button(negativeElectrode, 376, "负极"),
        handBox("Picture1"),
        hotArea(4, 176, 16, 25, 23),
        hotArea(5, 48, 72, 219, 24),
        readout(0, 32, 112, 39, ammeterGreen, ""),
        readout(1, 112, 144, 49, meterBlue, "", false),
        label("Label1", 3, 152, 144, 64, 18, "电位计",
              {.visible = false,
               .transparent = true,
               .font = kai12,
               .alignment = forms::Alignment::Right}),
        caption(23, 112, 184, 70, 18, "甘汞电极", kai12, forms::colours::black, false),
        caption(2, 14, 113, 14, 18, "A", times12),
        caption(6, 80, 146, 12, 18, "-", times12),
        caption(7, 210, 98, 12, 18, "+", times12),
        caption(13, 376, 28, 130, 20, "电极极化曲线", kai12, navy),
        caption(9, 328, 90, 12, 18, "J", times12),
        caption(14, 328, 188, 12, 18, "0", times12),
        caption(19, 550, 96, 16, 54, "电解池", kai12, navy),
        caption(18, 550, 200, 16, 36, "电池", kai12, navy),
        caption(28, 340, 104, 34, 18, "阴极", kai12, forms::colours::blue),
        caption(30, 512, 104, 34, 18, "阳极", kai12, forms::colours::red),
        caption(31, 340, 252, 34, 18, "阳极", kai12, forms::colours::red),
        caption(29, 512, 252, 34, 18, "阴极", kai12, forms::colours::blue),
        caption(26, 416, 108, 12, 18, "E", times12),
        caption(27, 427, 114, 60, 16, "(电解池)", song9),
        caption(24, 416, 242, 12, 18, "E", times12),
        caption(25, 427, 248, 50, 16, "(电池)", song9),
        caption(21, 412, 166, 12, 18, "E", times12),
        caption(20, 423, 172, 72, 16, "(可逆电动势)", song9),
        caption(10, 508, 166, 12, 18, "E", times12),
        caption(22, 519, 172, 40, 16, "(电极)", song9),
        caption(12, 390, 284, 12, 18, "E", times12),
        caption(8, 401, 291, 26, 14, "-, 0", times9),
        caption(15, 486, 284, 12, 18, "E", times12),
        caption(16, 497, 291, 26, 14, "+, 0", times9),
        caption(
            11, 16, 316, 560, 34,
            "先用鼠标扳下开关，再点击负极或正极按钮，然后在可变电阻的滑线处按下鼠标并缓慢拖动。",
            kai10),
        line("Line1", 16, 176, 32, 198, 16, 3, olive),
        line("Line1", 13, 136, 80, 136, 95, 2, sliderBrown),
        line("Line1", 20, 136, 96, 204, 96, 2),
        line("Line2", 0, 156, 60, 156, 68, 2, green),
        reference(1, 202, 128, 136, 128, 2, green),
        reference(2, 136, 128, 136, 174, 2, green),
        reference(3, 184, 174, 136, 174, 2, green),
        reference(4, 184, 176, 184, 200, 2, green),
        reference(5, 184, 184, 184, 208, 10, grey),
        reference(6, 184, 208, 189, 211, 10, lightOrange),
        reference(7, 192, 210, 192, 256, 8, lightOrange),
        line("Line1", 21, 326, 186, 568, 186),
        line("Line1", 12, 400, 88, 400, 280, 1, forms::colours::black, dashed),
        line("Line1", 22, 496, 88, 496, 280, 1, forms::colours::black, dashed),
        line("Line1", 15, 324, 128, 568, 128, 1, forms::colours::black, dashed),
        line("Line1", 19, 324, 240, 568, 240, 1, forms::colours::black, dashed),
        filled("Shape2", 3, 56, 72, 176, 9, orange),
        filled("Shape2", 1, 72, 176, 9, 113, grey),
        filled("Shape2", 2, 200, 176, 9, 113, grey),
        shape("Shape2", 4, 52, 208, 168, 88,
              {.transparent = true, .borderStyle = 0, .fillStyle = 6, .fillColour = cyan}),
        part("Shape1", 0, 48, 160, 176, 140, 0x0000C000, 4, 1, 0, ShapeKind::RoundedRectangle),
        // The white of the plot lies in the window picture, so that points show in front of it.
        part("Shape2", 6, 324, 88, 244, 193, forms::colours::black),
    };
    return rows;
}

} // namespace

const forms::WindowDescription& windowDescription() {
    static const forms::WindowDescription description{
        .form = {.name = "Form1",
                 .caption = "电极极化演示   *** Dravenholt ***",
                 .width = 8880,
                 .height = 5295,
                 .backColour = forms::system_colour::titleBarText,
                 .drawWidth = 2},
        .controls = controls()};
    return description;
}

} // namespace polarization
