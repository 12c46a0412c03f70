// Diagram "8": two partially miscible liquids whose vapour at the three-phase temperature (y 250)
// lies to the A side of both liquids: a lens on A's side below the line and one on B's side
// above it, and the two-liquid area below the line. Read under the liquid-solid menu, the same
// picture is two partially miscible solids with a transition temperature.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"
#include "phasediagram/diagrams/three_phase_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

using namespace three_phase;

double vapourLineA(double y) {
    return 718 - std::sqrt(std::abs(696.0 * 696 - y * y + 1530 * y - 765.0 * 765));
}
double vapourLineB(double y) {
    return 686 - std::sqrt(std::abs(600.0 * 600 - y * y + 1324 * y - 662.0 * 662));
}
double liquidLineA(double y) {
    return std::sqrt(std::abs(695.0 * 695 - y * y - 420 * y - 210.0 * 210)) - 202;
}
// The last term is the constant 400, not a square.
double liquidLineB(double y) {
    return std::sqrt(std::abs(450.0 * 450 - y * y - 40 * y - 400)) + 40;
}
double solubilityLineA(double y) {
    return 1059 - std::sqrt(std::abs(800.0 * 800 - y * y + 1110 * y - 555.0 * 555));
}
double solubilityLineB(double y) {
    return std::sqrt(std::abs(588.0 * 588 - y * y + 940 * y - 470.0 * 470)) - 144;
}

DiagramTables makeVapourAtSide() {
    DiagramTables d;
    d.freshRegions = 15;
    addPartiallyMiscibleRows(d,
                             {
                                 .vapourA = namedCurve<vapourLineA>(250, 400, 253, 399),
                                 .vapourB = namedCurve<vapourLineB>(100, 250, 102, 248),
                                 .lineY = atLine<250>,
                                 .lineFirst = 250,
                                 .lineLast = 400,
                                 // Not named within 2 pixels of the A-rich liquid point (320, 250).
                                 .line = threePhaseLine<250>(3, 252, 318, 322, 398),
                                 .liquidA = namedCurve<liquidLineA>(250, 400, 252, 398),
                                 .liquidB = namedCurve<liquidLineB>(100, 250, 102, 248),
                                 .solubilityA = namedCurve<solubilityLineA>(250, 424, 252, 424),
                                 .solubilityB = namedCurve<solubilityLineB>(250, 424, 252, 424),
                             });
    d.markers = {
        {250, 250, forms::rgb(120, 0, 180)}, {125, 400, forms::rgb(0, 0, 255)},
        {400, 250, forms::rgb(200, 0, 50)},  {475, 100, forms::rgb(255, 0, 0)},
        {320, 250, forms::rgb(155, 0, 200)},
    };
    d.regions = {
        {1,
         {{126, 76},
          {474, 76},
          {474, 99},
          {432, 118},
          {375, 148},
          {330, 180},
          {288, 213},
          {249, 250},
          {207, 292},
          {173, 332},
          {145, 369},
          {126, 399}}},
        {2,
         {{126, 400},
          {126, 424},
          {269, 424},
          {283, 362},
          {291, 327},
          {303, 292},
          {319, 251},
          {281, 288},
          {235, 330},
          {191, 363},
          {167, 378}}},
        {3,
         {{474, 100},
          {459, 143},
          {440, 185},
          {421, 219},
          {401, 250},
          {411, 275},
          {427, 327},
          {436, 372},
          {443, 424},
          {474, 424}}},
        {6,
         {{127, 400},
          {167, 378},
          {191, 363},
          {235, 330},
          {281, 288},
          {319, 252},
          {251, 252},
          {207, 292},
          {173, 332},
          {145, 369}}},
        {7,
         {{473, 100},
          {432, 118},
          {375, 148},
          {330, 180},
          {288, 213},
          {251, 248},
          {399, 248},
          {421, 219},
          {440, 185},
          {459, 143}}},
        {8,
         {{321, 252},
          {303, 292},
          {291, 327},
          {283, 362},
          {269, 424},
          {447, 424},
          {436, 372},
          {427, 327},
          {411, 275},
          {399, 252}}},
    };
    // The liquid point is drawn first, then the vapour (or A-rich liquid) point.
    d.phasePointFormulas = {
        conjugatePoints(6, liquidLineA, vapourLineA),
        conjugatePoints(7, liquidLineB, vapourLineB),
        conjugatePoints(8, solubilityLineB, solubilityLineA),
    };
    d.specialPoints = {
        {11, FlashPoint{125, 400}, {125, 400}, boilingA()},
        {12, FlashPoint{475, 100}, {475, 100}, boilingB()},
        {13, std::nullopt, {320, 250}, liquidEnd()},
        {14, std::nullopt, {250, 250}, vapourEnd()},
        {15, std::nullopt, {400, 250}, liquidEnd()},
    };
    addPointSquares(d);
    d.threePhaseLines = {{250, 251, 399, 1, 250, 320, 400}};
    return d;
}

} // namespace

const DiagramTables& vapourAtSideDiagram() {
    static const DiagramTables d = makeVapourAtSide();
    return d;
}

} // namespace phasediagram
