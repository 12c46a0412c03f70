// Builders of window-description rows from measures in pixels. The windows were laid out in
// pixels, so their descriptions read best in pixels; the rows store twips (to the nearest twip).
#pragma once

#include "forms/colour.h"
#include "forms/control.h"
#include "forms/font.h"

#include <string>

namespace forms::rows {

// `look` carries the row's other properties (colours, font, styles…) as designated fields; the
// builder sets the kind, name, index, place and caption over it.
ControlSpec label(std::string name, int index, double left, double top, double width, double height,
                  std::string caption, ControlSpec look = {});

ControlSpec shape(std::string name, int index, double left, double top, double width, double height,
                  ControlSpec look = {});

// A line from (x1, y1) to (x2, y2); style as the shapes' border style. Lines are drawn black
// unless told otherwise.
ControlSpec line(std::string name, int index, double x1, double y1, double x2, double y2,
                 int width = 1, Colour colour = colours::black, int style = 1, bool visible = true);

ControlSpec picture(std::string name, int index, double left, double top, double width,
                    double height, bool visible = true, Colour back = system_colour::buttonFace);

ControlSpec commandButton(std::string name, int index, double left, double top, double width,
                          double height, std::string caption, const FontSpec& font, int tabIndex);

ControlSpec optionButton(std::string name, int index, double left, double top, double width,
                         double height, std::string caption, const FontSpec& font, Colour back,
                         int tabIndex);

} // namespace forms::rows
