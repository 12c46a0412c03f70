#include "phasediagram/window_description.h"

#include "forms/units.h"

#include <vector>

namespace phasediagram {

using forms::Alignment;
using forms::ControlKind;
using forms::ControlSpec;
using forms::FontSpec;
using forms::MenuSpec;
using forms::px;
using forms::rgb;

namespace {

using forms::colours::navy;
using forms::colours::white;
constexpr forms::Colour textBoxBack = forms::system_colour::windowBackground;

const FontSpec timesBold14{.name = "Times New Roman", .points = 14.25, .bold = true};
const FontSpec timesBold12{.name = "Times New Roman", .points = 12, .bold = true};
const FontSpec timesBoldItalic10{
    .name = "Times New Roman", .points = 10.5, .bold = true, .italic = true};
const FontSpec kaitiBold14{.name = "楷体_GB2312", .points = 14.25, .bold = true};
const FontSpec kaiti14{.name = "楷体_GB2312", .points = 14.25};
const FontSpec titleFont{.name = "长城行楷体", .points = 42, .bold = true};

// Controls in stored order: an earlier row lies in front of a later one. The window's client
// area is the outer size less the fixed single border and the title bar.
const ControlSpec controls[] = {
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 6,
     .left = px(258),
     .top = px(425),
     .width = px(25),
     .height = px(22),
     .caption = "C\n",
     .visible = false,
     .enabled = false,
     .foreColour = navy,
     .backColour = textBoxBack,
     .font = timesBold14,
     .alignment = Alignment::Centre,
     .multiLine = true},
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 5,
     .left = px(312),
     .top = px(428),
     .width = px(64),
     .height = px(20),
     .enabled = false,
     .foreColour = navy,
     .backColour = textBoxBack,
     .font = timesBoldItalic10,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 4,
     .left = px(120),
     .top = px(428),
     .width = px(360),
     .height = px(22),
     .enabled = false,
     .foreColour = navy,
     .backColour = textBoxBack,
     .font = timesBold14,
     .alignment = Alignment::Right},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 4,
     .left = px(96),
     .top = px(-2),
     .width = px(23),
     .height = px(1),
     .backColour = white,
     .tabIndex = 2},
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 3,
     .left = px(90),
     .top = px(128),
     .width = px(30),
     .height = px(83),
     .enabled = false,
     .foreColour = navy,
     .backColour = textBoxBack,
     .font = kaitiBold14},
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 2,
     .left = px(125),
     .top = px(51.47),
     .width = px(176),
     .height = px(24),
     .enabled = false,
     .foreColour = 0x00C00000,
     .backColour = textBoxBack,
     .font = timesBold12},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 3,
     .left = px(176),
     .top = px(-2),
     .width = px(14),
     .height = px(1),
     .backColour = white,
     .tabIndex = 1},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 2,
     .left = px(208),
     .top = px(-2),
     .width = px(31),
     .height = px(1),
     .backColour = white,
     .tabIndex = 0},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 1,
     .left = px(0),
     .top = px(32),
     .width = px(32),
     .height = px(41),
     .visible = false,
     .tabIndex = 3},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 0,
     .left = px(0),
     .top = px(0),
     .width = px(23),
     .height = px(25),
     .visible = false,
     .tabIndex = 4},
    // The phase-rule text box of the two-component views, stored 254 pixels wide: in the packaged
    // Times face the longest texts ("P=2[s(A+B),s(A+B)];F=1[T\\x(s1)\\x(s2)]", 266 pixels) need
    // more, so it reaches 16 pixels further right, over the white inside the window's border.
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 1,
     .left = px(304),
     .top = px(50),
     .width = px(270),
     .height = px(25),
     .enabled = false,
     .foreColour = 0x00004000,
     .backColour = textBoxBack,
     .font = timesBold12},
    {.kind = ControlKind::TextBox,
     .name = "题",
     .index = 0,
     .left = px(488),
     .top = px(75),
     .width = px(22),
     .height = px(347),
     .enabled = false,
     .foreColour = 0x00C000C0,
     .backColour = textBoxBack,
     .font = kaitiBold14,
     .multiLine = true},
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = px(368),
     .top = px(448),
     .width = px(105),
     .height = px(25),
     .visible = false,
     .backColour = viewButtonColour,
     .graphical = true,
     .tabIndex = 5},
    {.kind = ControlKind::CommonDialog, .name = "CommonDialog1"},
    {.kind = ControlKind::MediaPlayer,
     .name = "MediaPlayer1",
     .left = px(0),
     .top = px(470),
     .width = px(41),
     .height = px(41),
     .visible = false},
    {.kind = ControlKind::Label,
     .name = "图题",
     .index = 1,
     .left = px(128),
     .top = px(280),
     .width = px(345),
     .height = px(17),
     .caption = "Kelvaro  编制",
     .foreColour = navy,
     .transparent = true,
     .font = kaiti14,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label,
     .name = "图题",
     .index = 0,
     .left = px(184),
     .top = px(144),
     .width = px(233),
     .height = px(65),
     .caption = "相   图",
     .foreColour = white,
     .transparent = true,
     .font = titleFont,
     .alignment = Alignment::Centre},
};

// Timers in stored order; Timer1(0) runs the title fade from the start.
const forms::TimerSpec timers[] = {
    {"Timer1", 3, 500, false},
    {"Timer1", 2, 500, false},
    {"Timer1", 1, 200, false},
    {"Timer1", 0, 100, true},
};

MenuSpec item(const char* name, int index, const char* caption) {
    return {.name = name, .index = index, .caption = caption};
}

std::vector<MenuSpec> array(const char* name, std::initializer_list<const char*> captions) {
    std::vector<MenuSpec> items;
    int index = 1;
    for (const char* caption : captions)
        items.push_back(item(name, index++, caption));
    return items;
}

std::vector<MenuSpec> buildMenus() {
    std::vector<MenuSpec> tools =
        array("mnuFig", {"直  线", "曲  线", "矩  形", "圆  形", "射  线", "锥  体", "白板擦", "-",
                         "画笔色", "填充色", "无填充"});
    tools.back().enabled = false;
    std::vector<MenuSpec> program{item("mnu", 0, "自    测"), item("mnu", 1, "-"),
                                  item("mnu", 2, "使用说明"), item("mnu", 3, "关    于……"),
                                  item("mnu", 4, "-"),        item("mnu", 5, "退    出")};
    program.back().shortcut = "Ctrl+Q";

    MenuSpec top{.name = "mnuXT", .caption = "相图", .visible = false};
    top.children.push_back({.name = "mnuDZF", .caption = "单组分相图"});
    top.children.push_back({.name = "mnuFGT", .caption = "-"});
    top.children.push_back(
        {.name = "mnuQYXT",
         .caption = "二组分气液相图",
         .children = array("mnuQY", {"液相完全互溶\\理想液态混合物", "液相完全互溶\\一般正偏差",
                                     "液相完全互溶\\一般负偏差", "液相完全互溶\\最大正偏差",
                                     "液相完全互溶\\最大负偏差", "-", "液相部分互溶\\液液平衡",
                                     "液相部分互溶\\气相组成居中", "液相部分互溶\\气相组成在侧",
                                     "-", "液相完全不互溶"})});
    top.children.push_back(
        {.name = "mnuYGXT",
         .caption = "二组分液固相图",
         .children =
             array("mnuYG", {"固相完全不互溶\\基本类型", "固相完全不互溶\\生成稳定化合物",
                             "固相完全不互溶\\生成不稳定化合物", "-", "固相完全互溶", "-",
                             "固相部分互溶\\系统有一低共溶点", "固相部分互溶\\系统有一转变温度"})});
    top.children.push_back({.name = "mnuu", .caption = "-"});
    top.children.push_back({.name = "mnup", .caption = "作    图", .children = tools});
    for (MenuSpec& row : program)
        top.children.push_back(row);
    return {top};
}

forms::FormSpec mainWindowSpec(const QImage& icon) {
    // Outer size 9000 × 7485 twips; the drawable area is that less a 3-pixel border on each
    // side and an 18-pixel title bar.
    return {.name = "相图",
            .caption = "",
            .width = px(594),
            .height = px(475),
            .backColour = white,
            .foreColour = 0x00FF0000,
            .fillColour = 0x000040C0,
            .autoRedraw = true,
            .border = forms::BorderStyle::FixedSingle,
            .minButton = false,
            .maxButton = false,
            .centred = true,
            .icon = icon};
}

} // namespace

forms::WindowDescription windowDescription(const QImage& icon) {
    static const std::vector<MenuSpec> menus = buildMenus();
    return {mainWindowSpec(icon), controls, timers, menus};
}

} // namespace phasediagram
