/*
 * Implements the shared round-trip logic. The constructor binds Command1, both Timer1 elements
 * and, for work-diagram patterns, the listed variant options to the handlers. StartLeg reads
 * Command1's caption to choose the leg, enables that leg's timer and calls the program's click
 * hook. Each LegTick moves the state point and calls the program's tick hook until that hook calls
 * endForwardLeg or endReturnLeg. The caption carries the state between these steps: endForwardLeg
 * switches it to the return caption, and ResetScene (or, without a work diagram, endReturnLeg)
 * restores the forward caption.
 */
#include "demos/roundtrip/round_trip_form.h"

#include <QImage>
#include <algorithm>

namespace roundtrip {

using forms::Control;
using forms::Single;

RoundTripForm::RoundTripForm(forms::Services& services, const forms::WindowDescription& description,
                             Pattern pattern)
    : Form(services, description), pattern_(std::move(pattern)) {
    // Only work-diagram programs set stateX on Load; the others keep its default of 0.
    if (pattern_.workDiagram) onLoad = [this] { InitStatePoint(); };
    control("Command1").onClick = [this] { StartLeg(); };
    // Each timer captures its own index, so LegTick can tell which leg ticked.
    for (int index : {0, 1})
        timer("Timer1", index).onTimer = [this, index] { LegTick(index); };
    if (pattern_.workDiagram)
        for (int index : pattern_.variants) {
            Control& option = control("Option1", index);
            option.onClick = [this, index] { ResetScene(index); };
            // Choosing the shown variant again resets it too, but only with the apparatus at
            // its start: in the middle of a run it must not be reset.
            option.onReselect = [this, index] {
                if (apparatusAtStart()) ResetScene(index);
            };
        }
}

// Gates the reselect reset: true only with the pan at panBottom and neither leg's timer running.
bool RoundTripForm::apparatusAtStart() {
    return panHeight() == panBottom && !timer("Timer1", 0).enabled() &&
           !timer("Timer1", 1).enabled();
}

void RoundTripForm::InitStatePoint() {
    stateX = pattern_.startStateX;
}

// A second call for the same index adds another entry; showPicture uses the first one it finds.
void RoundTripForm::drawWhenShown(int pictureIndex, QImage (*draw)()) {
    undrawnPictures_.emplace_back(pictureIndex, draw);
}

// On the first show the draw function runs once and its entry is removed, so later shows keep
// box.picture without redrawing.
void RoundTripForm::showPicture(int pictureIndex) {
    forms::Control& box = control("Picture1", pictureIndex);
    const auto undrawn = std::find_if(undrawnPictures_.begin(), undrawnPictures_.end(),
                                      [&](const auto& u) { return u.first == pictureIndex; });
    if (undrawn != undrawnPictures_.end()) {
        box.picture = undrawn->second();
        undrawnPictures_.erase(undrawn);
    }
    box.visible = true;
}

// The first listed variant whose option is set wins, so the order of pattern_.variants decides.
int RoundTripForm::selectedVariant() {
    for (int index : pattern_.variants)
        if (control("Option1", index).value) return index;
    return -1;
}

void RoundTripForm::startLegParts(Leg leg) {
    // Leg's value doubles as the Picture1 and Timer1 index: Forward 0, Return 1.
    const int index = static_cast<int>(leg);
    if (pattern_.workDiagram) control("Picture1", index).visible = true;
    timer("Timer1", index).setEnabled(true);
    // Command1 is enabled again by endForwardLeg after the forward leg and by ResetScene after the
    // return leg.
    if (pattern_.workDiagram) control("Command1").enabled = false;
}

void RoundTripForm::StartLeg() {
    if (onForwardCaption()) {
        startLegParts(Leg::Forward);
        forwardClickStep(selectedVariant());
    } else {
        startLegParts(Leg::Return);
        returnClickStep(selectedVariant());
    }
    // Freezing after the hook leaves only the selected option enabled for the whole run.
    freezeVariants();
}

void RoundTripForm::LegTick(int index) {
    if (pattern_.workDiagram) {
        // Both comparisons on every tick, whichever timer ticks.
        if (onForwardCaption()) stateX += pattern_.stateStep;
        if (onReturnCaption()) stateX -= pattern_.stateStep;
    }
    // An index other than 0 or 1 has already moved stateX above but draws and ticks nothing.
    if (index != 0 && index != 1) return;
    const Leg leg = static_cast<Leg>(index);
    // The leg's pen and hatch are set before the hook, so any hatchWorkArea call in it uses them.
    if (pattern_.workDiagram) setLegDrawing(leg);
    if (leg == Leg::Forward)
        forwardTick(selectedVariant());
    else
        returnTick(selectedVariant());
}

void RoundTripForm::ResetScene(int index) {
    // The drawing is wiped only with the pan at its bottom; otherwise the hatching stays.
    if (panHeight() == panBottom) clearDrawing();
    Control& command = control("Command1");
    command.enabled = true;
    command.caption = pattern_.forwardCaption;
    resetVariant(index);
}

void RoundTripForm::endForwardLeg() {
    Control& command = control("Command1");
    command.enabled = true;
    command.caption = pattern_.returnCaption;
    timer("Timer1", 0).setEnabled(false);
}

void RoundTripForm::endReturnLeg() {
    for (int index : pattern_.variants)
        control("Option1", index).enabled = true;
    // With a work diagram the return caption stays and Command1 stays disabled, so only ResetScene
    // readies the next run.
    if (!pattern_.workDiagram) control("Command1").caption = pattern_.forwardCaption;
    timer("Timer1", 1).setEnabled(false);
}

void RoundTripForm::freezeVariants() {
    for (int index : pattern_.variants) {
        Control& option = control("Option1", index);
        // The selected option stays enabled, so clicking it again can reach its onReselect
        // handler.
        if (!option.value) option.enabled = false;
    }
}

forms::Colour RoundTripForm::legColour(Leg leg) {
    return leg == Leg::Forward ? forms::colours::red : forms::colours::blue;
}

void RoundTripForm::setLegDrawing(Leg leg) {
    forms::Surface& s = surface();
    s.fillStyle = leg == Leg::Forward ? 4 : 5;
    s.drawStyle = 0;
    s.fillColour = legColour(leg);
    s.foreColour = legColour(leg);
}

void RoundTripForm::hatchWorkArea(Single fromX, Single toX, Single level) {
    forms::Surface& s = surface();
    s.drawStyle = 0;
    s.line(fromX, level, toX, level);
    // drawStyle is left at 5 afterwards; setLegDrawing sets it back to 0 on the next tick.
    s.drawStyle = 5;
    s.box(fromX, level, toX, workFloor);
}

void RoundTripForm::clearDrawing() {
    surface().setPicture(QImage());
}

// Both ends of the pan and the rope's lower end move by dy, so the rope stretches with the pan; a
// negative dy raises it, since panTop is the smaller y.
void RoundTripForm::movePan(Single dy) {
    Control& pan = control("Line1", 2);
    pan.y1 += dy;
    pan.y2 += dy;
    control("Line1", 1).y2 += dy;
}

void RoundTripForm::rideWithPan(Control& weight, Single dy, Single limit) {
    // Example: a weight at Left 400 moves; after takeOff its Left is 558, past 525, so it stays
    // put.
    if (weight.left < limit) weight.top += dy;
}

void RoundTripForm::takeOff(Control& weight, Single shift) {
    weight.left += shift;
}

void RoundTripForm::putOn(Control& weight, Single shift) {
    weight.left -= shift;
}

} // namespace roundtrip
