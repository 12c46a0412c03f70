#include "demos/halvek/halvek_window.h"

#include "demos/halvek/halvek_scene.h"
#include "forms/numeric.h"

#include <cmath>
#include <span>

namespace halvek {

using forms::Control;

namespace {

enum class Part { Piston, SpaceHeight, UpperHeight, UpperTop, LowerHeight, LowerTop };

struct Step {
    Part part;
    double forward; // pixels per forward tick; the return leg applies the opposite
};

// Vapour between the two liquids: both layers shrink together.
constexpr Step middleSteps[] = {{Part::Piston, -1.4},      {Part::SpaceHeight, -1.4},
                                {Part::UpperHeight, -0.1}, {Part::UpperTop, 0.2},
                                {Part::LowerHeight, -0.1}, {Part::LowerTop, 0.1}};
// Vapour beside both liquids: the upper layer is used up while the lower one grows.
constexpr Step sideSteps[] = {{Part::Piston, -1},        {Part::SpaceHeight, -1},
                              {Part::LowerHeight, 0.03}, {Part::LowerTop, -0.03},
                              {Part::UpperHeight, -0.1}, {Part::UpperTop, 0.04}};

constexpr double upperHeightAtEvaporated = 1;
constexpr double upperHeightAtCondensed = 16;
// Half a height step: the accumulated single-precision height never meets a bound exactly.
constexpr double boundTolerance = 0.05;

// A position kept in single precision and moved by a double-precision step.
void move(float& value, double step) {
    value = forms::toSingle(value + step);
}

} // namespace

HalvekWindow::HalvekWindow(forms::Services& services)
    : Form(services, formSpec(), controlSpecs(), timerSpecs()) {
    control("Command1").onClick = [this] { StartLeg(); };
    for (int index : {0, 1})
        timer("Timer1", index).onTimer = [this, index] { LegTick(index); };
}

void HalvekWindow::StartLeg() {
    // The variant cannot change until the condensation ends.
    if (control("Option1", 0).value) control("Option1", 1).enabled = false;
    if (control("Option1", 1).value) control("Option1", 0).enabled = false;
    Control& button = control("Command1");
    if (button.caption == evaporateCaption) {
        timer("Timer1", 0).setEnabled(true);
    } else {
        control("Shape1", 3).visible = true;
        timer("Timer1", 1).setEnabled(true);
    }
}

void HalvekWindow::applySteps(int direction) {
    const std::span<const Step> steps =
        control("Option1", 0).value ? std::span<const Step>(middleSteps) : sideSteps;
    Control& piston = control("Line1");
    Control& space = control("Text1", 1);
    Control& upper = control("Shape1", 3);
    Control& lower = control("Shape1", 4);
    for (const Step& s : steps) {
        const double step = direction * s.forward;
        switch (s.part) {
        case Part::Piston:
            move(piston.y1, step);
            move(piston.y2, step);
            break;
        case Part::SpaceHeight:
            move(space.height, step);
            break;
        case Part::UpperHeight:
            move(upper.height, step);
            break;
        case Part::UpperTop:
            move(upper.top, step);
            break;
        case Part::LowerHeight:
            move(lower.height, step);
            break;
        case Part::LowerTop:
            move(lower.top, step);
            break;
        }
    }
}

bool HalvekWindow::upperLayerHeightIs(double bound) {
    return std::abs(control("Shape1", 3).height - bound) <= boundTolerance;
}

void HalvekWindow::LegTick(int index) {
    if (index == 0) {
        applySteps(+1);
        if (upperLayerHeightIs(upperHeightAtEvaporated)) {
            control("Shape1", 3).visible = false;
            control("Command1").caption = condenseCaption;
            timer("Timer1", 0).setEnabled(false);
        }
    } else if (index == 1) {
        applySteps(-1);
        if (upperLayerHeightIs(upperHeightAtCondensed)) {
            control("Command1").caption = evaporateCaption;
            control("Option1", 0).enabled = true;
            control("Option1", 1).enabled = true;
            timer("Timer1", 1).setEnabled(false);
        }
    }
}

} // namespace halvek
