#include "phasediagram/about/window_description.h"

#include "forms/units.h"

namespace phasediagram::about {

namespace {

using forms::ControlKind;
using forms::ControlSpec;

const forms::FontSpec titleFont{.name = "楷体_GB2312", .points = 12};

// Places in twips, as stored.
const ControlSpec controls[] = {
    {.kind = ControlKind::PictureBox,
     .name = "picIcon",
     .left = 240,
     .top = 480,
     .width = 540,
     .height = 540},
    {.kind = ControlKind::Label,
     .name = "lblTitle",
     .left = 1320,
     .top = 120,
     .width = 3045,
     .height = 240,
     .caption = "应用程序标题",
     .font = titleFont,
     .alignment = forms::Alignment::Centre},
    {.kind = ControlKind::Label,
     .name = "lblVersion",
     .left = 1320,
     .top = 480,
     .width = 2685,
     .height = 345,
     .caption = "版本",
     .alignment = forms::Alignment::Centre},
    {.kind = ControlKind::Label,
     .name = "lblDescription",
     .left = 1080,
     .top = 1080,
     .width = 4485,
     .height = 450,
     .caption =
         "本程序用于教师课堂讲解相图，也适用于学生自学。    程序编制者： Dravenholt   Kelvaro",
     .foreColour = forms::colours::black},
    // The etched separator: a one-pixel grey line with the white one just below it. Earlier
    // controls lie in front, so the grey line comes first and covers the upper half of the
    // two-pixel white line, which lies one pixel lower; the white line's lower half shows.
    {.kind = ControlKind::Line,
     .name = "Line1",
     .index = 1,
     .x1 = 120,
     .y1 = 1800,
     .x2 = 5684,
     .y2 = 1800,
     .borderColour = forms::colours::grey,
     .borderStyle = 6},
    {.kind = ControlKind::Line,
     .name = "Line1",
     .index = 0,
     .x1 = 120,
     .y1 = 1815,
     .x2 = 5669,
     .y2 = 1815,
     .borderColour = forms::colours::white,
     .borderWidth = 2},
    {.kind = ControlKind::CommandButton,
     .name = "cmdOK",
     .left = 4080,
     .top = 2040,
     .width = 1515,
     .height = 345,
     .caption = "确定",
     .tabIndex = 0,
     .defaultButton = true,
     .cancelButton = true},
    {.kind = ControlKind::CommandButton,
     .name = "cmdSysInfo",
     .left = 4080,
     .top = 2520,
     .width = 1485,
     .height = 345,
     .caption = "系统信息(&S)...",
     .tabIndex = 1},
};

} // namespace

forms::WindowDescription windowDescription(const QImage& icon) {
    // The stored size, 5730 × 3135 twips, is the window's drawable area here, so the system
    // information button and the right end of the separator stay inside the window.
    return {{.name = "关于",
             .caption = "关于 ",
             .width = 5730,
             .height = 3135,
             .border = forms::BorderStyle::FixedSingle,
             .minButton = false,
             .maxButton = false,
             .showInTaskbar = false,
             .centred = true,
             .icon = icon},
            controls,
            {},
            {}};
}

} // namespace phasediagram::about
