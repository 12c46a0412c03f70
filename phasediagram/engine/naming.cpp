// Naming the element under a release: areas on a right click (with their dot fills), lines and
// special points on a left click that ends a drag.
#include "phasediagram/engine/diagram_engine.h"

#include <algorithm>

namespace phasediagram {

namespace {

// The dot fills of the area handed over in sharedCounter.
constexpr int gradientStep = 2; // a 2-pixel dot every 2 pixels in GradientColour
constexpr int oliveStep = 8;    // a 4-pixel dot every 8 pixels in olive
// The fill grid: the frame inside its dotted edges.
constexpr int fillLeft = 125, fillRight = 475, fillTop = 75, fillBottom = 425;

// The areas of the fully miscible diagrams, whose wording follows the view kind.
const std::vector<DiagramArea>& fullyMiscibleAreas() {
    const std::string upperPx = "P=1[l(A+B)]; F=2(p,x)";
    const std::string lensPx = "P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]";
    const std::string lensTx = "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]";
    static const std::vector<DiagramArea> areas = {
        {1, {upperPx, "P=1[g(A+B)]; F=2(T,x)", "P=1[l(A+B)]; F=2(T,x)"}, FillKind::Gradient},
        {2,
         {"P=1[g(A+B)]; F=2(p,x)", "P=1[l(A+B)]; F=2(T,x)", "P=1[s(A+B)]; F=2(T,x)"},
         FillKind::Gradient},
        {6, {lensPx, lensTx, "P=2[l(A+B),s(A+B)]; F=1[T\\x(l)\\x(s)]"}, FillKind::Olive},
        {7, {lensPx, lensTx, std::nullopt}, FillKind::Olive},
    };
    return areas;
}

// A region's own fill: a 2-pixel dot on every second pixel of the rectangle inside the region.
void fillOwn(DiagramEngine& engine, int region, const OwnFill& fill) {
    forms::Surface& surface = engine.host().surface();
    const ptInPoly* hits = engine.regions.at(static_cast<std::size_t>(region)).get();
    if (!hits) return;
    for (int x = fill.xFirst; x <= fill.xLast; x += 2)
        for (int y = fill.yFirst; y <= fill.yLast; y += 2)
            if (hits->InPoly(static_cast<Integer>(x), static_cast<Integer>(y)) != forms::False)
                surface.pset(static_cast<float>(x), static_cast<float>(y), fill.colour);
}

// Names the area and fills it: the gradient and olive fills run when Picture1(3) or Picture1(4)
// takes the focus, reading the area from sharedCounter.
void nameArea(DiagramEngine& engine, int box, const DiagramArea& area) {
    engine.writeText(box, area.text);
    switch (area.fill) {
    case FillKind::Gradient:
    case FillKind::Olive:
        engine.sharedCounter = static_cast<Integer>(area.region);
        engine.host().focusPicture(area.fill == FillKind::Gradient ? picture_index::gradientFill
                                                                   : picture_index::oliveFill);
        break;
    case FillKind::Own:
        fillOwn(engine, area.region, area.own);
        break;
    case FillKind::None:
        break;
    }
}

bool nameFirstArea(DiagramEngine& engine, int box, const std::vector<DiagramArea>& areas, Single x,
                   Single y) {
    for (const DiagramArea& area : areas) {
        if (!engine.regionContains(area.region, x, y)) continue;
        nameArea(engine, box, area);
        return true;
    }
    return false;
}

void nameAreaAt(DiagramEngine& engine, Single x, Single y) {
    if (engine.shown.fullyMiscible != forms::False)
        nameFirstArea(engine, 1, fullyMiscibleAreas(), x, y);
    const DiagramTables* diagram = engine.shownTables();
    if (!diagram) return;
    if (diagram->rightClickPenWidth)
        engine.host().surface().drawWidth = *diagram->rightClickPenWidth;
    nameFirstArea(engine, diagram->textBox, diagram->diagramAreas, x, y);
}

// Lines are looked for at the press point and redrawn thick in composition colours; failing a
// line, the point square under the release point is named and its point blinks.
void nameLineOrPoint(DiagramEngine& engine, const DiagramTables& diagram, Single x, Single y) {
    engine.host().surface().drawWidth = 2;
    const Single downX = engine.drag.downX, downY = engine.drag.downY;
    for (const DiagramLine& line : diagram.diagramLines) {
        const bool hit =
            std::any_of(line.pieces.begin(), line.pieces.end(),
                        [&](const LinePiece& p) { return pieceHolds(p, downX, downY); });
        if (!hit) continue;
        for (int curve : line.redraw)
            engine.plotCurve(diagram.curves.at(static_cast<std::size_t>(curve - 1)), true);
        engine.writeText(diagram.textBox, line.text);
        return;
    }
    for (const SpecialPoint& point : diagram.specialPoints) {
        if (!engine.regionContains(point.square, x, y)) continue;
        engine.writeText(diagram.textBox, point.text);
        engine.flash.phaseX1 = point.releaseFlash.x;
        engine.flash.markY = point.releaseFlash.y;
        engine.startAnimation(timer_index::pointFlash);
        return;
    }
}

} // namespace

void DiagramEngine::IdentifyElement(const forms::MouseEvent& event) {
    if (event.button == forms::RightButton) {
        nameAreaAt(*this, event.x, event.y);
    } else if (drag.dragging != forms::False) {
        drag.pointDragged = forms::False;
        if (const DiagramTables* diagram = shownTables())
            nameLineOrPoint(*this, *diagram, event.x, event.y);
    }
    drag.dragging = forms::False;
}

void DiagramEngine::FillRegionDots(int index) {
    if (index != picture_index::gradientFill && index != picture_index::oliveFill) return;
    // The area comes through sharedCounter, which other handlers use as a counter too: only the
    // diagram's regions 1..20 are ever filled.
    if (sharedCounter < 1 || sharedCounter >= regionCount) return;
    const bool gradient = index == picture_index::gradientFill;
    const int step = gradient ? gradientStep : oliveStep;
    forms::Surface& surface = host_.surface();
    surface.drawWidth = gradient ? 2 : 4;
    // The grid points are whole pixels, so they are their own rounded values.
    const ptInPoly* region = regions.at(static_cast<std::size_t>(sharedCounter)).get();
    if (!region) return;
    for (int x = fillLeft; x <= fillRight; x += step) {
        const auto plotX = static_cast<Single>(x);
        for (int y = fillTop; y <= fillBottom; y += step) {
            if (region->InPoly(static_cast<Integer>(x), static_cast<Integer>(y)) != forms::False)
                surface.pset(plotX, static_cast<Single>(y),
                             gradient ? GradientColour(plotX) : forms::colours::olive);
        }
    }
}

} // namespace phasediagram
