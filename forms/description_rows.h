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

// A caption: a label in `font` and `colour` on a transparent background.
ControlSpec caption(std::string name, int index, double left, double top, double width,
                    double height, std::string text, const FontSpec& font,
                    Colour colour = system_colour::windowText, ControlSpec look = {});

ControlSpec shape(std::string name, int index, double left, double top, double width, double height,
                  ControlSpec look = {});

// A part of an apparatus drawn as a shape on a transparent background: its border, and inside
// it `fill` in `fillStyle` (1 leaves it open, 0 fills it solid, 2 to 7 hatch it).
ControlSpec part(std::string name, int index, double left, double top, double width, double height,
                 Colour border, int borderWidth = 1, int fillStyle = 1, Colour fill = 0,
                 ShapeKind kind = ShapeKind::Rectangle, bool visible = true);

// A rectangular part filled solid in its colour.
ControlSpec filled(std::string name, int index, double left, double top, double width,
                   double height, Colour colour);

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
