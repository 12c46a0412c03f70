#include "player/window_description.h"

namespace player {

using namespace forms;

namespace {

using colours::green;
using colours::white;

const ControlSpec windowControls[] = {
    {.kind = ControlKind::CommonDialog, .name = "CommonDialog1", .visible = false},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .left = 3120,
     .top = 6360,
     .width = 1095,
     .height = 495,
     .caption = "QMT",
     .foreColour = white,
     .transparent = true,
     .font = {.name = "Arial", .points = 12, .bold = true},
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 2160,
     .top = -75,
     .width = 2655,
     .height = 375,
     .caption = "Vantoria",
     .foreColour = white,
     .transparent = true,
     .font = {.name = "Arial Black", .points = 14.25},
     .alignment = Alignment::Centre},
    {.kind = ControlKind::MediaPlayer,
     .name = "MediaPlayer1",
     .left = 360,
     .top = 240,
     .width = 3585,
     .height = 2685,
     .visible = false},
};

const MenuSpec windowMenus[] = {{.name = "mnuF",
                                 .caption = "文件",
                                 .visible = false,
                                 .children = {
                                     {.name = "mnu6", .caption = "静    音"},
                                     {.name = "mnu7", .caption = "声    音", .visible = false},
                                     {.name = "mnu2", .caption = "继    续", .visible = false},
                                     {.name = "mnu3", .caption = "暂    停"},
                                     {.name = "mnuFgt3", .index = 1, .caption = "-"},
                                     {.name = "mnuOpen", .caption = "打    开"},
                                     {.name = "mnu1", .caption = "结    束"},
                                 }}};

FormSpec windowSpec(const PlayerBuild& build) {
    return {.name = "Kavimo",
            .caption = "",
            .width = 8625,
            .height = 6600,
            .backColour = green,
            .border = BorderStyle::Sizable,
            .minButton = false,
            .maxButton = false,
            .centred = true,
            .icon = build.icon};
}

} // namespace

WindowDescription windowDescription(const PlayerBuild& build) {
    return {windowSpec(build), windowControls, {}, windowMenus};
}

} // namespace player
