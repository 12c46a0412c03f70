// Drawing a diagram from its rows: dotted curves, markers and the hit regions.
#include "phasediagram/engine/engine.h"

#include <memory>

namespace phasediagram {

namespace engine {

// Looks the window's modeCode up among its diagram tables and gives null for a code with no entry,
// so every caller must test the result before using it.
const DiagramTables* shownDiagram(const MainWindow& window) {
    const auto found = window.diagramTables.find(window.modeCode);
    return found == window.diagramTables.end() ? nullptr : found->second;
}

// at() throws std::out_of_range for k outside the region array; an empty slot counts as a miss;
// the point is rounded to whole pixels with cint before the polygon test.
bool regionContains(const MainWindow& window, int k, double x, double y) {
    const auto& region = window.regions.at(static_cast<std::size_t>(k));
    return region && region->InPoly(forms::cint(x), forms::cint(y)) != forms::False;
}

// Plots one point per step from first to last inclusive, so curve 2 of water (233..450) gives 218
// points, and the window's plotX and plotY are left at the last point written.
void plotCurve(MainWindow& window, const DiagramCurve& curve, bool compositionColoured) {
    forms::Surface& surface = window.surface();
    for (int v = curve.first; v <= curve.last; ++v) {
        const forms::Single other = forms::toSingle(curve.other(v));
        // On an X loop v is the x and the formula gives y; on a Y loop v is the y and the formula
        // gives x, which also goes into plotX.
        if (curve.loop == Axis::X) {
            window.plotX = static_cast<forms::Single>(v);
        } else {
            window.plotY = static_cast<forms::Single>(v);
            window.plotX = other;
        }
        const forms::Single x = window.plotX;
        const forms::Single y = curve.loop == Axis::X ? other : window.plotY;
        // GradientColour is used when composition colouring is asked for or when the curve has no
        // colour of its own.
        const forms::Colour colour =
            compositionColoured || !curve.colour ? MainWindow::GradientColour(x) : *curve.colour;
        surface.pset(x, y, colour);
    }
}

// Enabling Timer1(index) starts the animation; its ticks run until the animation turns its own
// timer off.
void startAnimation(MainWindow& window, int index) {
    window.timer("Timer1", index).setEnabled(true);
}

// A view kind without a text leaves the caption of 题(box) as it was, instead of blanking it.
void writeText(MainWindow& window, int box, const ViewTexts& text) {
    if (const auto& shown = text.forView(window.viewKind))
        window.control("题", box).caption = *shown;
}

} // namespace engine

namespace {

// Only the fields a change names are set; the others keep the pen's current state. Water's curve 4
// sets drawStyle 3 before and 0 after, while its other curves leave the pen alone.
void applyPen(forms::Surface& surface, const PenChange& change) {
    if (change.drawStyle) surface.drawStyle = *change.drawStyle;
    if (change.drawWidth) surface.drawWidth = *change.drawWidth;
    if (change.fillStyle) surface.fillStyle = *change.fillStyle;
    if (change.fillColour) surface.fillColour = *change.fillColour;
}

} // namespace

// Steps run in this order: each curve between its pen changes, then the markers, then the regions.
// Regions 1..freshRegions are replaced by empty objects first, so for water (12) regions 4 to 10
// end up empty.
void MainWindow::DrawDiagramRows() {
    const DiagramTables* diagram = engine::shownDiagram(*this);
    if (!diagram) return;
    for (const DiagramCurve& curve : diagram->curves) {
        applyPen(surface(), curve.before);
        engine::plotCurve(*this, curve, false);
        applyPen(surface(), curve.after);
    }
    for (const Marker& marker : diagram->markers)
        surface().circle(static_cast<float>(marker.x), static_cast<float>(marker.y),
                         static_cast<float>(marker.radius), marker.colour);
    // The fresh regions are counted with sharedCounter, which the loop leaves one above its bound.
    for (sharedCounter = 1; sharedCounter <= diagram->freshRegions; ++sharedCounter)
        regions.at(static_cast<std::size_t>(sharedCounter)) = std::make_unique<ptInPoly>();
    for (const DiagramRegion& row : diagram->regions) {
        auto& region = regions.at(static_cast<std::size_t>(row.number));
        // A region number above freshRegions keeps its existing object, whose points are
        // overwritten from index 1.
        if (!region) region = std::make_unique<ptInPoly>();
        Integer i = 0;
        for (const QPoint& point : row.points)
            region->SetPtValue(++i, static_cast<Integer>(point.x()),
                               static_cast<Integer>(point.y()));
        // The region is closed with the number of vertices just set, so a row of 7 points gives
        // RgnMake(7).
        region->RgnMake(i);
    }
}

} // namespace phasediagram
