// The system-point drag: the drag start of a press inside the frame, and one step per move.
#include "phasediagram/engine/diagram_engine.h"

#include <algorithm>
#include <cmath>

namespace phasediagram {

namespace {

constexpr forms::Colour systemPointGrey = forms::colours::silver;
constexpr forms::Colour dropLineGrey = forms::colours::grey;
constexpr float pointRadius = 3;
// The frame's left edge and bottom, which a curve touch drops its dotted lines to.
constexpr float frameLeft = 125;
constexpr float frameBottom = 425;

// Every circle a drag step draws goes through here, so that the drag knows it has drawn one.
void stepCircle(DiagramEngine& engine, Single x, Single y, forms::Colour colour) {
    engine.host().surface().circle(x, y, pointRadius, colour);
    engine.drag.circleDrawn = true;
}

Single phasePoint(const PhaseCircle& circle, Single y) {
    return forms::toSingle(circle.x ? circle.x(y) : circle.fixedX);
}

void keepPhasePoint(DiagramEngine& engine, PhaseSlot slot, Single x) {
    if (slot == PhaseSlot::X1) engine.flash.phaseX1 = x;
    if (slot == PhaseSlot::X2) engine.flash.phaseX2 = x;
}

const PhasePointRow* twoPhaseAreaAt(const DiagramEngine& engine, const DiagramTables& diagram,
                                    Single x, Single y) {
    for (const PhasePointRow& row : diagram.phasePointFormulas)
        if (engine.regionContains(row.region, x, y)) return &row;
    return nullptr;
}

// A point square under the pointer that a drag onto it flashes.
bool flashSquareAt(DiagramEngine& engine, const DiagramTables& diagram, Single x, Single y) {
    for (const SpecialPoint& point : diagram.specialPoints) {
        if (!point.dragFlash || !engine.regionContains(point.square, x, y)) continue;
        engine.flash.phaseX1 = point.dragFlash->x;
        engine.flash.markY = point.dragFlash->y;
        engine.startAnimation(timer_index::pointFlash);
        return true;
    }
    return false;
}

// Regions are tested at the pointer; the drawing stays on the vertical through the press point
// at the pointer's unrounded height.
void verticalStep(DiagramEngine& engine, const DiagramTables& diagram, Single x, Single y) {
    const Single downX = engine.drag.downX;
    if (const PhasePointRow* area = twoPhaseAreaAt(engine, diagram, x, y)) {
        for (const PhaseCircle& circle : area->circles) {
            const Single at = phasePoint(circle, y);
            keepPhasePoint(engine, circle.slot, at);
            stepCircle(engine, at, y, circle.colour.value_or(GradientColour(at)));
        }
        stepCircle(engine, downX, y, systemPointGrey);
        return;
    }
    if (flashSquareAt(engine, diagram, x, y)) return;
    for (const ThreePhaseLine& line : diagram.threePhaseLines) {
        if (!(line.lo < downX && downX < line.hi && std::abs(y - line.y) < line.tolerance))
            continue;
        DiagramEngine::FlashState& flash = engine.flash;
        flash.sysPointX = downX;
        flash.phaseX1 = line.x1;
        flash.phaseX2 = line.x2;
        flash.phaseX3 = line.x3;
        flash.markY = static_cast<Single>(line.y);
        engine.startAnimation(timer_index::lineFlash);
        return;
    }
    stepCircle(engine, downX, y, GradientColour(downX));
}

bool isVertical(const DiagramEngine& engine, Single x, Single y) {
    return std::abs(x - engine.drag.downX) < std::abs(y - engine.drag.downY);
}

// Sideways moves run along y = downY; a move into a two-phase area hands the conjugate points at
// the pointer's height to the tie-line sweep, which starts from the last circle drawn. A drag that
// has drawn no circle yet (a press inside the area, moved sideways at once) starts the sweep
// where this step's circle would stand, on the press's horizontal line, rather than wherever
// earlier drawing left the pen.
void sweepStep(DiagramEngine& engine, const DiagramTables& diagram, Single x, Single y) {
    if (isVertical(engine, x, y)) {
        verticalStep(engine, diagram, x, y);
        return;
    }
    forms::Surface& surface = engine.host().surface();
    if (const PhasePointRow* area = twoPhaseAreaAt(engine, diagram, x, y)) {
        for (const PhaseCircle& circle : area->circles)
            keepPhasePoint(engine, circle.slot, phasePoint(circle, y));
        engine.startAnimation(timer_index::tieLineSweep);
        if (!engine.drag.circleDrawn) {
            engine.flash.sysPointX = x;
            engine.flash.markY = engine.drag.downY;
            return;
        }
    } else {
        stepCircle(engine, x, engine.drag.downY, GradientColour(x));
    }
    engine.flash.sysPointX = surface.currentX;
    engine.flash.markY = surface.currentY;
}

// Vertical or horizontal steps whose circles take the colour of every area under the pointer; a
// touched curve flashes the last system point and drops dotted lines from it to both axes.
void freeStep(DiagramEngine& engine, const DiagramTables& diagram, Single x, Single y) {
    forms::Surface& surface = engine.host().surface();
    const bool touched = std::any_of(diagram.touchCurves.begin(), diagram.touchCurves.end(),
                                     [&](const LinePiece& p) { return pieceHolds(p, x, y); });
    if (touched) {
        DiagramEngine::FlashState& flash = engine.flash;
        flash.phaseX1 = surface.currentX;
        flash.markY = surface.currentY;
        surface.drawStyle = 2;
        surface.line(flash.phaseX1, flash.markY, flash.phaseX1, frameBottom, dropLineGrey);
        surface.line(frameLeft, flash.markY, flash.phaseX1, flash.markY, dropLineGrey);
        surface.drawStyle = 0;
        engine.startAnimation(timer_index::pointFlash);
    } else {
        flashSquareAt(engine, diagram, x, y);
    }
    const bool vertical = isVertical(engine, x, y);
    for (const DiagramArea& area : diagram.diagramAreas) {
        if (!area.dragColour || !engine.regionContains(area.region, x, y)) continue;
        stepCircle(engine, vertical ? engine.drag.downX : x, vertical ? y : engine.drag.downY,
                   *area.dragColour);
    }
}

} // namespace

bool DiagramEngine::BeginDrag(const forms::MouseEvent& event) {
    if (event.button != forms::LeftButton || !inFrame(event.x, event.y)) return false;
    for (int index : {timer_index::tieLineSweep, timer_index::pointFlash, timer_index::lineFlash})
        if (host_.timerEnabled(index)) return false;
    drag.dragging = forms::True;
    drag.downX = drag.prevX = event.x;
    drag.downY = drag.prevY = event.y;
    drag.circleDrawn = false;
    forms::Surface& surface = host_.surface();
    surface.drawMode = forms::DrawModeCopyPen;
    surface.autoRedraw = true;
    surface.drawWidth = 1;
    return true;
}

void DiagramEngine::TrackPointer(const forms::MouseEvent& event) {
    if (!inFrame(event.x, event.y) || drag.dragging == forms::False) return;
    if (event.button != forms::LeftButton) return;
    if (shown.whiteboardMode == forms::False) {
        drag.pointDragged = forms::True;
        host_.surface().fillColour = forms::colours::white;
    }
    if (const DiagramTables* diagram = shownTables()) {
        switch (diagram->drag) {
        case DragRule::Vertical:
            verticalStep(*this, *diagram, event.x, event.y);
            break;
        case DragRule::VerticalOrSweep:
            sweepStep(*this, *diagram, event.x, event.y);
            break;
        case DragRule::Free:
            freeStep(*this, *diagram, event.x, event.y);
            break;
        }
    }
    drag.prevX = event.x;
    drag.prevY = event.y;
}

} // namespace phasediagram
