// The three animations that take a drag over: the tie-line sweep, the point flash and the line
// flash. The window's FillColor carries the blink state: white means the dots were hollow.
#include "phasediagram/engine/engine.h"

namespace phasediagram {

namespace {

using forms::Single;

constexpr float dotRadius = 4;
constexpr float ringRadius = 3;
constexpr int pointFlashTicks = 10;
constexpr int lineFlashTicks = 10; // the flash ends on the tick that passes this count
// The sweep ends once the moving point leaves this span.
constexpr Single sweepLeftEnd = 130;
constexpr Single sweepRightEnd = 470;

void blinkDot(forms::Surface& surface, bool fill, Single x, Single y) {
    const forms::Colour colour = MainWindow::GradientColour(x);
    surface.fillColour = fill ? colour : engine::white;
    surface.circle(x, y, dotRadius, colour);
}

// The system point moves away from the press point by 2 pixels a tick while the conjugate phase
// points blink; beyond them its rings stay as a trail.
void stepSweep(MainWindow& window) {
    forms::Surface& surface = window.surface();
    window.dragging = forms::False;
    if (window.phaseX1 < window.sysPointX && window.sysPointX < window.phaseX2) {
        surface.fillStyle = 1;
        surface.circle(window.sysPointX, window.markY, ringRadius, engine::white);
        surface.fillStyle = 0;
        const bool fill = surface.fillColour == engine::white;
        blinkDot(surface, fill, window.phaseX1, window.markY);
        blinkDot(surface, fill, window.phaseX2, window.markY);
    } else {
        surface.foreColour = engine::white;
        surface.fillColour = engine::white;
        surface.circle(window.phaseX1, window.markY, dotRadius);
        surface.circle(window.phaseX2, window.markY, dotRadius);
    }
    if (window.sysPointX > window.downX)
        window.sysPointX += 2;
    else if (window.sysPointX < window.downX)
        window.sysPointX -= 2;
    surface.fillStyle = 1;
    surface.circle(window.sysPointX, window.markY, ringRadius,
                   MainWindow::GradientColour(window.sysPointX));
    // A sweep that starts at the press point's x has no direction to move in: it ends at once
    // rather than holding the drag for good.
    if (window.sysPointX < sweepLeftEnd || window.sysPointX > sweepRightEnd ||
        window.sysPointX == window.downX) {
        window.timer("Timer1", 1).setEnabled(false);
        window.dragging = forms::True;
    }
}

// Blinks (phaseX1, markY). A flash that a drag started counts its ticks and gives the drag back
// after ten; one that a click started blinks until something stops it.
void stepPointFlash(MainWindow& window) {
    forms::Surface& surface = window.surface();
    blinkDot(surface, surface.fillColour == engine::white, window.phaseX1, window.markY);
    if (window.pointDragged == forms::False) return;
    window.dragging = forms::False;
    window.sharedCounter = static_cast<forms::Integer>(window.sharedCounter + 1);
    if (window.sharedCounter >= pointFlashTicks) {
        window.sharedCounter = 0;
        window.dragging = forms::True;
        window.timer("Timer1", 2).setEnabled(false);
    }
}

// Blinks the three phase points of a three-phase line and the system point together.
void stepLineFlash(MainWindow& window) {
    forms::Surface& surface = window.surface();
    window.sharedCounter = static_cast<forms::Integer>(window.sharedCounter + 1);
    window.dragging = forms::False;
    const bool fill = surface.fillColour == engine::white;
    for (Single x : {window.phaseX1, window.phaseX2, window.phaseX3, window.sysPointX})
        blinkDot(surface, fill, x, window.markY);
    if (window.sharedCounter > lineFlashTicks) {
        window.timer("Timer1", 3).setEnabled(false);
        window.dragging = forms::True;
        window.sharedCounter = 0;
    }
}

} // namespace

void MainWindow::StepEngineAnimation(int index) {
    switch (index) {
    case 1:
        stepSweep(*this);
        break;
    case 2:
        stepPointFlash(*this);
        break;
    case 3:
        stepLineFlash(*this);
        break;
    default:
        break;
    }
}

} // namespace phasediagram
