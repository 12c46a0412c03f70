// Diagram "9": two completely immiscible liquids. The two vapour lines of "7" meet at the vapour
// point (270, 330) on a three-phase line across the whole frame; below it the pure liquids A and
// B coexist, and each lens holds vapour beside a pure liquid. Read under the liquid-solid menu,
// the same picture is two solids that do not mix.
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/diagrams/region_rows.h"
#include "phasediagram/diagrams/three_phase_rows.h"

namespace phasediagram {

namespace {

using namespace three_phase;

// The pure phases are drawn 1 off the markers' pure blue and red.
constexpr forms::Colour pureA = forms::rgb(1, 0, 255);
constexpr forms::Colour pureB = forms::rgb(255, 0, 1);

DiagramTables makeImmiscible() {
    DiagramTables d;
    d.freshRegions = 15;
    d.curves = {
        {Axis::Y, 201, 329, vapourLineA, {}, {}, {}},
        {Axis::Y, 149, 329, vapourLineB, {}, {}, {}},
        {Axis::X, 126, 474, [](double) { return 330.0; }, {}, {}, {}},
    };
    d.markers = {
        {125, 330, forms::rgb(0, 0, 255)},   {125, 200, forms::rgb(0, 0, 255)},
        {475, 330, forms::rgb(255, 0, 0)},   {475, 148, forms::rgb(255, 0, 0)},
        {270, 330, forms::rgb(155, 0, 200)},
    };
    d.regions = {
        gasAreaOver330(),
        {6, {{270, 330}, {259, 314}, {233, 285}, {197, 251}, {160, 222}, {128, 200}, {128, 330}}},
        {7,
         {{472, 148},
          {441, 165},
          {401, 192},
          {359, 226},
          {332, 252},
          {296, 291},
          {270, 329},
          {472, 329}}},
        {8, {{126, 331}, {126, 424}, {474, 424}, {474, 331}}},
    };
    d.phasePointFormulas = {
        {6, {onCurve(PhaseSlot::X2, vapourLineA), pureAt(125, pureA)}},
        {7, {onCurve(PhaseSlot::X2, vapourLineB), pureAt(475, pureB)}},
        {8, {pureAt(475, pureB), pureAt(125, pureA)}},
    };
    d.specialPoints = boilingAndVapourPoints();
    d.specialPoints.push_back(
        {14, std::nullopt, {125, 330}, gasOrSolid("三相点之一, l(A)", "三相点之一, s(A)")});
    d.specialPoints.push_back(
        {15, std::nullopt, {475, 330}, gasOrSolid("三相点之一, l(B)", "三相点之一, s(B)")});
    addPointSquares(d);
    d.threePhaseLines = {{330, 127, 473, 1, 125, 475, 270}};
    // The liquid-solid name of curve 1 has no blanks beside its equals sign.
    d.diagramLines = {
        {{alongCurve(203, 327, offCurve<vapourLineA>)},
         {1},
         gasOrSolid("气相线, T = f(x(g))", "A溶解度线, T=f(x(l))")},
        {{alongCurve(152, 327, offCurve<vapourLineB>)},
         {2},
         gasOrSolid("气相线, T = f(x(g))", "B溶解度线, T = f(x(l))")},
        threePhaseLine<330>(3, 130, 268, 272, 470),
    };
    d.diagramAreas = {
        {1, upperArea(), FillKind::Gradient},
        {6, gasOrSolid("P=2[g(A+B),l(A)]; F=1[T\\x(g)]", "P=2[l(A+B),s(A)]; F=1[T\\x(l)]"),
         FillKind::Olive},
        {7, gasOrSolid("P=2[g(A+B),l(B)]; F=1[T\\x(g)]", "P=2[l(A+B),s(B)]; F=1[T\\x(l)]"),
         FillKind::Olive},
        {8, gasOrSolid("P=2[l(A),l(B)]; F=1(T)", "P=2[s(A),s(B)]; F=1(T)"), FillKind::Olive},
    };
    return d;
}

} // namespace

const DiagramTables& immiscibleDiagram() {
    static const DiagramTables d = makeImmiscible();
    return d;
}

} // namespace phasediagram
