#include "demos/vasko/volume_work_window.h"

#include "demos/vasko/pictures.h"
#include "demos/vasko/stage_tables.h"
#include "demos/vasko/window_description.h"

#include <cmath>
#include <string>

namespace vasko {

using forms::Control;
using roundtrip::Leg;

VolumeWorkWindow::VolumeWorkWindow(forms::Services& services)
    : RoundTripForm(services, windowDescription(),
                    roundtrip::Pattern{.forwardCaption = expandCaption,
                                       .returnCaption = compressCaption,
                                       .variants = {oneStep, twoStep, threeStep, reversible},
                                       .workDiagram = true,
                                       .startStateX = 192,
                                       .stateStep = 1}) {
    control("Picture1", 0).picture = forwardArrowPicture();
    control("Picture1", 1).picture = returnArrowPicture();
    drawWhenShown(2, oneStepResultPicture);
    drawWhenShown(3, twoStepResultPicture);
    drawWhenShown(4, threeStepResultPicture);
    drawWhenShown(5, reversibleResultPicture);
    control("Picture1", 6).picture = sandHeapPicture();
    control("Picture1", 8).picture = sandColumnPicture();
}

double VolumeWorkWindow::IsothermY(double x) {
    return std::sqrt(std::abs(400.0 * 400.0 - x * x + 1060.0 * x - 530.0 * 530.0)) - 22.0;
}

void VolumeWorkWindow::forwardClickStep(int variant) {
    surface().drawStyle = 0;
    surface().foreColour = legColour(Leg::Forward);
    clickStep(Leg::Forward, variant);
}

void VolumeWorkWindow::returnClickStep(int variant) {
    surface().drawStyle = 0;
    surface().foreColour = legColour(Leg::Return);
    clickStep(Leg::Return, variant);
}

void VolumeWorkWindow::clickStep(Leg leg, int variant) {
    const Single pan = panHeight();
    for (const ClickStep& step : clickSteps) {
        if (step.leg != leg || step.variant != variant || (step.pan >= 0 && step.pan != pan))
            continue;
        surface().line(step.x1, step.y1, step.x2, step.y2);
        for (int index : step.indices) {
            if (index < 0) break;
            Control& weight = control(step.weights, index);
            if (step.takeOff)
                takeOff(weight);
            else
                putOn(weight);
        }
    }
}

void VolumeWorkWindow::moveApparatus(Single step) {
    control("Label1", 1).left += step;
    control("Shape1", 2).width += step;
    control("Shape1", 4).left += step;
    control("Shape1", 5).left += step;
    control("Line1", 0).x2 += step;
    movePan(-step);
}

void VolumeWorkWindow::forwardTick(int variant) {
    for (curveX = stateX - 1; curveX <= stateX; curveX += 1) {
        curveY = static_cast<Single>(IsothermY(curveX));
        surface().pset(curveX, curveY, forms::colours::black);
    }
    moveApparatus(1);
    for (int i = 0; i < 6; ++i)
        rideWithPan(control("Shape3", i), -1);
    if (variant == reversible)
        reversibleStep(Leg::Forward);
    else
        stageStep(Leg::Forward, variant);
    if (panHeight() <= roundtrip::panTop) {
        control("Picture1", 0).visible = false;
        endForwardLeg();
    }
}

void VolumeWorkWindow::returnTick(int variant) {
    moveApparatus(-1);
    for (int i = 0; i < 6; ++i) {
        rideWithPan(control("Shape3", i), 1);
        rideWithPan(control("Shape4", i), 1);
    }
    if (variant == reversible)
        reversibleStep(Leg::Return);
    else
        stageStep(Leg::Return, variant);
    if (panHeight() >= roundtrip::panBottom) {
        endReturnLeg();
        control("Picture1", 1).visible = false;
        showPicture(resultPicture(variant));
    }
}

void VolumeWorkWindow::stageStep(Leg leg, int variant) {
    const Single pan = panHeight();
    for (const Pause& pause : pauses)
        if (pause.leg == leg && pause.variant == variant && pause.pan == pan) {
            stagePause(leg, pause.label);
            return;
        }
    for (const Stage& stage : stages)
        if (stage.leg == leg && stage.variant == variant && stage.panAbove < pan &&
            pan < stage.panBelow) {
            if (leg == Leg::Forward)
                hatchWorkArea(stage.fixedEnd, stateX, stage.level);
            else
                hatchWorkArea(stateX, stage.fixedEnd, stage.level);
            return;
        }
}

void VolumeWorkWindow::stagePause(Leg leg, int label) {
    const int index = static_cast<int>(leg);
    if (label >= 0) control("Label1", label).visible = true;
    control("Command1").enabled = true;
    control("Picture1", index).visible = false;
    timer("Timer1", index).setEnabled(false);
}

void VolumeWorkWindow::reversibleStep(Leg leg) {
    forms::Surface& s = surface();
    const Single from = leg == Leg::Forward ? stateX - 1 : stateX;
    for (curveX = from; curveX <= from + 1; curveX += 1) {
        curveY = static_cast<Single>(IsothermY(curveX));
        s.pset(curveX, curveY);
        s.drawStyle = 5;
        s.box(curveX, curveY, stateX, roundtrip::workFloor);
    }
    Control& cover = control("Picture1", 7);
    cover.height += leg == Leg::Forward ? -1 : 1;
    Control& heap = control("Picture1", 6);
    const Single pan = panHeight();
    heap.height = pan * 13 / 192 - 13;
    heap.top = pan - heap.height;
}

void VolumeWorkWindow::resetVariant(int variant) {
    for (int i = 2; i <= 6; ++i)
        control("Picture1", i).visible = false;
    for (int i = 17; i <= 19; ++i)
        control("Label1", i).visible = false;
    for (int i = 0; i < 6; ++i) {
        control("Shape3", i).left = blackWeightLefts[i];
        control("Shape4", i).left = redWeightLefts[i];
    }
    for (int i = 0; i < 6; ++i) {
        Control& black = control("Shape3", i);
        if (variant == reversible) {
            control("Picture1", 6).visible = true;
            black.visible = false;
        } else {
            black.visible = true;
            black.top = blackWeightTop;
        }
        control("Shape4", i).top = redWeightTop;
    }
}

} // namespace vasko
