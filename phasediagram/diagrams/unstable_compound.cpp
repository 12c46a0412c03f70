// Diagram "11": two solids that do not mix and form a compound C (x 200) which decomposes before
// it melts. C exists as a solid only below the peritectic line at y 300, where it turns into
// solid A and the liquid at x 270; below the eutectic line at y 360 (liquid at x 330) C and B are
// solid. Melting points: A (125, 120), B (475, 154); C has none.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"
#include "phasediagram/diagrams/three_phase_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

using namespace three_phase;

constexpr forms::Colour solidA = forms::rgb(0, 0, 255);
constexpr forms::Colour solidB = forms::rgb(255, 0, 0);
constexpr forms::Colour compound = forms::rgb(56, 0, 196); // GradientColour(200)

double liquidusA(double y) {
    return std::sqrt(std::abs(600.0 * 600 - y * y + 1152 * y - 576.0 * 576)) - 263;
}
double liquidusC(double y) {
    return std::sqrt(std::abs(600.0 * 600 - y * y + 1508 * y - 754.0 * 754)) - 122;
}
double liquidusB(double y) {
    return 798 - std::sqrt(std::abs(500.0 * 500 - y * y + 1070 * y - 535.0 * 535));
}

DiagramTables makeUnstableCompound() {
    DiagramTables d;
    // Region 19 keeps the object the reset gave it and takes its square.
    d.freshRegions = 18;
    const PenChange whiteFill{.fillStyle = 0, .fillColour = forms::colours::white};
    d.curves = {
        {Axis::Y, 120, 300, liquidusA, {}, whiteFill, {}},
        {Axis::Y, 300, 360, liquidusC, {}, {}, {}},
        {Axis::Y, 154, 360, liquidusB, {}, {}, {}},
        {Axis::Y, 300, 424, [](double) { return 200.0; }, compound, {}, {}},
        {Axis::X, 126, 270, [](double) { return 300.0; }, {}, {}, {}},
        {Axis::X, 200, 474, [](double) { return 360.0; }, {}, {}, {}},
    };
    d.markers = {
        {125, 120, solidA},
        {475, 154, solidB},
        {200, 300, compound},
        {125, 300, solidA},
        {270, 300, forms::rgb(105, 0, 147)},
        {200, 360, compound},
        {330, 360, forms::rgb(147, 0, 105)},
        {475, 360, solidB},
    };
    d.regions = {
        {1,
         {{126, 76},
          {474, 76},
          {474, 154},
          {437, 188},
          {399, 234},
          {370, 277},
          {348, 317},
          {330, 359},
          {299, 327},
          {271, 300},
          {250, 264},
          {226, 230},
          {210, 207},
          {179, 171},
          {151, 142},
          {126, 120}}},
        {6,
         {{269, 299},
          {250, 264},
          {226, 230},
          {210, 207},
          {179, 171},
          {151, 142},
          {126, 120},
          {126, 299}}},
        {7, {{201, 301}, {201, 359}, {329, 359}, {299, 327}, {269, 301}}},
        {8, {{474, 154}, {474, 359}, {331, 359}, {348, 317}, {370, 277}, {399, 234}, {437, 188}}},
        {9, {{126, 301}, {126, 424}, {199, 424}, {199, 301}}},
        {10, {{201, 361}, {201, 424}, {474, 424}, {474, 361}}},
    };
    // The liquid point first, then the pure solid; below the lines the two solids, C first.
    d.phasePointFormulas = {
        {6, {onCurve(PhaseSlot::X2, liquidusA), pureAt(125, solidA)}},
        {7, {onCurve(PhaseSlot::X2, liquidusC), pureAt(200, compound)}},
        {8, {onCurve(PhaseSlot::X2, liquidusB), pureAt(475, solidB)}},
        {9, {pureAt(200, compound), pureAt(125, solidA)}},
        {10, {pureAt(200, compound), pureAt(475, solidB)}},
    };
    d.specialPoints = {
        {11, FlashPoint{125, 120}, {125, 120}, anyView(compound::meltingA)},
        {12, FlashPoint{475, 154}, {475, 154}, anyView(compound::meltingB)},
        {14, std::nullopt, {125, 300}, anyView(compound::solidAEnd)},
        {15, std::nullopt, {200, 300}, anyView(compound::solidCEnd)},
        {16, std::nullopt, {270, 300}, anyView(compound::liquidEnd)},
        {17, std::nullopt, {200, 360}, anyView(compound::solidCEnd)},
        {18, std::nullopt, {330, 360}, anyView(compound::liquidEnd)},
        {19, std::nullopt, {475, 360}, anyView(compound::solidBEnd)},
    };
    addPointSquares(d);
    // A drag meets these lines within 2 pixels.
    d.threePhaseLines = {
        {300, 127, 268, 2, 125, 200, 270},
        {360, 202, 473, 2, 200, 330, 475},
    };
    // The compound line is not named.
    d.diagramLines = {
        {{alongCurve(122, 298, offCurve<liquidusA>)}, {1}, anyView(compound::liquidusA)},
        {{alongCurve(302, 358, offCurve<liquidusC>)}, {2}, anyView(compound::liquidusC)},
        {{alongCurve(156, 358, offCurve<liquidusB>)}, {3}, anyView(compound::liquidusB)},
        threePhaseLine<300>(5, 128, 198, 202, 268),
        threePhaseLine<360>(6, 202, 328, 332, 472),
    };
    d.diagramAreas = compound::areas(6);
    return d;
}

} // namespace

const DiagramTables& unstableCompoundDiagram() {
    static const DiagramTables d = makeUnstableCompound();
    return d;
}

} // namespace phasediagram
