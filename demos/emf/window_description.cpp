// Earlier rows lie in front of later ones; picture boxes lie in front of all the others. The
// gaps in the loops, drawn in the window's back colour, part the wire where a cell or the switch
// contacts sit.
#include "demos/emf/window_description.h"

#include "demos/circuit/description_rows.h"

#include <vector>

namespace emf {

namespace {

using namespace circuit::rows;
using forms::ShapeKind;

constexpr Colour white = forms::colours::white;
constexpr Colour leverRed = 0x000000C0;
constexpr Colour red = forms::colours::red;
constexpr Colour navy = forms::colours::navy;

ControlSpec formula(int index, float left, float top, float width, float height, bool visible) {
    return picture("Picture1", index, left, top, width, height, visible, white);
}

ControlSpec gap(int index, float x1, float y1, float x2, float y2) {
    return line("Gap", index, x1, y1, x2, y2, 3, white);
}

ControlSpec resistanceWire(int index, float left, float top, float width) {
    return filled("Shape1", index, left, top, width, 6, orange);
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> rows = {
        formula(0, 128, 211, 69, 26, false),
        formula(1, 32, 48, 131, 30, false),
        formula(2, 192, 176, 133, 25, true),
        handBox("Picture2"),
        hotArea(0, 154, 24, 44, 32),
        hotArea(1, 32, 152, 92, 16),
        hotArea(2, 216, 216, 92, 16),
        caption(7, 28, 90, 12, 18, "E", times12, navy),
        caption(9, 39, 97, 10, 14, "x", times9, navy),
        caption(8, 300, 90, 12, 18, "E", times12, navy),
        caption(13, 311, 97, 12, 14, "N", times9, navy),
        caption(19, 250, 112, 84, 16, "=1.018646V ", times9, navy),
        caption(6, 112, 242, 12, 18, "E", times12, navy),
        caption(11, 123, 249, 14, 14, "W", times9, navy),
        caption(3, 70, 136, 12, 18, "R", times12, navy),
        caption(10, 81, 143, 10, 14, "x", times9, navy),
        caption(4, 290, 198, 12, 18, "R", times12, navy),
        caption(15, 108, 212, 12, 18, "I", times12, navy),
        caption(16, 116, 219, 10, 14, "0", times9, navy),
        caption(18, 8, 264, 344, 52,
                "说明：按住鼠标并拖动，可以扳动开关或调节可变电阻。         "
                "调出电动势结果表达式，便完成动画演示。",
                song9),
        line("Line1", 0, 176, 56, 176, 32, 2, leverRed),
        line("Line1", 16, 176, 100, 176, 106, 2, red),
        line("Line1", 8, 175.47f, 96, 175.47f, 104),
        line("Line1", 9, 168, 96, 168, 104),
        line("Line1", 10, 160, 96, 160, 104),
        line("Line1", 11, 152, 96, 152, 104),
        line("Line1", 12, 144, 96, 144, 104),
        line("Line1", 13, 183, 96, 183, 104),
        line("Line1", 14, 191, 96, 191, 104),
        line("Line1", 15, 199, 96, 199, 104),
        part("Shape1", 8, 136, 96, 73, 12, forms::colours::black, 1, 0, white),
        label("Label1", 14, 135, 96, 76, 47, "         检流计",
              {.backColour = 0x8000000A, .font = song9, .border = true}),
        part("Shape1", 11, 172, 52, 8, 8, forms::colours::black, 1, 0, forms::colours::black,
             ShapeKind::Circle),
        // Cells: a long and a short plate across the wire, which a gap parts between them.
        line("Line1", 2, 6, 98, 26, 98, 2, red),
        line("Line1", 3, 10, 104, 22, 104, 3),
        line("Line1", 4, 326, 98, 346, 98, 2, red),
        line("Line1", 5, 330, 104, 342, 104, 3),
        line("Line1", 6, 98, 228, 98, 248, 2, red),
        line("Line1", 7, 104, 232, 104, 244, 3),
        gap(0, 16, 99, 16, 103),
        gap(1, 336, 99, 336, 103),
        gap(2, 99, 238, 103, 238),
        gap(3, 159, 36, 195, 36),
        part("Shape1", 6, 16, 156, 49, 19, sliderBrown, 2),
        part("Shape1", 4, 200, 220, 80, 19, leverRed, 2),
        resistanceWire(1, 16, 168, 105),
        resistanceWire(2, 200, 232, 105),
        resistanceWire(3, 232, 171, 56),
        line("Line1", 1, 176, 174, 176, 56, 1),
        part("Shape1", 10, 16, 36, 321, 139, forms::colours::black),
        part("Shape1", 0, 16, 174, 321, 65, forms::colours::black),
    };
    return rows;
}

} // namespace

const forms::WindowDescription& windowDescription() {
    static const forms::WindowDescription description{
        .form = {.name = "Form1",
                 .caption = "电动势测定原理演示 *** Dravenholt ***",
                 .width = 5400,
                 .height = 4770,
                 .backColour = forms::system_colour::titleBarText,
                 .maxButton = false},
        .controls = controls()};
    return description;
}

} // namespace emf
