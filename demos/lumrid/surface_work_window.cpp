#include "demos/lumrid/surface_work_window.h"

#include "demos/lumrid/pictures.h"
#include "demos/lumrid/window_description.h"
#include "forms/units.h"

namespace lumrid {

using forms::Control;
using forms::Single;
using roundtrip::panBottom;
using roundtrip::panLimit;
using roundtrip::panTop;

namespace {

// The film's tension against the weights on the pan: half of it while contracting and one and a
// half times it while stretched (irreversible), the film's own tension both ways (reversible).
struct WorkLevels {
    Single contraction, expansion;
};
constexpr WorkLevels workLevels[] = {{336, 224}, {280, 280}};

// Milliseconds per tick of a leg.
constexpr int irreversibleInterval = 50;
constexpr int reversibleInterval = 100;

// While contracting, whatever lies on the pan rises with it up to this Left, the grain at x 539
// included.
constexpr Single contractionLimit = 540;
// Grains move by their own shifts: one off the pan, two from the shelf onto it.
constexpr Single grainOffShift = 15;
constexpr Single grainOnShift = 80;

struct Place {
    int index;
    Single left;
};
constexpr Place blackStart[] = {{0, 462}, {1, 488}, {2, 539}};
constexpr Place redStart[] = {{0, 622}, {1, 644}, {2, 604}, {3, 662}};
constexpr Single redTop = 175;
constexpr Place redGrainStart[] = {{4, 592}, {5, 596}};
constexpr Single redGrainTop = 189;

// The film's area coordinate, the pan height's twin: 384 with the film stretched (A₂), 192
// contracted (A₁).
constexpr Single stretchedArea = 384;
constexpr Single contractedArea = 192;

} // namespace

SurfaceWorkWindow::SurfaceWorkWindow(forms::Services& services)
    : RoundTripForm(services, windowDescription(),
                    {.forwardCaption = contractCaption,
                     .returnCaption = expandCaption,
                     .variants = {irreversible, reversible},
                     .startStateX = stretchedArea,
                     .stateStep = -1}) {
    control("Picture1", 0).picture = filmPicture();
    control("Picture1", 1).picture = wirePicture();
    control("Picture1", 5).picture = threadPicture();
    control("Picture1", 6).picture = tensionRatioPicture();
    control("Picture1", 7).picture = filmTensionPicture();
    drawWhenShown(2, irreversibleResultPicture);
    drawWhenShown(3, reversibleResultPicture);
}

void SurfaceWorkWindow::forwardClickStep(int variant) {
    if (variant == irreversible) {
        timer("Timer1", 0).setInterval(irreversibleInterval);
        takeOff(control("Shape3", 0));
        takeOff(control("Shape3", 1));
    } else {
        takeOff(control("Shape3", 2), grainOffShift);
        timer("Timer1", 0).setInterval(reversibleInterval);
    }
}

void SurfaceWorkWindow::returnClickStep(int variant) {
    if (variant == irreversible) {
        timer("Timer1", 0).setInterval(irreversibleInterval);
        timer("Timer1", 1).setInterval(irreversibleInterval);
        for (int index = 0; index <= 3; ++index)
            putOn(control("Shape4", index));
    } else {
        timer("Timer1", 1).setInterval(reversibleInterval);
        putOn(control("Shape4", 4), grainOnShift);
        putOn(control("Shape4", 5), grainOnShift);
    }
}

void SurfaceWorkWindow::moveApparatus(Single step) {
    control("Picture1", 1).left += step;
    for (int index : {4, 5}) {
        Control& box = control("Picture1", index);
        box.left += step;
        box.width -= step;
    }
    movePan(step);
}

void SurfaceWorkWindow::forwardTick(int variant) {
    moveApparatus(-1);
    for (int index = 0; index <= 4; ++index)
        rideWithPan(control("Shape3", index), -1, contractionLimit);
    workLevel = workLevels[variant].contraction;
    hatchWorkArea(stretchedArea, stateX, workLevel);
    if (panHeight() <= panTop) endForwardLeg();
}

void SurfaceWorkWindow::returnTick(int variant) {
    moveApparatus(+1);
    // The red weights move as one group, led by Shape4(0); so do the black weights 0 and 1.
    if (control("Shape4", 0).left < panLimit)
        for (int index = 0; index <= 3; ++index)
            control("Shape4", index).top += 1;
    for (int index : {4, 5})
        rideWithPan(control("Shape4", index), 1);
    if (control("Shape3", 0).left < panLimit)
        for (int index : {0, 1})
            control("Shape3", index).top += 1;
    for (int index : {3, 4})
        control("Shape3", index).top += 1; // they never leave the pan
    rideWithPan(control("Shape3", 2), 1, contractionLimit);
    workLevel = workLevels[variant].expansion;
    hatchWorkArea(stateX, contractedArea, workLevel);
    if (panHeight() >= panBottom) {
        endReturnLeg();
        showPicture(variant == irreversible ? 2 : 3);
    }
}

void SurfaceWorkWindow::resetVariant(int) {
    control("Picture1", 2).visible = false;
    control("Picture1", 3).visible = false;
    for (const Place& p : blackStart)
        control("Shape3", p.index).left = p.left;
    for (const Place& p : redStart) {
        control("Shape4", p.index).left = p.left;
        control("Shape4", p.index).top = redTop;
    }
    for (const Place& p : redGrainStart) {
        control("Shape4", p.index).left = p.left;
        control("Shape4", p.index).top = redGrainTop;
    }
}

} // namespace lumrid
