// Diagram "7": two partially miscible liquids whose vapour at the three-phase temperature (y 330)
// lies between the two liquids: two boiling lenses above the line, meeting at the vapour point
// (270, 330), and the two-liquid area below it. Read under the liquid-solid menu, the same
// picture is two partially miscible solids with one eutectic point.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"
#include "phasediagram/diagrams/three_phase_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

using namespace three_phase;

double liquidLineA(double y) {
    return 425 - std::sqrt(std::abs(81700 - y * y + 240 * y));
}
double liquidLineB(double y) {
    return std::sqrt(std::abs(170775 - y * y + 150 * y)) + 60;
}
double solubilityLineA(double y) {
    return 687 - std::sqrt(std::abs(520.0 * 520 - y * y + 1000 * y - 500.0 * 500));
}
double solubilityLineB(double y) {
    return std::sqrt(std::abs(520.0 * 520 - y * y + 1050 * y - 525.0 * 525)) - 86;
}

DiagramTables makeVapourBetween() {
    DiagramTables d;
    d.freshRegions = 15;
    addPartiallyMiscibleRows(
        d, {
               .vapourA = namedCurve<vapourLineA>(201, 329, 203, 327),
               .vapourB = namedCurve<vapourLineB>(149, 329, 152, 327),
               .lineY = atLine<330>,
               .lineFirst = 197,
               .lineLast = 394,
               // Not named within 2 pixels of the vapour point, nor at the A-side end.
               .line = threePhaseLine<330>(3, 200, 268, 272, 395),
               .liquidA = namedCurve<liquidLineA>(201, 329, 203, 327),
               .liquidB = namedCurve<liquidLineB>(149, 329, 147, 327),
               .solubilityA = namedCurve<solubilityLineA>(331, 424, 333, 424),
               .solubilityB = namedCurve<solubilityLineB>(331, 424, 333, 424),
           });
    d.markers = {
        {196, 330, forms::rgb(50, 0, 200)},  {125, 200, forms::rgb(0, 0, 255)},
        {395, 330, forms::rgb(200, 0, 50)},  {475, 148, forms::rgb(255, 0, 0)},
        {270, 330, forms::rgb(155, 0, 200)},
    };
    d.regions = {
        gasAreaOver330(),
        {2,
         {{126, 200},
          {126, 424},
          {172, 424},
          {178, 391},
          {186, 361},
          {195, 331},
          {179, 310},
          {166, 290},
          {150, 265},
          {139, 239}}},
        {3,
         {{474, 148},
          {463, 193},
          {457, 213},
          {440, 254},
          {415, 300},
          {396, 330},
          {405, 355},
          {417, 395},
          {423, 424},
          {474, 424}}},
        {6,
         {{270, 329},
          {259, 314},
          {233, 285},
          {197, 251},
          {160, 222},
          {128, 200},
          {139, 239},
          {150, 265},
          {166, 290},
          {179, 310},
          {197, 329}}},
        {7,
         {{472, 148},
          {441, 165},
          {401, 192},
          {359, 226},
          {332, 252},
          {296, 291},
          {270, 329},
          {394, 329},
          {415, 300},
          {440, 254},
          {457, 213},
          {463, 193}}},
        {8,
         {{197, 331},
          {186, 361},
          {178, 391},
          {172, 424},
          {423, 424},
          {417, 395},
          {405, 355},
          {394, 331}}},
    };
    // The vapour point is drawn first, then the liquid point.
    d.phasePointFormulas = {
        conjugatePoints(6, vapourLineA, liquidLineA),
        conjugatePoints(7, vapourLineB, liquidLineB),
        conjugatePoints(8, solubilityLineB, solubilityLineA),
    };
    d.specialPoints = boilingAndVapourPoints();
    d.specialPoints.push_back({14, std::nullopt, {196, 330}, liquidEnd()});
    d.specialPoints.push_back({15, std::nullopt, {395, 330}, liquidEnd()});
    addPointSquares(d);
    d.threePhaseLines = {{330, 197, 394, 1, 196, 395, 270}};
    return d;
}

} // namespace

const DiagramTables& vapourBetweenDiagram() {
    static const DiagramTables d = makeVapourBetween();
    return d;
}

} // namespace phasediagram
