// Small made-up diagrams that exercise every rule of the engine in a few rows.
#pragma once

#include "phasediagram/diagram_tables.h"

namespace phasediagram::testing {

// A vertical-drag diagram:
//   region 1   one-phase band at the top (gradient fill)
//   region 6   two-phase square 200..300 x 200..300: phase points on two straight curves
//   region 7   two-phase square 320..420 x 200..300: a curve point drawn first, then pure A
//   square 11  190..210 x 190..210, overlapping region 6 and the three-phase line; flashes
//              (200, 195) on a drag and (200, 190) on a release
//   square 12  not tested on a drag
//   three-phase line at y 205 for 150 < downX < 400
inline const DiagramTables& sampleDiagram() {
    static const DiagramTables sample = [] {
        DiagramTables d;
        d.freshRegions = 12;
        d.curves = {
            {Axis::X, 130, 470, [](double x) { return 400 - 0.2 * x; }, {}, {}, {}},
            {Axis::Y, 100, 140, [](double) { return 440.0; }, forms::rgb(0, 128, 0), {}, {}},
            {Axis::X, 150, 400, [](double) { return 205.0; }, {}, {}, {}},
        };
        d.markers = {{300, 340, forms::rgb(255, 0, 0)}};
        d.regions = {
            {1, {{126, 76}, {474, 76}, {474, 150}, {126, 150}}},
            {6, {{200, 200}, {300, 200}, {300, 300}, {200, 300}}},
            {7, {{320, 200}, {420, 200}, {420, 300}, {320, 300}}},
            {11, {{190, 190}, {210, 190}, {210, 210}, {190, 210}}},
            {12, {{440, 160}, {450, 160}, {450, 170}, {440, 170}}},
        };
        d.phasePointFormulas = {
            {6,
             {onCurve(PhaseSlot::X1, [](double y) { return 150 + 0.1 * y; }),
              onCurve(PhaseSlot::X2, [](double y) { return 350 - 0.1 * y; })}},
            {7,
             {onCurve(PhaseSlot::X2, [](double y) { return 460 - 0.1 * y; }),
              pureAt(125, forms::rgb(1, 0, 255))}},
        };
        d.specialPoints = {
            {11, FlashPoint{200, 195}, {200, 190}, anyView("point one")},
            {12, std::nullopt, {445, 165}, {"point two", std::nullopt, std::nullopt}},
        };
        d.threePhaseLines = {{205, 150, 400, 1, 160, 260, 380}};
        d.diagramLines = {
            {{{Axis::X, 130, 470, [](double x, double y) { return y - (400 - 0.2 * x); }, 3}},
             {1},
             {"line A", std::nullopt, ""}},
            {{{Axis::X, 150, 190, [](double, double y) { return y - 205; }, 3},
              {Axis::X, 210, 400, [](double, double y) { return y - 205; }, 3}},
             {3},
             anyView("三相线, F = 0")},
        };
        d.diagramAreas = {
            {1, anyView("upper"), FillKind::Gradient},
            {6, {"lens", std::nullopt, std::nullopt}, FillKind::Olive},
            {7, anyView("band"), FillKind::None},
        };
        return d;
    }();
    return sample;
}

// A diagram with sideways drags: one two-phase area 200..400 x 200..400 whose conjugate points
// lie at x 220 and 380 at every height.
inline const DiagramTables& sweepDiagram() {
    static const DiagramTables sweep = [] {
        DiagramTables d;
        d.freshRegions = 9;
        d.regions = {{8, {{200, 200}, {400, 200}, {400, 400}, {200, 400}}}};
        d.drag = DragRule::VerticalOrSweep;
        d.phasePointFormulas = {{8,
                                 {onCurve(PhaseSlot::X1, [](double) { return 220.0; }),
                                  onCurve(PhaseSlot::X2, [](double) { return 380.0; })}}};
        return d;
    }();
    return sweep;
}

} // namespace phasediagram::testing
