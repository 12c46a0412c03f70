// The three animations that take a drag over: the tie-line sweep, the point flash and the line
// flash. The window's FillColor carries the blink state: white means the dots were hollow.
#include "phasediagram/engine/diagram_engine.h"

namespace phasediagram {

namespace {

using forms::colours::white;

constexpr float dotRadius = 4;
constexpr float ringRadius = 3;
constexpr int pointFlashTicks = 10;
constexpr int lineFlashTicks = 10; // the flash ends on the tick that passes this count
// The sweep ends once the moving point leaves this span.
constexpr Single sweepLeftEnd = 130;
constexpr Single sweepRightEnd = 470;
constexpr Single sweepStepPixels = 2;

void blinkDot(forms::Surface& surface, bool fill, Single x, Single y) {
    const forms::Colour colour = GradientColour(x);
    surface.fillColour = fill ? colour : white;
    surface.circle(x, y, dotRadius, colour);
}

Integer countTick(Integer counter) {
    return static_cast<Integer>(counter + 1);
}

} // namespace

// The system point moves away from the press point by 2 pixels a tick while the conjugate phase
// points blink; beyond them its rings stay as a trail.
void DiagramEngine::stepSweep() {
    forms::Surface& surface = host_.surface();
    drag.dragging = forms::False;
    if (flash.phaseX1 < flash.sysPointX && flash.sysPointX < flash.phaseX2) {
        surface.fillStyle = 1;
        surface.circle(flash.sysPointX, flash.markY, ringRadius, white);
        surface.fillStyle = 0;
        const bool fill = surface.fillColour == white;
        blinkDot(surface, fill, flash.phaseX1, flash.markY);
        blinkDot(surface, fill, flash.phaseX2, flash.markY);
    } else {
        surface.foreColour = white;
        surface.fillColour = white;
        surface.circle(flash.phaseX1, flash.markY, dotRadius);
        surface.circle(flash.phaseX2, flash.markY, dotRadius);
    }
    if (flash.sysPointX > drag.downX)
        flash.sysPointX += sweepStepPixels;
    else if (flash.sysPointX < drag.downX)
        flash.sysPointX -= sweepStepPixels;
    surface.fillStyle = 1;
    surface.circle(flash.sysPointX, flash.markY, ringRadius, GradientColour(flash.sysPointX));
    // A sweep that starts at the press point's x has no direction to move in: it ends at once
    // rather than holding the drag for good.
    if (flash.sysPointX < sweepLeftEnd || flash.sysPointX > sweepRightEnd ||
        flash.sysPointX == drag.downX) {
        host_.enableTimer(timer_index::tieLineSweep, false);
        drag.dragging = forms::True;
    }
}

// Blinks (phaseX1, markY). A flash that a drag started counts its ticks and gives the drag back
// after ten; one that a click started blinks until something stops it.
void DiagramEngine::stepPointFlash() {
    forms::Surface& surface = host_.surface();
    blinkDot(surface, surface.fillColour == white, flash.phaseX1, flash.markY);
    if (drag.pointDragged == forms::False) return;
    drag.dragging = forms::False;
    sharedCounter = countTick(sharedCounter);
    if (sharedCounter >= pointFlashTicks) {
        sharedCounter = 0;
        drag.dragging = forms::True;
        host_.enableTimer(timer_index::pointFlash, false);
    }
}

// Blinks the three phase points of a three-phase line and the system point together.
void DiagramEngine::stepLineFlash() {
    forms::Surface& surface = host_.surface();
    sharedCounter = countTick(sharedCounter);
    drag.dragging = forms::False;
    const bool fill = surface.fillColour == white;
    for (Single x : {flash.phaseX1, flash.phaseX2, flash.phaseX3, flash.sysPointX})
        blinkDot(surface, fill, x, flash.markY);
    if (sharedCounter > lineFlashTicks) {
        host_.enableTimer(timer_index::lineFlash, false);
        drag.dragging = forms::True;
        sharedCounter = 0;
    }
}

void DiagramEngine::StepAnimation(int index) {
    switch (index) {
    case timer_index::tieLineSweep:
        stepSweep();
        break;
    case timer_index::pointFlash:
        stepPointFlash();
        break;
    case timer_index::lineFlash:
        stepLineFlash();
        break;
    default:
        break;
    }
}

} // namespace phasediagram
