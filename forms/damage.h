// Finding which window pixels an event changed, so the host repaints only those.
#pragma once

#include "forms/control.h"

#include <QRect>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// The window pixels a control's painting may cover (wide borders reach past the bounds).
QRect paintedBounds(const Control& control);

// Everything about a control that shows on the window, as pixels show it.
struct ControlLook {
    bool shown = false;
    ControlKind kind = ControlKind::Label;
    QRect bounds;
    QPoint end1, end2; // lines
    std::string caption;
    bool enabled = true, value = false;
    Colour foreColour = 0, backColour = 0, borderColour = 0, fillColour = 0;
    bool transparent = false, multiLine = false, wordWrap = false, border = false;
    bool graphical = false;
    FontSpec font;
    Alignment alignment = Alignment::Left;
    ShapeKind shape = ShapeKind::Rectangle;
    int borderWidth = 0, borderStyle = 0, fillStyle = 0;
    qint64 picture = 0; // the picture's cache key: equal keys show the same pixels
    bool verticalScrollBar = false;
    int firstLine = 0; // the wrapped line a scrolling text box shows at its top

    bool operator==(const ControlLook&) const = default;
};

// Reads a control's look into a look read before, whose strings keep their memory.
void readLook(ControlLook& look, const Control& control);

// Adds the window pixels that may differ between two looks of one control, as rectangles that
// may overlap.
void addChangedArea(std::vector<QRect>& area, const ControlLook& before, const ControlLook& now);

// The rectangles worth repainting for some damage: a few, each around pieces of the damage that
// lie close together, so neither far-apart changes nor many slivers cost much. Where one piece
// overlaps another by a strip across it, the strip is left to the other; other overlaps stay, as
// a pixel painted twice shows the same.
std::vector<QRect> repaintPieces(const QRegion& damage);
// The same as one region, for the window system.
QRegion repaintArea(const QRegion& damage);

// The fields of a control its place comes from, as they were when its look was read.
struct ControlPlacement {
    float left = 0, top = 0, width = 0, height = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const ControlPlacement&) const = default;
};

// Compares each control with how it looked when last asked, and damages the places where it
// looked different: the union of its old and new painted bounds. Once every control's look has
// been read, asking again takes no memory.
class ControlDamage {
  public:
    QRegion take(const std::vector<std::unique_ptr<Control>>& controls);

  private:
    std::vector<ControlLook> looks_;
    std::vector<ControlPlacement> placements_; // beside each look, where its control stood
    ControlLook now_;
    std::vector<QRect> area_; // the changed area as it is gathered, kept for its memory
};

} // namespace forms
