// Diagrams "4" and "5": the gas-liquid diagrams of two completely miscible liquids whose vapour
// pressure passes through a maximum ("4") or a minimum ("5"). Two lenses touch at the azeotrope
// (353, 172) or (353, 328): curve A runs over the whole width, curves B and C close the lenses on
// A's and B's side and leave out x 353. Each picture is also the T-x view of the other code, where
// only the texts change with the view kind.
//
// "5" is "4" reflected about y = 250 (every y becomes 500 - y) in every curve, marker, polygon,
// phase-point formula and special point, except that its curve-B line test starts at downX 126
// rather than 130. The formulas are written out for each code as they are evaluated.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

using forms::colours::blue;
using forms::colours::red;

constexpr forms::Colour azeotropeColour = forms::rgb(140, 0, 200);

// Near the azeotrope the curves crowd together: curve A is not named for 350 <= downX <= 356,
// and no line at all for 350 <= downX <= 355; only the point squares answer there.
constexpr double azeotropeGapLeft = 350;
constexpr double curveARightStart = 356;
constexpr double curveCStart = 355;
constexpr double lineTolerance = 3;

struct MaximumDeviationRows {
    Formula curveA, curveB, curveC;
    int markerYA, markerYB, azeotropeY;
    std::vector<DiagramRegion> regions;
    Formula lens6X1, lens6X2, lens7X1, lens7X2;
    Residual offA, offB, offC;
    double curveBStart; // the lower bound of the curve-B line test
    ViewTexts textA, textB, textC;
};

const char* const liquidLinePx = "液相线, p = f(x(l))";
const char* const vapourLinePx = "气相线, p = f(x(g))";
const char* const liquidLineTx = "液相线, T = f(x(l))";
const char* const vapourLineTx = "气相线, T = f(x(g))";

DiagramTables makeDiagram(const MaximumDeviationRows& rows) {
    DiagramTables d;
    d.freshRegions = 12;
    d.curves = {
        {Axis::X, 126, 474, rows.curveA, {}, {}, {}},
        {Axis::X, 126, 352, rows.curveB, {}, {}, {}},
        {Axis::X, 354, 474, rows.curveC, {}, {}, {}},
    };
    d.markers = {
        {125, rows.markerYA, blue},
        {475, rows.markerYB, red},
        {353, rows.azeotropeY, azeotropeColour},
    };
    d.regions = rows.regions;
    // In region 7 phaseX1 is the right-hand point (on A) and phaseX2 the left-hand one (on C).
    d.phasePointFormulas = {
        {6, {onCurve(PhaseSlot::X1, rows.lens6X1), onCurve(PhaseSlot::X2, rows.lens6X2)}},
        {7, {onCurve(PhaseSlot::X1, rows.lens7X1), onCurve(PhaseSlot::X2, rows.lens7X2)}},
    };
    const auto flashAt = [](forms::Single x, int y) {
        return FlashPoint{x, static_cast<forms::Single>(y)};
    };
    d.specialPoints = {
        {11, flashAt(125, rows.markerYA), flashAt(125, rows.markerYA),
         anyView("P = 2[g(A),l(A)]; F = 0")},
        {12, flashAt(475, rows.markerYB), flashAt(475, rows.markerYB),
         anyView("P = 2[g(B),l(B)]; F = 0")},
        {13, flashAt(353, rows.azeotropeY), flashAt(353, rows.azeotropeY),
         anyView("P=2[g(A+B),l(A+B)],x(g)=x(l)")},
    };
    addPointSquares(d);
    d.diagramLines = {
        {{{Axis::X, 130, azeotropeGapLeft, rows.offA, lineTolerance},
          {Axis::X, curveARightStart, 470, rows.offA, lineTolerance}},
         {1},
         rows.textA},
        {{{Axis::X, rows.curveBStart, azeotropeGapLeft, rows.offB, lineTolerance}},
         {2},
         rows.textB},
        {{{Axis::X, curveCStart, 470, rows.offC, lineTolerance}}, {3}, rows.textC},
    };
    return d;
}

// Code "4": curve A the upper curve with its top at (350, 172).
double maxA(double x) {
    return 400 - std::sqrt(std::abs(-70516 - x * x + 700 * x));
}
double maxB(double x) {
    return std::sqrt(std::abs(344375 - x * x - 250 * x)) - 190;
}
double maxC(double x) {
    return std::sqrt(std::abs(-180864 - x * x + 916 * x)) + 40;
}

// Code "5": curve A the lower curve with its bottom at (350, 328).
double minA(double x) {
    return std::sqrt(std::abs(-70516 - x * x + 700 * x)) + 100;
}
double minB(double x) {
    return 690 - std::sqrt(std::abs(344375 - x * x - 250 * x));
}
double minC(double x) {
    return 460 - std::sqrt(std::abs(-180864 - x * x + 916 * x));
}

DiagramTables makeMaximum() {
    return makeDiagram({
        maxA,
        maxB,
        maxC,
        355,
        210,
        172,
        {
            {1,
             {{126, 76},
              {474, 76},
              {474, 208},
              {436, 188},
              {398, 176},
              {367, 170},
              {332, 170},
              {291, 179},
              {243, 197},
              {200, 226},
              {173, 256},
              {147, 293},
              {134, 325},
              {126, 354}}},
            {2,
             {{474, 424},
              {474, 211},
              {447, 209},
              {416, 204},
              {379, 190},
              {352, 170},
              {296, 238},
              {249, 279},
              {214, 305},
              {175, 330},
              {126, 357},
              {126, 424}}},
            {6,
             {{352, 171},
              {332, 173},
              {291, 181},
              {243, 197},
              {200, 226},
              {173, 256},
              {147, 293},
              {134, 325},
              {127, 354},
              {175, 330},
              {214, 305},
              {249, 279},
              {296, 238}}},
            {7,
             {{474, 211},
              {436, 188},
              {398, 177},
              {367, 173},
              {352, 172},
              {379, 188},
              {416, 206},
              {447, 210}}},
        },
        [](double y) { return 350 - std::sqrt(std::abs(-108016 - y * y + 800 * y)); },
        [](double y) { return std::sqrt(std::abs(323900 - y * y - 380 * y)) - 125; },
        [](double y) { return std::sqrt(std::abs(-108016 - y * y + 800 * y)) + 350; },
        [](double y) { return 458 - std::sqrt(std::abs(27300 - y * y + 80 * y)); },
        [](double x, double y) { return y - maxA(x); },
        [](double x, double y) { return y - maxB(x); },
        [](double x, double y) { return y - maxC(x); },
        130,
        {liquidLinePx, vapourLineTx, std::nullopt},
        {vapourLinePx, "液相线,T = f(x(l))", std::nullopt},
        {vapourLinePx, liquidLineTx, std::nullopt},
    });
}

DiagramTables makeMinimum() {
    return makeDiagram({
        minA,
        minB,
        minC,
        145,
        290,
        328,
        {
            {1,
             {{474, 76},
              {474, 289},
              {447, 291},
              {416, 296},
              {379, 310},
              {352, 330},
              {296, 262},
              {249, 221},
              {214, 195},
              {175, 170},
              {126, 143},
              {126, 76}}},
            {2,
             {{126, 424},
              {474, 424},
              {474, 292},
              {436, 312},
              {398, 324},
              {367, 328},
              {332, 328},
              {291, 321},
              {243, 303},
              {200, 274},
              {173, 244},
              {147, 207},
              {134, 175},
              {126, 146}}},
            {6,
             {{352, 329},
              {332, 327},
              {291, 319},
              {243, 303},
              {200, 274},
              {173, 244},
              {147, 207},
              {134, 175},
              {127, 146},
              {175, 170},
              {214, 195},
              {249, 221},
              {296, 262}}},
            {7,
             {{474, 289},
              {436, 312},
              {398, 323},
              {367, 327},
              {352, 328},
              {379, 312},
              {416, 294},
              {447, 290}}},
        },
        [](double y) { return 350 - std::sqrt(std::abs(41984 - y * y + 200 * y)); },
        [](double y) { return std::sqrt(std::abs(-116100 - y * y + 1380 * y)) - 125; },
        [](double y) { return std::sqrt(std::abs(41984 - y * y + 200 * y)) + 350; },
        [](double y) { return 458 - std::sqrt(std::abs(-182700 - y * y + 920 * y)); },
        [](double x, double y) { return y - minA(x); },
        [](double x, double y) { return y - minB(x); },
        [](double x, double y) { return y - minC(x); },
        126,
        {vapourLinePx, liquidLineTx, std::nullopt},
        {liquidLinePx, vapourLineTx, std::nullopt},
        {liquidLinePx, vapourLineTx, std::nullopt},
    });
}

} // namespace

const DiagramTables& maximumDeviationDiagram() {
    static const DiagramTables d = makeMaximum();
    return d;
}

const DiagramTables& minimumDeviationDiagram() {
    static const DiagramTables d = makeMinimum();
    return d;
}

} // namespace phasediagram
