// The system-point drag: the drag start of a press inside the frame, and one step per move.
#include "phasediagram/engine/engine.h"

#include <algorithm>
#include <cmath>

namespace phasediagram {

namespace {

using forms::Single;

constexpr forms::Colour viewButtonColour = 0x00C0C0FF;
constexpr forms::Colour viewButtonHoverColour = 0x00C0C000;
constexpr forms::Colour systemPointGrey = 0x00C0C0C0;
constexpr forms::Colour dropLineGrey = 0x00808080;
constexpr float pointRadius = 3;
// The frame's left edge and bottom, which a curve touch drops its dotted lines to.
constexpr float frameLeft = 125;
constexpr float frameBottom = 425;

Single phasePoint(const PhaseCircle& circle, Single y) {
    return forms::toSingle(circle.x ? circle.x(y) : circle.fixedX);
}

void keepPhasePoint(MainWindow& window, PhaseSlot slot, Single x) {
    if (slot == PhaseSlot::X1) window.phaseX1 = x;
    if (slot == PhaseSlot::X2) window.phaseX2 = x;
}

const PhasePointRow* twoPhaseAreaAt(const MainWindow& window, const DiagramTables& diagram,
                                    Single x, Single y) {
    for (const PhasePointRow& row : diagram.phasePointFormulas)
        if (engine::regionContains(window, row.region, x, y)) return &row;
    return nullptr;
}

// Regions are tested at the pointer; the drawing stays on the vertical through the press point
// at the pointer's unrounded height.
void verticalStep(MainWindow& window, const DiagramTables& diagram, Single x, Single y) {
    forms::Surface& surface = window.surface();
    if (const PhasePointRow* area = twoPhaseAreaAt(window, diagram, x, y)) {
        for (const PhaseCircle& circle : area->circles) {
            const Single at = phasePoint(circle, y);
            keepPhasePoint(window, circle.slot, at);
            surface.circle(at, y, pointRadius,
                           circle.colour.value_or(MainWindow::GradientColour(at)));
        }
        surface.circle(window.downX, y, pointRadius, systemPointGrey);
        return;
    }
    for (const SpecialPoint& point : diagram.specialPoints) {
        if (!point.dragFlash || !engine::regionContains(window, point.square, x, y)) continue;
        window.phaseX1 = point.dragFlash->x;
        window.markY = point.dragFlash->y;
        engine::startAnimation(window, 2);
        return;
    }
    for (const ThreePhaseLine& line : diagram.threePhaseLines) {
        if (!(line.lo < window.downX && window.downX < line.hi &&
              std::abs(y - line.y) < line.tolerance))
            continue;
        window.sysPointX = window.downX;
        window.phaseX1 = line.x1;
        window.phaseX2 = line.x2;
        window.phaseX3 = line.x3;
        window.markY = static_cast<Single>(line.y);
        engine::startAnimation(window, 3);
        return;
    }
    surface.circle(window.downX, y, pointRadius, MainWindow::GradientColour(window.downX));
}

bool isVertical(const MainWindow& window, Single x, Single y) {
    return std::abs(x - window.downX) < std::abs(y - window.downY);
}

// Sideways moves run along y = downY; a move into a two-phase area hands the conjugate points at
// the pointer's height to the tie-line sweep, which starts from the last circle drawn.
void sweepStep(MainWindow& window, const DiagramTables& diagram, Single x, Single y) {
    if (isVertical(window, x, y)) {
        verticalStep(window, diagram, x, y);
        return;
    }
    forms::Surface& surface = window.surface();
    if (const PhasePointRow* area = twoPhaseAreaAt(window, diagram, x, y)) {
        for (const PhaseCircle& circle : area->circles)
            keepPhasePoint(window, circle.slot, phasePoint(circle, y));
        engine::startAnimation(window, 1);
    } else {
        surface.circle(x, window.downY, pointRadius, MainWindow::GradientColour(x));
    }
    window.sysPointX = surface.currentX;
    window.markY = surface.currentY;
}

// Vertical or horizontal steps whose circles take the colour of every area under the pointer; a
// touched curve flashes the last system point and drops dotted lines from it to both axes.
void freeStep(MainWindow& window, const DiagramTables& diagram, Single x, Single y) {
    forms::Surface& surface = window.surface();
    const bool touched =
        std::any_of(diagram.touchCurves.begin(), diagram.touchCurves.end(),
                    [&](const LinePiece& p) { return engine::pieceHolds(p, x, y); });
    if (touched) {
        window.phaseX1 = surface.currentX;
        window.markY = surface.currentY;
        surface.drawStyle = 2;
        surface.line(window.phaseX1, window.markY, window.phaseX1, frameBottom, dropLineGrey);
        surface.line(frameLeft, window.markY, window.phaseX1, window.markY, dropLineGrey);
        surface.drawStyle = 0;
        engine::startAnimation(window, 2);
    } else {
        for (const SpecialPoint& point : diagram.specialPoints) {
            if (!point.dragFlash || !engine::regionContains(window, point.square, x, y)) continue;
            window.phaseX1 = point.dragFlash->x;
            window.markY = point.dragFlash->y;
            engine::startAnimation(window, 2);
            break;
        }
    }
    const bool vertical = isVertical(window, x, y);
    for (const DiagramArea& area : diagram.diagramAreas) {
        if (!area.dragColour || !engine::regionContains(window, area.region, x, y)) continue;
        surface.circle(vertical ? window.downX : x, vertical ? y : window.downY, pointRadius,
                       *area.dragColour);
    }
}

} // namespace

void MainWindow::BeginDrag(const forms::MouseEvent& event) {
    if (event.button != forms::LeftButton || !engine::regionContains(*this, 0, event.x, event.y))
        return;
    for (int index : {1, 2, 3})
        if (timer("Timer1", index).enabled()) return;
    dragging = forms::True;
    downX = prevX = event.x;
    downY = prevY = event.y;
    surface().drawMode = forms::DrawModeCopyPen;
    surface().autoRedraw = true;
    pointer = forms::Pointer::Cross;
    surface().drawWidth = 1;
    whiteboard.StartStroke();
    if (modeCode == "GUM") {
        pointer = forms::Pointer::Custom;
        customPointer = EraserPointer();
    }
}

void MainWindow::TrackPointer(const forms::MouseEvent& event) {
    if (!engine::regionContains(*this, 0, event.x, event.y)) {
        pointer = forms::Pointer::Default;
        forms::Control& viewButton = control("Command1");
        if (viewButton.backColour == viewButtonHoverColour)
            viewButton.backColour = viewButtonColour;
        return;
    }
    if (dragging == forms::False) {
        if (pointer != forms::Pointer::Custom) {
            pointer = forms::Pointer::Custom;
            customPointer = HandPointer();
        }
        return;
    }
    if (event.button != forms::LeftButton) return;
    if (whiteboardMode == forms::False) {
        pointDragged = forms::True;
        surface().fillColour = engine::white;
    } else {
        whiteboard.PreparePen();
    }
    if (whiteboard::isToolCode(modeCode)) {
        whiteboard.StepTool(event.x, event.y);
    } else if (const DiagramTables* diagram = engine::shownDiagram(*this)) {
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
    prevX = event.x;
    prevY = event.y;
}

} // namespace phasediagram
