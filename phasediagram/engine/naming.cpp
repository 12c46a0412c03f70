// Naming the element under a release: areas on a right click (with their dot fills), lines and
// special points on a left click that ends a drag.
#include "phasediagram/engine/engine.h"

#include <algorithm>

namespace phasediagram {

namespace {

using forms::Single;

constexpr forms::Colour olive = 0x00008080;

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
void fillOwn(MainWindow& window, int region, const OwnFill& fill) {
    forms::Surface& surface = window.surface();
    const ptInPoly* hits = window.regions.at(static_cast<std::size_t>(region)).get();
    if (!hits) return;
    for (int x = fill.xFirst; x <= fill.xLast; x += 2)
        for (int y = fill.yFirst; y <= fill.yLast; y += 2)
            if (hits->InPoly(static_cast<forms::Integer>(x), static_cast<forms::Integer>(y)) !=
                forms::False)
                surface.pset(static_cast<float>(x), static_cast<float>(y), fill.colour);
}

// Names the area and fills it: the gradient and olive fills run when Picture1(3) or Picture1(4)
// takes the focus, reading the area from sharedCounter.
void nameArea(MainWindow& window, int box, const DiagramArea& area) {
    engine::writeText(window, box, area.text);
    switch (area.fill) {
    case FillKind::Gradient:
    case FillKind::Olive:
        window.sharedCounter = static_cast<forms::Integer>(area.region);
        window.setFocus(window.control("Picture1", area.fill == FillKind::Gradient ? 3 : 4));
        break;
    case FillKind::Own:
        fillOwn(window, area.region, area.own);
        break;
    case FillKind::None:
        break;
    }
}

bool nameFirstArea(MainWindow& window, int box, const std::vector<DiagramArea>& areas, Single x,
                   Single y) {
    for (const DiagramArea& area : areas) {
        if (!engine::regionContains(window, area.region, x, y)) continue;
        nameArea(window, box, area);
        return true;
    }
    return false;
}

void nameAreaAt(MainWindow& window, Single x, Single y) {
    if (window.fullyMiscible != forms::False) nameFirstArea(window, 1, fullyMiscibleAreas(), x, y);
    const DiagramTables* diagram = engine::shownDiagram(window);
    if (!diagram) return;
    if (diagram->rightClickPenWidth) window.surface().drawWidth = *diagram->rightClickPenWidth;
    nameFirstArea(window, diagram->textBox, diagram->diagramAreas, x, y);
}

// Lines are looked for at the press point and redrawn thick in composition colours; failing a
// line, the point square under the release point is named and its point blinks.
void nameLineOrPoint(MainWindow& window, const DiagramTables& diagram, Single x, Single y) {
    window.surface().drawWidth = 2;
    for (const DiagramLine& line : diagram.diagramLines) {
        const bool hit =
            std::any_of(line.pieces.begin(), line.pieces.end(), [&](const LinePiece& p) {
                return engine::pieceHolds(p, window.downX, window.downY);
            });
        if (!hit) continue;
        for (int curve : line.redraw)
            engine::plotCurve(window, diagram.curves.at(static_cast<std::size_t>(curve - 1)), true);
        engine::writeText(window, diagram.textBox, line.text);
        return;
    }
    for (const SpecialPoint& point : diagram.specialPoints) {
        if (!engine::regionContains(window, point.square, x, y)) continue;
        engine::writeText(window, diagram.textBox, point.text);
        window.phaseX1 = point.releaseFlash.x;
        window.markY = point.releaseFlash.y;
        engine::startAnimation(window, 2);
        return;
    }
}

} // namespace

void MainWindow::IdentifyElement(const forms::MouseEvent& event) {
    if (event.button == forms::RightButton) {
        nameAreaAt(*this, event.x, event.y);
    } else if (dragging != forms::False) {
        pointDragged = forms::False;
        pointer = forms::Pointer::Custom;
        customPointer = HandPointer();
        whiteboard.FinishTool(event.x, event.y);
        if (const DiagramTables* diagram = engine::shownDiagram(*this))
            nameLineOrPoint(*this, *diagram, event.x, event.y);
    }
    dragging = forms::False;
}

void MainWindow::FillRegionDots(int index) {
    setFocus(control("Picture1", 2));
    if (index != 3 && index != 4) return;
    // The area comes through sharedCounter, which other handlers use as a counter too: only the
    // diagram's regions 1..20 are ever filled.
    if (sharedCounter < 1 || sharedCounter > 20) return;
    const bool gradient = index == 3;
    const int step = gradient ? 2 : 8;
    surface().drawWidth = gradient ? 2 : 4;
    // The grid points are whole pixels, so they are their own rounded values.
    const ptInPoly* region = regions.at(static_cast<std::size_t>(sharedCounter)).get();
    if (!region) return;
    for (int x = 125; x <= 475; x += step) {
        plotX = static_cast<Single>(x);
        for (int y = 75; y <= 425; y += step) {
            plotY = static_cast<Single>(y);
            if (region->InPoly(static_cast<Integer>(x), static_cast<Integer>(y)) != forms::False)
                surface().pset(plotX, plotY, gradient ? GradientColour(plotX) : olive);
        }
    }
}

} // namespace phasediagram
