// Diagrams "1", "2" and "3": the gas-liquid diagrams of two completely miscible liquids in the
// p-x view, ideal ("1"), with a general positive ("2") and a general negative ("3") deviation;
// and diagram "12", the T-x view of "1" and "2". Each is one lens between a liquid line and a
// vapour line that meet at the pure components A (left edge) and B (right edge).
//
// The picture of "2" is also the liquid-solid diagram of a solid solution: there the upper curve
// is the liquidus and the lower one the solidus, and its texts follow the liquid-solid view kind.
// The areas of these diagrams are named by the engine's fully miscible rule.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"

#include <cmath>

namespace phasediagram {

namespace {

using forms::colours::blue;
using forms::colours::red;

// The vapour line shared by "1", "2" and "3": an arc of the circle of radius 472 about (55, -90).
double vapourLine(double x) {
    return std::sqrt(std::abs(219759 - x * x + 110 * x)) - 90;
}
double vapourPoint(double y) {
    return std::sqrt(std::abs(214684 - y * y - 180 * y)) + 55;
}

// Liquid lines: "1" straight (Raoult's law), "2" an arc about (560, 612) bulging upwards, "3" an
// arc about (-568, -960) sagging downwards.
double idealLiquidLine(double x) {
    return -x / 1.4 + 3250.0 / 7;
}
double positiveLiquidLine(double x) {
    return 612 - std::sqrt(std::abs(-68575 - x * x + 1120 * x));
}
double negativeLiquidLine(double x) {
    return std::sqrt(std::abs(1942401 - x * x - 1136 * x)) - 960;
}

// The ideal liquid point takes the power 1/2 with no absolute value; its radicand is positive for
// every y < 382, and the lens reaches down to y 375 only.
double idealVapourPoint(double y) {
    return std::pow(214684 - y * y - 180 * y, 0.5) + 55;
}
double idealLiquidPoint(double y) {
    return 650 - 1.4 * y;
}
double positiveLiquidPoint(double y) {
    return 560 - std::sqrt(std::abs(-129519 - y * y + 1224 * y));
}
double negativeLiquidPoint(double y) {
    return std::sqrt(std::abs(1343425 - y * y - 1920 * y)) - 568;
}

DiagramCurve acrossTheFrame(Formula y) {
    return {Axis::X, 126, 474, y, {}, {}, {}};
}

// A line is named where 130 < downX < 470 and the press lies within 3 pixels of the curve.
LinePiece alongTheLine(Residual residual) {
    return {Axis::X, 130, 470, residual, 3};
}

// The points traced along the vapour line from B's side to A's: the edge of the vapour area and
// of every lens.
const std::vector<QPoint> vapourTrace = {{443, 176}, {405, 225}, {375, 255}, {335, 288},
                                         {307, 308}, {268, 330}, {236, 345}, {199, 359},
                                         {171, 366}, {147, 373}};

// The areas of a p-x diagram, from the points traced along its liquid line from B's side to A's
// (none for the straight line of "1"): the liquid area above that line, the vapour area below the
// vapour line, and the lens between the two, traced back along the liquid line.
std::vector<DiagramRegion> lensAreas(const std::vector<QPoint>& liquidTrace) {
    return {
        {1, joined({{{126, 76}, {474, 76}, {474, 125}}, liquidTrace, {{126, 373}}})},
        {2, joined({{{474, 424}, {474, 126}}, vapourTrace, {{130, 374}, {126, 375}, {126, 424}}})},
        {6, joined({{{128, 374}}, reversed(liquidTrace), {{472, 126}}, vapourTrace, {{130, 375}}})},
    };
}

// The rows the three p-x diagrams share; each adds its liquid line and the points traced along it.
DiagramTables lensDiagram(Formula liquidLine, Residual onLiquidLine, Residual onVapourLine,
                          Formula liquidPoint, Formula vapourPointOf,
                          const std::vector<QPoint>& liquidTrace, ViewTexts textA, ViewTexts textB,
                          ViewTexts liquidText, ViewTexts vapourText) {
    DiagramTables d;
    d.freshRegions = 12;
    d.curves = {acrossTheFrame(liquidLine), acrossTheFrame(vapourLine)};
    d.markers = {{125, 375, blue}, {475, 125, red}};
    d.regions = lensAreas(liquidTrace);
    d.phasePointFormulas = {
        {6, {onCurve(PhaseSlot::X1, liquidPoint), onCurve(PhaseSlot::X2, vapourPointOf)}}};
    d.specialPoints = {
        {11, FlashPoint{125, 375}, {125, 375}, std::move(textA)},
        {12, FlashPoint{475, 125}, {475, 125}, std::move(textB)},
    };
    addPointSquares(d);
    d.diagramLines = {
        {{alongTheLine(onLiquidLine)}, {1}, std::move(liquidText)},
        {{alongTheLine(onVapourLine)}, {2}, std::move(vapourText)},
    };
    return d;
}

double offVapourLine(double x, double y) {
    return y - vapourLine(x);
}

const char* const boilingA = "P = 2[g(A),l(A)]; F = 0";
const char* const boilingB = "P = 2[g(B),l(B)]; F = 0";
const char* const liquidLinePx = "液相线, p = f(x(l))";
const char* const vapourLinePx = "气相线, p = f(x(g))";

DiagramTables makeIdeal() {
    return lensDiagram(
        idealLiquidLine, [](double x, double y) { return y - idealLiquidLine(x); }, offVapourLine,
        idealLiquidPoint, idealVapourPoint, {}, anyView(boilingA), anyView(boilingB),
        anyView(liquidLinePx), anyView(vapourLinePx));
}

// Under the liquid-solid view the points name melting, and the lines the liquidus and solidus.
// The point texts of that view serve every view kind but p-x; the line texts only their own.
DiagramTables makePositive() {
    return lensDiagram(positiveLiquidLine,
                       [](double x, double y) { return y - positiveLiquidLine(x); }, offVapourLine,
                       positiveLiquidPoint, vapourPoint,
                       {{446, 130},
                        {404, 142},
                        {349, 164},
                        {318, 180},
                        {272, 209},
                        {230, 243},
                        {195, 277},
                        {167, 310},
                        {145, 342}},
                       {boilingA, "P = 2[l(A),s(A)]; F = 0", "P = 2[l(A),s(A)]; F = 0"},
                       {boilingB, "P = 2[l(B),s(B)]; F = 0", "P = 2[l(B),s(B)]; F = 0"},
                       {liquidLinePx, std::nullopt, "液相线, T = f(x(l))"},
                       {vapourLinePx, std::nullopt, "固相线, T = f(x(s))"});
}

DiagramTables makeNegative() {
    return lensDiagram(
        negativeLiquidLine, [](double x, double y) { return y - negativeLiquidLine(x); },
        offVapourLine, negativeLiquidPoint, vapourPoint,
        {{425, 171}, {365, 221}, {281, 283}, {211, 328}, {151, 362}}, anyView(boilingA),
        anyView(boilingB), anyView(liquidLinePx), anyView(vapourLinePx));
}

// Diagram "12": temperature rises upwards, so the dew curve (vapour line) lies above the bubble
// curve (liquid line); A boils at (125, 125) and B at (475, 375).
double dewCurve(double x) {
    return 588 - std::sqrt(std::abs(215660 - x * x + 116 * x));
}
double bubbleCurve(double x) {
    return std::sqrt(std::abs(-75036 - x * x + 1088 * x)) - 88;
}

DiagramTables makeTemperatureLens() {
    DiagramTables d;
    d.freshRegions = 12;
    // Both curves share one loop over x in the drawing; one curve after the other sets the same
    // pixels, as every point takes the colour of its x.
    d.curves = {acrossTheFrame(dewCurve), acrossTheFrame(bubbleCurve)};
    d.markers = {{125, 125, blue}, {475, 375, red}};
    // The points traced along the dew and the bubble curve from B's side to A's bound the areas
    // above and below them and, the bubble curve traced back, the lens between them.
    const std::vector<QPoint> dewTrace = {{462, 353}, {452, 337}, {423, 296},
                                          {378, 246}, {313, 194}, {266, 169},
                                          {230, 152}, {205, 144}, {155, 130}};
    const std::vector<QPoint> bubbleTrace = {{424, 367}, {382, 353}, {327, 329},
                                             {290, 307}, {253, 282}, {227, 259},
                                             {192, 224}, {164, 187}, {141, 155}};
    d.regions = {
        {1, joined({{{126, 76}, {474, 76}, {474, 374}}, dewTrace, {{126, 124}}})},
        {2, joined({{{474, 424}, {474, 376}}, bubbleTrace, {{126, 126}, {126, 424}}})},
        {6, joined({{{472, 375}}, dewTrace, {{128, 125}}, reversed(bubbleTrace)})},
    };
    d.phasePointFormulas = {
        {6,
         {onCurve(PhaseSlot::X1,
                  [](double y) { return 544 - std::sqrt(std::abs(213156 - y * y - 176 * y)); }),
          onCurve(PhaseSlot::X2,
                  [](double y) { return std::sqrt(std::abs(-126720 - y * y + 1176 * y)) + 58; })}},
    };
    d.specialPoints = {
        {11, FlashPoint{125, 125}, {125, 125}, anyView(boilingA)},
        {12, FlashPoint{475, 375}, {475, 375}, anyView(boilingB)},
    };
    addPointSquares(d);
    d.diagramLines = {
        {{alongTheLine([](double x, double y) { return y - dewCurve(x); })},
         {1},
         anyView("气相线, T = f(x(g))")},
        {{alongTheLine([](double x, double y) { return y - bubbleCurve(x); })},
         {2},
         anyView("液相线, T = f(x(l))")},
    };
    return d;
}

} // namespace

const DiagramTables& idealDiagram() {
    static const DiagramTables d = makeIdeal();
    return d;
}

const DiagramTables& positiveDeviationDiagram() {
    static const DiagramTables d = makePositive();
    return d;
}

const DiagramTables& negativeDeviationDiagram() {
    static const DiagramTables d = makeNegative();
    return d;
}

const DiagramTables& temperatureLensDiagram() {
    static const DiagramTables d = makeTemperatureLens();
    return d;
}

} // namespace phasediagram
