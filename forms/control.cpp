#include "forms/control.h"

#include "forms/animated_picture.h"
#include "forms/media_player.h"
#include "forms/scrolling_text.h"
#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Control::Control(const ControlSpec& spec) : ControlSpec(spec) {
    for (float* place : {&left, &top, &width, &height, &x1, &y1, &x2, &y2})
        *place = twipsToPixels(*place);
    if (verticalScrollBar) attachScrollBar(*this);
}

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
