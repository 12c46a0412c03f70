// Earlier rows lie in front of later ones; the button and picture box lie in front of all the
// others. Wires, the battery and the meter rings are part of the window picture (pictures.cpp).
#include "demos/electrolysis/window_description.h"

#include "demos/circuit/description_rows.h"

#include <array>

namespace electrolysis {

namespace {

using namespace circuit::rows;
using forms::ShapeKind;

constexpr Colour cellGreen = 0x0000C000;
constexpr Colour cyan = forms::colours::cyan;
constexpr Colour lightYellow = 0x0080FFFF;
constexpr Colour bridgeBlue = 0x00FF8080;
constexpr const char* instruction = "请用鼠标扳下开关后，在可变电阻的滑线处按下鼠标并缓慢拖动之。";

ControlSpec otherSystemButton() {
    return commandButton("Command1", -1, 424, 16, 81, 25, "另一系统", song9, 0);
}

ControlSpec bubble(int index, float left, float top) {
    return part("Shape3", index, left, top, 5, 5, forms::colours::black, 1, 0,
                forms::colours::white, ShapeKind::Circle, false);
}

constexpr std::array<std::array<float, 2>, bubbleCount> bubblePlaces = {{
    {76, 280},  {176, 224}, {176, 280}, {88, 228},  {76, 220},  {164, 264}, {88, 240},
    {164, 232}, {88, 208},  {76, 208},  {176, 208}, {162, 216}, {76, 248},  {88, 256},
    {160, 248}, {162, 280}, {176, 264}, {72, 264},  {88, 272},  {176, 248},
}};

// The parts both windows share: hot areas, switch blade and slide wire.
ControlSpec switchArea() {
    return hotArea(4, 176, 8, 33, 31);
}
ControlSpec blade(float x2) {
    return line("Line1", 16, 176, 32, x2, 16, 3, olive);
}
ControlSpec slideWire(float width) {
    return filled("Shape2", 3, 56, 72, width, 9, orange);
}
ControlSpec slider(float x) {
    return line("Line1", 13, x, 80, x, 95, 2, sliderBrown);
}
ControlSpec cell() {
    return part("Shape1", 0, 56, 152, 145, 153, cellGreen, 8, 1, 0, ShapeKind::RoundedRectangle);
}
ControlSpec solution(int index, float left, float width) {
    return shape("Shape2", index, left, 208, width, 92,
                 {.transparent = true,
                  .borderColour = cyan,
                  .borderStyle = 0,
                  .fillStyle = 6,
                  .fillColour = cyan});
}
ControlSpec plotArea(float left, float top, float width, float height) {
    // The white of the plot lies in the window picture, so that points show in front of it.
    return part("Shape2", 6, left, top, width, height, forms::colours::black);
}

std::vector<ControlSpec> hydrochloricControls() {
    std::vector<ControlSpec> rows = {
        otherSystemButton(),
        handBox("Picture1"),
        switchArea(),
        hotArea(5, 54, 72, 219, 24),
        readout(0, 16, 102, 41, ammeterGreen, "0"),
        readout(1, 110, 134, 41, meterBlue, "0"),
        caption(2, 62, 104, 14, 18, "A", times12),
        caption(3, 125, 113, 14, 18, "V", times12),
        caption(6, 60, 156, 20, 16, "Pt", times9),
        caption(7, 180, 156, 20, 16, "Pt", times9),
        caption(8, 114, 276, 30, 16, "HCl", times9),
        caption(9, 300, 98, 12, 18, "I", times12),
        caption(10, 490, 262, 12, 18, "V", times12),
        caption(13, 24, 318, 200, 18, "电解           溶液"),
        caption(12, 60, 319, 84, 18, "1mol/dm  HCl", times10),
        // The superscript of dm³ stands in the gap the two blanks leave after "dm": "1mol/dm" is
        // 50.5 pixels wide in the packaged Times face, so its m ends at 110.5 (stored at 104, the
        // 3 stood on the m).
        caption(14, 111, 314, 8, 12, "3", times8),
        caption(11, 232, 296, 276, 40, instruction, kai10),
    };
    for (int i = 0; i < bubbleCount; ++i)
        rows.push_back(bubble(i, bubblePlaces[i][0], bubblePlaces[i][1]));
    const ControlSpec rest[] = {
        blade(196),
        slider(58),
        line("Line1", 20, 58, 95, 172, 95, 2),
        slideWire(208),
        filled("Shape2", 1, 80, 176, 9, 113, grey),
        filled("Shape2", 2, 168, 176, 9, 113, grey),
        filled("Shape2", 0, 64, 160, 129, 8, grey),
        solution(4, 60, 137),
        cell(),
        plotArea(296, 96, 209, 185),
    };
    rows.insert(rows.end(), std::begin(rest), std::end(rest));
    return rows;
}

std::vector<ControlSpec> copperZincControls() {
    return {
        otherSystemButton(),
        handBox("Picture1"),
        switchArea(),
        hotArea(5, 48, 72, 219, 24),
        readout(0, 8, 102, 41, ammeterGreen, ""),
        readout(1, 102, 134, 41, meterBlue, ""),
        caption(2, 54, 104, 14, 18, "A", times12),
        caption(3, 117, 113, 14, 18, "V", times12),
        caption(7, 60, 156, 24, 16, "Cu", times9),
        caption(6, 172, 156, 24, 16, "Zn", times9),
        caption(8, 64, 308, 52, 18, "硫酸铜", kai10),
        caption(12, 126, 308, 52, 18, "硫酸锌", kai10),
        caption(9, 280, 98, 12, 18, "I", times12),
        caption(10, 480, 196, 12, 18, "V", times12),
        caption(14, 280, 196, 12, 18, "0", times12),
        caption(13, 296, 72, 130, 20, "铜锌电池充放电", kai12, forms::colours::navy),
        caption(19, 420, 112, 60, 18, "电解池", kai12, forms::colours::blue),
        caption(18, 300, 250, 40, 18, "电池", kai12, forms::colours::red),
        caption(20, 368, 112, 16, 84, "可逆电动势", kai10),
        caption(15, 392, 266, 12, 18, "E", times12),
        caption(16, 403, 273, 14, 14, "平", song9),
        caption(17, 416, 266, 70, 18, "= 0.999V", times12),
        caption(11, 232, 300, 276, 40, instruction, kai10),
        blade(198),
        slider(136),
        line("Line1", 20, 136, 96, 164, 96, 2),
        line("Line1", 21, 276, 194, 496, 194),
        line("Line1", 22, 385, 96, 385, 288),
        line("Line1", 15, 120, 200, 120, 304, 6, forms::colours::green),
        slideWire(200),
        filled("Shape2", 1, 72, 176, 9, 113, lightOrange),
        filled("Shape2", 2, 160, 176, 9, 113, lightYellow),
        part("Shape1", 1, 100, 192, 41, 49, bridgeBlue, 8, 1, 0, ShapeKind::RoundedRectangle),
        solution(4, 60, 60),
        solution(5, 121, 76),
        cell(),
        plotArea(276, 96, 220, 193),
    };
}

forms::FormSpec window(const char* caption, Colour back) {
    return {.name = "Form1",
            .caption = caption,
            .width = 7770,
            .height = 5250,
            .backColour = back,
            .drawWidth = 2};
}

constexpr forms::TimerSpec blinkTimer[] = {{.name = "Timer1", .interval = 30, .enabled = false}};

} // namespace

const forms::WindowDescription& hydrochloricAcidDescription() {
    static const std::vector<ControlSpec> controls = hydrochloricControls();
    static const forms::WindowDescription description{
        .form = window("盐酸电解演示   *** Dravenholt ***", 0x8000000B),
        .controls = controls,
        .timers = blinkTimer};
    return description;
}

const forms::WindowDescription& copperZincDescription() {
    static const std::vector<ControlSpec> controls = copperZincControls();
    static const forms::WindowDescription description{
        .form =
            window("铜-锌电池充放电演示   *** Dravenholt ***", forms::system_colour::buttonFace),
        .controls = controls};
    return description;
}

} // namespace electrolysis
