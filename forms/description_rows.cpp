#include "forms/description_rows.h"

#include "forms/units.h"

#include <utility>

namespace forms::rows {

namespace {

// `look` made a row of the given kind, name and index, placed at measures given in pixels.
ControlSpec placed(ControlSpec look, ControlKind kind, std::string name, int index, double left,
                   double top, double width, double height) {
    look.kind = kind;
    look.name = std::move(name);
    look.index = index;
    look.left = px(left);
    look.top = px(top);
    look.width = px(width);
    look.height = px(height);
    return look;
}

} // namespace

ControlSpec label(std::string name, int index, double left, double top, double width, double height,
                  std::string caption, ControlSpec look) {
    look.caption = std::move(caption);
    return placed(std::move(look), ControlKind::Label, std::move(name), index, left, top, width,
                  height);
}

ControlSpec shape(std::string name, int index, double left, double top, double width, double height,
                  ControlSpec look) {
    return placed(std::move(look), ControlKind::Shape, std::move(name), index, left, top, width,
                  height);
}

ControlSpec caption(std::string name, int index, double left, double top, double width,
                    double height, std::string text, const FontSpec& font, Colour colour,
                    ControlSpec look) {
    look.foreColour = colour;
    look.transparent = true;
    look.font = font;
    return label(std::move(name), index, left, top, width, height, std::move(text),
                 std::move(look));
}

ControlSpec part(std::string name, int index, double left, double top, double width, double height,
                 Colour border, int borderWidth, int fillStyle, Colour fill, ShapeKind kind,
                 bool visible) {
    return shape(std::move(name), index, left, top, width, height,
                 {.visible = visible,
                  .transparent = true,
                  .shape = kind,
                  .borderColour = border,
                  .borderWidth = borderWidth,
                  .fillStyle = fillStyle,
                  .fillColour = fill});
}

ControlSpec filled(std::string name, int index, double left, double top, double width,
                   double height, Colour colour) {
    return part(std::move(name), index, left, top, width, height, colour, 1, 0, colour);
}

ControlSpec line(std::string name, int index, double x1, double y1, double x2, double y2, int width,
                 Colour colour, int style, bool visible) {
    return {.kind = ControlKind::Line,
            .name = std::move(name),
            .index = index,
            .x1 = px(x1),
            .y1 = px(y1),
            .x2 = px(x2),
            .y2 = px(y2),
            .visible = visible,
            .borderColour = colour,
            .borderWidth = width,
            .borderStyle = style};
}

ControlSpec picture(std::string name, int index, double left, double top, double width,
                    double height, bool visible, Colour back) {
    return placed({.visible = visible, .backColour = back}, ControlKind::PictureBox,
                  std::move(name), index, left, top, width, height);
}

ControlSpec commandButton(std::string name, int index, double left, double top, double width,
                          double height, std::string caption, const FontSpec& font, int tabIndex) {
    return placed({.caption = std::move(caption), .font = font, .tabIndex = tabIndex},
                  ControlKind::CommandButton, std::move(name), index, left, top, width, height);
}

ControlSpec optionButton(std::string name, int index, double left, double top, double width,
                         double height, std::string caption, const FontSpec& font, Colour back,
                         int tabIndex) {
    return placed(
        {.caption = std::move(caption), .backColour = back, .font = font, .tabIndex = tabIndex},
        ControlKind::OptionButton, std::move(name), index, left, top, width, height);
}

} // namespace forms::rows
