// Diagram "6": two partially miscible liquids with liquid phases only. A dome of two conjugate
// liquids, closed at the top, stands in one liquid phase. Its boundary is three arcs of circles:
// the A-rich side (radius 777 about (950, 450)), the B-rich side (radius 1281.5 about
// (-800, 700)) and the cap (radius 100 about (300, 250)).
//
// A drag also follows sideways moves: one into the dome hands the conjugate points to the
// tie-line sweep. A left click names the whole boundary as one line through three test pieces;
// the A-rich side, steep near its foot, is given 10 pixels of tolerance.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

// The boundary as the curves are plotted: the sides x of y, the cap y of x.
double aRichSide(double y) {
    return 950 - std::sqrt(std::abs(401229 - y * y + 900 * y));
}
double bRichSide(double y) {
    return std::sqrt(std::abs(1152242.25 - y * y + 1400 * y)) - 800;
}
double cap(double x) {
    return 250 - std::sqrt(std::abs(-80000 - x * x + 600 * x));
}

// The cap as x of y, left and right halves; above its top (y 150) the radicand turns negative
// and its absolute value still gives two points.
double capLeft(double y) {
    return 300 - std::sqrt(std::abs(-52500 - y * y + 500 * y));
}
double capRight(double y) {
    return std::sqrt(std::abs(-52500 - y * y + 500 * y)) + 300;
}

// The line tests write every piece as y of x.
double offARichSide(double x, double y) {
    return y - (450 - std::sqrt(std::abs(-298771 - x * x + 1900 * x)));
}
double offCap(double x, double y) {
    return y - cap(x);
}
double offBRichSide(double x, double y) {
    return y - (700 - std::sqrt(std::abs(1002242.25 - x * x - 1600 * x)));
}

DiagramTables makeLiquidLiquid() {
    DiagramTables d;
    d.freshRegions = 9;
    d.curves = {
        {Axis::Y, 195, 424, aRichSide, {}, {}, {}},
        {Axis::Y, 180, 424, bRichSide, {}, {}, {}},
        {Axis::X, 215, 370, cap, {}, {}, {}},
    };
    // The dome's boundary from its foot on B's side over the cap to its foot on A's side.
    const std::vector<QPoint> dome = {{452, 424}, {430, 350}, {400, 255}, {375, 195}, {367, 178},
                                      {343, 160}, {300, 151}, {259, 159}, {231, 178}, {216, 195},
                                      {201, 242}, {187, 303}, {177, 365}, {175, 396}, {174, 424}};
    d.regions = {
        {1, joined({{{474, 76}, {474, 424}}, dome, {{126, 424}, {126, 76}}})},
        {6, {{367, 178}, {343, 160}, {300, 149}, {259, 159}, {231, 178}}},
        {7, {{375, 195}, {367, 178}, {231, 178}, {216, 195}}},
        {8,
         {{175, 396},
          {174, 424},
          {452, 424},
          {430, 350},
          {400, 255},
          {375, 195},
          {216, 195},
          {201, 242},
          {187, 303},
          {177, 365}}},
        // The whole dome for the right click, its boundary started at the A-side foot.
        {9, joined({{dome.end() - 2, dome.end()}, {dome.begin(), dome.end() - 2}})},
    };
    d.drag = DragRule::VerticalOrSweep;
    // The right-hand point is drawn first.
    d.phasePointFormulas = {
        {6, {onCurve(PhaseSlot::X2, capRight), onCurve(PhaseSlot::X1, capLeft)}},
        {7, {onCurve(PhaseSlot::X2, bRichSide), onCurve(PhaseSlot::X1, capLeft)}},
        {8, {onCurve(PhaseSlot::X2, bRichSide), onCurve(PhaseSlot::X1, aRichSide)}},
    };
    d.diagramLines = {
        {{{Axis::X, 170, 215, offARichSide, 10},
          {Axis::X, 215, 360, offCap, 3},
          {Axis::X, 360, 440, offBRichSide, 3}},
         {1, 2, 3},
         anyView("溶解度线, T = f(x(l))")},
    };
    d.diagramAreas = {
        {1, anyView("P = 1 [l(A+B)]; F = 2 (T,x)"), FillKind::Gradient},
        {9, anyView("P=2[l(A+B)1,l(A+B)2]; F=1( T\\x1\\x2)"), FillKind::Olive},
    };
    return d;
}

} // namespace

const DiagramTables& liquidLiquidDiagram() {
    static const DiagramTables d = makeLiquidLiquid();
    return d;
}

} // namespace phasediagram
