// Diagram "10": two solids that do not mix and form a compound C (x 270) which melts without
// decomposing. C splits the picture into two eutectic diagrams: A + C with the eutectic E1
// (180, 328) and C + B with E2 (350, 350). Melting points: A (125, 221), B (475, 135),
// C (270, 201).
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"
#include "phasediagram/diagrams/three_phase_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

using namespace three_phase;

constexpr forms::Colour solidA = forms::rgb(0, 0, 255);
constexpr forms::Colour solidB = forms::rgb(255, 0, 0);
// Shared by the compound's vertical curve, its markers and its pure-solid phase points, so all of
// them take one colour.
constexpr forms::Colour compound = forms::rgb(105, 0, 147); // GradientColour(270)

// The two 500^2 terms cancel; the sum is kept as written.
double liquidusA(double y) {
    // Once the squares cancel, this is sqrt(|1000y - y²|) - 290. At y 221 it gives sqrt(172159) -
    // 290 ≈ 124.9, A's melting point. At y 328 it gives sqrt(220416) - 290 ≈ 179.5, the eutectic
    // E1.
    return std::sqrt(std::abs(500.0 * 500 - y * y + 1000 * y - 500.0 * 500)) - 290;
}
double liquidusCOnA(double y) {
    // At y 201: 360000 - 40401 + 244818 - 370881 = 193536, and 710 - sqrt(193536) ≈ 270.1, which
    // is C's melting point. std::abs keeps the root real for any y.
    return 710 - std::sqrt(std::abs(600.0 * 600 - y * y + 1218 * y - 609.0 * 609));
}
double liquidusCOnB(double y) {
    // At y 350: 422500 - 122500 + 403200 - 331776 = 371424, and sqrt(371424) - 260 ≈ 349.5, which
    // meets E2.
    return std::sqrt(std::abs(650.0 * 650 - y * y + 1152 * y - 576.0 * 576)) - 260;
}
double liquidusB(double y) {
    // At y 135: 490000 - 18225 + 158760 - 345744 = 284791, and 1008 - sqrt(284791) ≈ 474.3, B's
    // melting point.
    return 1008 - std::sqrt(std::abs(700.0 * 700 - y * y + 1176 * y - 588.0 * 588));
}

DiagramTables makeStableCompound() {
    DiagramTables d;
    d.freshRegions = 19;
    // White-filled markers.
    const PenChange whiteFill{.fillStyle = 0, .fillColour = forms::colours::white};
    // Curves are numbered from 1 in this order. The named lines refer to 1 to 4 and to 6 and 7 by
    // those numbers, so reordering the list renames them. Curve 5, the compound line, is left
    // unnamed.
    d.curves = {
        {Axis::Y, 221, 328, liquidusA, {}, whiteFill, {}},
        {Axis::Y, 200, 328, liquidusCOnA, {}, {}, {}},
        {Axis::Y, 200, 350, liquidusCOnB, {}, {}, {}},
        {Axis::Y, 135, 350, liquidusB, {}, {}, {}},
        {Axis::Y, 201, 424, [](double) { return 270.0; }, compound, {}, {}},
        {Axis::X, 126, 270, [](double) { return 328.0; }, {}, {}, {}},
        {Axis::X, 270, 474, [](double) { return 350.0; }, {}, {}, {}},
    };
    d.markers = {
        {125, 221, solidA},
        {475, 135, solidB},
        {270, 201, compound},
        {125, 328, solidA},
        {180, 328, forms::rgb(42, 0, 210)},
        {270, 328, compound},
        {270, 350, compound},
        {350, 350, forms::rgb(161, 0, 91)},
        {475, 350, solidB},
    };
    // Neighbouring polygons stop one pixel short of a shared boundary, as with 327 against 329 or
    // 269 against 271, so a press on a line falls in neither area. The region numbers are the keys
    // used by the phase points and the named areas.
    d.regions = {
        {1,
         {{126, 76},
          {474, 76},
          {474, 135},
          {443, 175},
          {412, 220},
          {389, 258},
          {370, 298},
          {350, 349},
          {335, 315},
          {317, 278},
          {299, 245},
          {270, 200},
          {232, 244},
          {201, 290},
          {180, 327},
          {165, 295},
          {144, 253},
          {126, 220}}},
        {5, {{126, 222}, {126, 327}, {179, 327}, {165, 295}, {144, 253}}},
        {6, {{181, 327}, {269, 327}, {269, 202}, {232, 244}, {201, 290}}},
        {7, {{271, 202}, {271, 349}, {349, 349}, {335, 315}, {317, 278}, {299, 245}}},
        {8, {{351, 349}, {474, 349}, {474, 136}, {443, 175}, {412, 220}, {389, 258}, {370, 298}}},
        {9, {{126, 329}, {126, 424}, {269, 424}, {269, 329}}},
        {10, {{271, 351}, {271, 424}, {474, 424}, {474, 351}}},
    };
    // The liquid point first, then the pure solid; below the lines the two solids, C first.
    d.phasePointFormulas = {
        {5, {onCurve(PhaseSlot::X2, liquidusA), pureAt(125, solidA)}},
        {6, {onCurve(PhaseSlot::X2, liquidusCOnA), pureAt(270, compound)}},
        {7, {onCurve(PhaseSlot::X2, liquidusCOnB), pureAt(270, compound)}},
        {8, {onCurve(PhaseSlot::X2, liquidusB), pureAt(475, solidB)}},
        {9, {pureAt(270, compound), pureAt(125, solidA)}},
        {10, {pureAt(270, compound), pureAt(475, solidB)}},
    };
    // addPointSquares reads this list, so the list must be filled before that call. The second
    // point field is the square's centre: point 11 gets corners from (123, 219) to (127, 223).
    d.specialPoints = {
        {11, FlashPoint{125, 221}, {125, 221}, anyView(compound::meltingA)},
        {12, FlashPoint{475, 135}, {475, 135}, anyView(compound::meltingB)},
        {13, FlashPoint{270, 201}, {270, 201}, anyView("P = 2[l(A+B),s(C)]; F = 0")},
        {14, std::nullopt, {125, 328}, anyView(compound::solidAEnd)},
        {15, std::nullopt, {180, 328}, anyView(compound::liquidEnd)},
        {16, std::nullopt, {270, 328}, anyView(compound::solidCEnd)},
        {17, std::nullopt, {270, 350}, anyView(compound::solidCEnd)},
        {18, std::nullopt, {350, 350}, anyView(compound::liquidEnd)},
        {19, std::nullopt, {475, 350}, anyView(compound::solidBEnd)},
    };
    addPointSquares(d);
    // The last three values are the line's end and eutectic x positions. They match special points
    // 14 to 16 and 17 to 19.
    d.threePhaseLines = {
        {328, 127, 268, 1, 125, 180, 270},
        {350, 272, 473, 1, 270, 350, 475},
    };
    // The compound line is not named; the three-phase lines are not named within 2 pixels of their
    // eutectic points.
    d.diagramLines = {
        {{alongCurve(223, 327, offCurve<liquidusA>)}, {1}, anyView(compound::liquidusA)},
        {{alongCurve(202, 327, offCurve<liquidusCOnA>)}, {2}, anyView(compound::liquidusC)},
        {{alongCurve(202, 348, offCurve<liquidusCOnB>)}, {3}, anyView(compound::liquidusC)},
        {{alongCurve(137, 348, offCurve<liquidusB>)}, {4}, anyView(compound::liquidusB)},
        threePhaseLine<328>(6, 128, 178, 182, 268),
        threePhaseLine<350>(7, 272, 348, 352, 472),
    };
    // Region 6, solid C with the liquid on the A side, is searched straight after region 5 and
    // before regions 7 to 10.
    d.diagramAreas =
        compound::areas(5, {compound::twoPhaseArea(6, "P=2[l(A+B),s(C)]; F=1[T\\x(l)]")});
    return d;
}

} // namespace

const DiagramTables& stableCompoundDiagram() {
    // Built once, on the first call; every later call returns the same tables.
    static const DiagramTables d = makeStableCompound();
    return d;
}

} // namespace phasediagram
