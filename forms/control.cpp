#include "forms/control.h"

#include "forms/media_player.h"
#include "forms/units.h"

namespace forms {

bool isWindowed(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Line:
    case ControlKind::CommonDialog:
        return false;
    default:
        return true;
    }
}

Control::Control(const ControlSpec& spec)
    : kind(spec.kind), name(spec.name), index(spec.index), left(twipsToPixels(spec.left)),
      top(twipsToPixels(spec.top)), width(twipsToPixels(spec.width)),
      height(twipsToPixels(spec.height)), x1(twipsToPixels(spec.x1)), y1(twipsToPixels(spec.y1)),
      x2(twipsToPixels(spec.x2)), y2(twipsToPixels(spec.y2)), caption(spec.caption),
      visible(spec.visible), enabled(spec.enabled), foreColour(spec.foreColour),
      backColour(spec.backColour), transparent(spec.transparent), font(spec.font),
      alignment(spec.alignment), multiLine(spec.multiLine), wordWrap(spec.wordWrap),
      border(spec.border), graphical(spec.graphical), tabIndex(spec.tabIndex), shape(spec.shape),
      borderColour(spec.borderColour), borderWidth(spec.borderWidth), borderStyle(spec.borderStyle),
      fillStyle(spec.fillStyle), fillColour(spec.fillColour) {}

Control::~Control() = default;

bool Control::covers(float x, float y) const {
    if (kind == ControlKind::Line || kind == ControlKind::Shape ||
        kind == ControlKind::CommonDialog)
        return false;
    const int l = pixelOf(left), t = pixelOf(top);
    const int r = l + pixelOf(width), b = t + pixelOf(height);
    return x >= l && x < r && y >= t && y < b;
}

} // namespace forms
