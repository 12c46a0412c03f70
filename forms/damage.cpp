#include "forms/damage.h"

#include "forms/media_player.h"
#include "forms/units.h"

#include <algorithm>

namespace forms {

QRect paintedBounds(const Control& c) {
    if (c.kind == ControlKind::Line) {
        const int margin = std::max(c.borderWidth, 1) + 1;
        return QRect(QPoint(pixelOf(c.x1), pixelOf(c.y1)), QPoint(pixelOf(c.x2), pixelOf(c.y2)))
            .normalized()
            .adjusted(-margin, -margin, margin, margin);
    }
    const QRect r(pixelOf(c.left), pixelOf(c.top), pixelOf(c.width), pixelOf(c.height));
    if (c.kind != ControlKind::Shape) return r;
    const int margin = std::max(c.borderWidth, 1) + 1;
    return r.adjusted(-margin, -margin, margin, margin);
}

ControlLook lookOf(const Control& c) {
    // A hosted player shows its clip's picture even while the control itself is hidden.
    const bool shown = c.visible || (c.player && c.player->showsPicture());
    if (!shown) return {};
    ControlLook look{.shown = true,
                     .bounds = paintedBounds(c),
                     .caption = c.caption,
                     .enabled = c.enabled,
                     .value = c.value,
                     .foreColour = c.foreColour,
                     .backColour = c.backColour,
                     .borderColour = c.borderColour,
                     .fillColour = c.fillColour,
                     .transparent = c.transparent,
                     .multiLine = c.multiLine,
                     .wordWrap = c.wordWrap,
                     .border = c.border,
                     .graphical = c.graphical,
                     .font = c.font,
                     .alignment = c.alignment,
                     .shape = c.shape,
                     .borderWidth = c.borderWidth,
                     .borderStyle = c.borderStyle,
                     .fillStyle = c.fillStyle,
                     .picture = c.picture.cacheKey(),
                     .verticalScrollBar = c.verticalScrollBar,
                     .firstLine = c.firstLine};
    if (c.kind == ControlKind::Line) {
        look.end1 = QPoint(pixelOf(c.x1), pixelOf(c.y1));
        look.end2 = QPoint(pixelOf(c.x2), pixelOf(c.y2));
    }
    return look;
}

QRegion repaintArea(const QRegion& damage) {
    constexpr int mostPieces = 4;
    return damage.rectCount() > mostPieces ? QRegion(damage.boundingRect()) : damage;
}

QRegion ControlDamage::take(const std::vector<std::unique_ptr<Control>>& controls) {
    QRegion damage;
    looks_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ControlLook now = lookOf(*controls[i]);
        if (now == looks_[i]) continue;
        if (looks_[i].shown) damage += looks_[i].bounds;
        if (now.shown) damage += now.bounds;
        looks_[i] = std::move(now);
    }
    return damage;
}

} // namespace forms
