// The record tables in which each diagram of the window is given: its curves, markers, hit
// regions, phase points, special points, three-phase lines, named lines and named areas. The
// engine draws, drags and names a diagram from these rows alone.
#pragma once

#include "forms/colour.h"
#include "forms/numeric.h"

#include <QPoint>
#include <optional>
#include <string>
#include <vector>

namespace phasediagram {

// A formula of one variable, written as the diagram evaluates it: in double precision, with its
// Sqr(Abs(…)) kept (a square root of an absolute value plots a point even where the argument
// turns negative).
using Formula = double (*)(double);

// The signed distance of a point (x, y) from a line piece, written as the piece's test is
// written; a test stated in single precision rounds its difference to float inside the formula.
using Residual = double (*)(double x, double y);

enum class Axis { X, Y };

// Changes of the window's pen made before or after a curve is plotted.
struct PenChange {
    std::optional<int> drawStyle;
    std::optional<int> drawWidth;
    std::optional<int> fillStyle;
    std::optional<forms::Colour> fillColour;
};

// A dotted curve: one point per unit step of the loop variable, both ends included.
struct DiagramCurve {
    Axis loop;                           // X: the loop runs over plotX; Y: over plotY
    int first, last;                     // both included, step 1
    Formula other;                       // the other coordinate, stored as single precision
    std::optional<forms::Colour> colour; // none: GradientColour of the plotted x
    PenChange before;
    PenChange after;
};

// A special point marked by a circle filled in the current FillColor and FillStyle.
struct Marker {
    int x, y;
    forms::Colour colour;
    int radius = 3;
};

// A hit region: its vertices in SetPtValue order, closed with RgnMake of the same count.
struct DiagramRegion {
    int number; // 1..20
    std::vector<QPoint> points;
};

// The values of `viewKind`: which view the masks and the phase-rule texts are for.
namespace view_kind {
inline constexpr forms::Integer px = 0;           // pressure-composition
inline constexpr forms::Integer tx = 1;           // temperature-composition
inline constexpr forms::Integer liquidSolid = -1; // liquid-solid
} // namespace view_kind

// Texts per view kind. A view kind without a text writes nothing, which differs from writing the
// empty text.
struct ViewTexts {
    std::optional<std::string> px;
    std::optional<std::string> tx;
    std::optional<std::string> ls;

    const std::optional<std::string>& forView(forms::Integer viewKind) const {
        return viewKind == view_kind::px ? px : viewKind == view_kind::tx ? tx : ls;
    }
};

// The same text under every view kind.
inline ViewTexts anyView(std::string text) {
    return {text, text, text};
}

// Where a computed phase point is kept for the animations.
enum class PhaseSlot { None, X1, X2 };

// One phase point drawn at the pointer's height in a two-phase area: on a curve x(Y), or a pure
// substance or compound at a fixed x.
struct PhaseCircle {
    PhaseSlot slot = PhaseSlot::None;
    Formula x = nullptr; // of the pointer's y; none: fixed at fixedX
    double fixedX = 0;
    std::optional<forms::Colour> colour; // none: GradientColour of the point's x
};

inline PhaseCircle onCurve(PhaseSlot slot, Formula x) {
    return {slot, x, 0, {}};
}
inline PhaseCircle pureAt(double x, forms::Colour colour) {
    return {PhaseSlot::None, nullptr, x, colour};
}

// The phase points of a two-phase area, in drawing order.
struct PhasePointRow {
    int region;
    std::vector<PhaseCircle> circles;
};

struct FlashPoint {
    forms::Single x, y;
};

// A point square: the point a drag onto it flashes (none: the drag does not test it), the point
// a release on it flashes, and its phase-rule text.
struct SpecialPoint {
    int square; // region number, 11..19
    std::optional<FlashPoint> dragFlash;
    FlashPoint releaseFlash;
    ViewTexts text;
};

// A horizontal three-phase line as the drag meets it: hit when lo < downX < hi and
// Abs(Y - y) < tolerance (all strict); its three phase points go to the line flash in this order.
struct ThreePhaseLine {
    double y;
    double lo, hi;
    double tolerance;
    forms::Single x1, x2, x3;
};

// One test piece of a named line: the press coordinate named by rangeOn lies strictly between
// lo and hi, and Abs(residual(downX, downY)) < tolerance.
struct LinePiece {
    Axis rangeOn;
    double lo, hi;
    Residual residual;
    double tolerance;
};

// A line named by a left click: hit when any of its pieces holds; then the curves listed (by
// their number in the curve table, from 1) are redrawn thick in composition colours.
struct DiagramLine {
    std::vector<LinePiece> pieces;
    std::vector<int> redraw;
    ViewTexts text;
};

enum class FillKind {
    Gradient, // dots every 2 pixels in GradientColour (one-phase areas)
    Olive,    // dots every 8 pixels in olive (two-phase areas)
    None,
    Own // dots every 2 pixels in a fixed colour over a given rectangle
};

struct OwnFill {
    int xFirst, xLast, yFirst, yLast;
    forms::Colour colour;
};

// An area named by a right click; areas that carry a drag colour are also the areas of a free
// drag, each drawing the system point in its colour.
struct DiagramArea {
    int region;
    ViewTexts text;
    FillKind fill;
    OwnFill own{};
    std::optional<forms::Colour> dragColour;
};

enum class DragRule {
    Vertical,        // the system point follows the pointer's height at downX
    VerticalOrSweep, // vertical steps, and sideways steps that start the tie-line sweep
    Free             // vertical or horizontal steps, circles in area colours, curve touches
};

struct DiagramTables {
    int freshRegions = 0; // regions 1..n made fresh and empty before the regions are built
    std::vector<DiagramCurve> curves;
    std::vector<Marker> markers;
    std::vector<DiagramRegion> regions;
    DragRule drag = DragRule::Vertical;
    std::vector<LinePiece> touchCurves; // curves a free drag touches, tested at the pointer
    std::vector<PhasePointRow> phasePointFormulas;
    std::vector<SpecialPoint> specialPoints;
    std::vector<ThreePhaseLine> threePhaseLines;
    std::vector<DiagramLine> diagramLines;
    // The diagram's own right-click areas. The areas 1, 2, 6 and 7 of the fully miscible
    // diagrams are named by the engine itself whenever fullyMiscible is set, so those diagrams
    // leave this empty.
    std::vector<DiagramArea> diagramAreas;
    int textBox = 1;                       // index of the 题 box that shows the phase-rule texts
    std::optional<int> rightClickPenWidth; // pen width a right click sets before its tests
};

} // namespace phasediagram
