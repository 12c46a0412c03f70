#include "demos/electrolysis/electrolysis_window.h"

#include "demos/electrolysis/pictures.h"
#include "demos/electrolysis/window_description.h"
#include "forms/colour.h"

#include <cmath>

namespace electrolysis {

namespace {

constexpr circuit::Rheostat hydrochloricRheostat{
    .rest = 58, .low = 58, .high = 262, .integerSteps = true};
constexpr circuit::Rheostat copperZincRheostat{
    .rest = 156, .low = 58, .high = 254, .integerSteps = false};

// The bubbles blink once the slider stands more than this far from rest; below it they show in
// a steady count.
constexpr Integer blinkOffset = 140;

// Replaces the window by a freshly built other window of the program.
template <typename Other>
void replaceWindow(circuit::CircuitForm& current, const std::shared_ptr<ProgramState>& program) {
    forms::WindowService* windows = current.services().windows;
    if (!windows) return;
    windows->show(std::make_shared<Other>(current.services(), program), current);
    current.unload();
}

// The current of the hydrochloric-acid cell and the y of the plot's white and blue points for
// a slider offset o: linear up to the decomposition voltage, then steeper in three stages.
struct CurvePoint {
    double current, whiteY, blueY;
};

CurvePoint hydrochloricCurve(Integer o) {
    if (o <= 129) return {0.04 * o, 279 - 0.04 * o, 279 - 0.04 * o};
    if (o <= 144) return {0.8 * (o - 130) + 5.2, 273.8 - 0.8 * (o - 130), 273.8 - 0.8 * (o - 130)};
    if (o <= 194) return {2.0 * (o - 145) + 17.2, 260.8 - 2.0 * (o - 145), 261.6 - 2.0 * (o - 145)};
    return {(o - 195) + 117.2, 160.8 - (o - 195), 161.6 - (o - 195)};
}

} // namespace

HydrochloricAcidWindow::HydrochloricAcidWindow(forms::Services& services,
                                               std::shared_ptr<ProgramState> program)
    : CircuitForm(services, hydrochloricAcidDescription(), hydrochloricRheostat,
                  drawHydrochloricAcidApparatus, program->hydrochloricAcid),
      program_(std::move(program)) {
    control("Command1").onClick = [this] { ShowOtherSystem(); };
    timer("Timer1").onTimer = [this] { BlinkBubbles(); };
    for (int i = 0; i < bubbleCount; ++i)
        bubbles_[i] = &control("Shape3", i);
}

void HydrochloricAcidWindow::ShowOtherSystem() {
    replaceWindow<CopperZincWindow>(*this, program_);
}

void HydrochloricAcidWindow::BlinkBubbles() {
    for (forms::Control* bubble : bubbles_)
        bubble->visible = !bubble->visible;
}

void HydrochloricAcidWindow::openingSteps() {
    writeReadout(0, 0);
    writeReadout(1, 0);
    timer("Timer1").setEnabled(false);
    for (forms::Control* bubble : bubbles_)
        bubble->visible = false;
}

void HydrochloricAcidWindow::showSteadyBubbles(Integer o) {
    const Integer last = forms::cint(o / 12.0);
    for (int i = 0; i < bubbleCount; ++i)
        bubbles_[i]->visible = i <= last;
}

void HydrochloricAcidWindow::sliderSteps(Integer o, Single) {
    writeReadout(1, 0.01 * o);
    if (o < blinkOffset) showSteadyBubbles(o);
    timer("Timer1").setEnabled(o > blinkOffset);
    const CurvePoint point = hydrochloricCurve(o);
    writeReadout(0, point.current);
    // The white point stands where a move from one pixel further right drew its blue point, so
    // moving back to the left wipes the curve point by point.
    plotPoint(o + 299, point.whiteY, forms::colours::white);
    plotPoint(o + 298, point.blueY, forms::colours::blue);
}

CopperZincWindow::CopperZincWindow(forms::Services& services, std::shared_ptr<ProgramState> program)
    : CircuitForm(services, copperZincDescription(), copperZincRheostat, drawCopperZincApparatus,
                  program->copperZinc),
      program_(std::move(program)) {
    control("Command1").onClick = [this] { ShowOtherSystem(); };
}

void CopperZincWindow::ShowOtherSystem() {
    replaceWindow<HydrochloricAcidWindow>(*this, program_);
}

void CopperZincWindow::closingSteps() {
    writeReadout(0, 0);
    writeReadout(1, 0.999);
}

void CopperZincWindow::openingSteps() {
    control("Label1", 0).caption.clear();
    control("Label1", 1).caption.clear();
}

void CopperZincWindow::sliderSteps(Integer o, Single) {
    writeReadout(1, 0.01 * o + 0.999);
    writeReadout(0, 0.9 * o);
    // Four arcs of radius 270: discharge (red) below the reversible EMF, charging (blue) above.
    const double x = o + 386;
    const auto arc = [](double d) { return std::sqrt(270.0 * 270.0 - d * d); };
    if (o <= -48)
        plotPoint(x, arc(o + 179) + 20, forms::colours::red);
    else if (o < 0)
        plotPoint(x, arc(o + 234) + 60, forms::colours::red);
    else if (o >= 1 && o <= 62)
        plotPoint(x, 330 - arc(o - 234), forms::colours::blue);
    else if (o >= 63)
        plotPoint(x, 365 - arc(o - 179), forms::colours::blue);
}

} // namespace electrolysis
