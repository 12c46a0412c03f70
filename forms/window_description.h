// A window's stored description: the window's own properties and the rows of its controls,
// timers and menus. Every program builds its windows from one of these.
#pragma once

#include "forms/colour.h"
#include "forms/control.h"
#include "forms/font.h"
#include "forms/menu.h"

#include <QImage>
#include <span>
#include <string>

namespace forms {

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2 };

struct FormSpec {
    std::string name;
    std::string caption;
    float width = 0, height = 0; // twips: the window's drawable area in this host
    Colour backColour = system_colour::buttonFace;
    Colour foreColour = system_colour::windowText;
    Colour fillColour = 0;
    int fillStyle = 1;
    int drawWidth = 1;
    int drawStyle = 0;
    bool autoRedraw = false;
    FontSpec font;
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = true;
    bool maxButton = true;
    // A window kept out of the taskbar belongs to the window that opened it.
    bool showInTaskbar = true;
    bool centred = true;
    QImage icon;
};

struct TimerSpec {
    std::string name;
    int index = -1;
    int interval = 0; // milliseconds; 0 never ticks
    bool enabled = true;
};

// Rows are kept in stored order: an earlier control lies in front of a later one.
struct WindowDescription {
    FormSpec form;
    std::span<const ControlSpec> controls;
    std::span<const TimerSpec> timers;
    std::span<const MenuSpec> menus;
};

} // namespace forms
