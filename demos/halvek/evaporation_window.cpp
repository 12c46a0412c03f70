#include "demos/halvek/evaporation_window.h"

#include "demos/halvek/window_description.h"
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

// Vapour between the two liquids (Option1(0)): both layers shrink together.
constexpr Step middleSteps[] = {{Part::Piston, -1.4},      {Part::SpaceHeight, -1.4},
                                {Part::UpperHeight, -0.1}, {Part::UpperTop, 0.2},
                                {Part::LowerHeight, -0.1}, {Part::LowerTop, 0.1}};
// Vapour beside both liquids (Option1(1)): the upper layer is used up while the lower one grows.
constexpr Step sideSteps[] = {{Part::Piston, -1},        {Part::SpaceHeight, -1},
                              {Part::LowerHeight, 0.03}, {Part::LowerTop, -0.03},
                              {Part::UpperHeight, -0.1}, {Part::UpperTop, 0.04}};

constexpr double upperHeightEvaporated = 1;
constexpr double upperHeightCondensed = 16;
// Half a height step: the accumulated single-precision height never meets a bound exactly.
constexpr double boundTolerance = 0.05;

// A position kept in single precision and moved by a double-precision step.
void move(float& value, double step) {
    value = forms::toSingle(value + step);
}

} // namespace

EvaporationWindow::EvaporationWindow(forms::Services& services)
    : RoundTripForm(services, windowDescription(),
                    {.forwardCaption = evaporateCaption,
                     .returnCaption = condenseCaption,
                     .variants = {0, 1},
                     .workDiagram = false}) {}

void EvaporationWindow::returnClickStep(int) {
    control("Shape1", 3).visible = true;
}

void EvaporationWindow::applySteps(int variant, int direction) {
    const std::span<const Step> steps =
        variant == 0 ? std::span<const Step>(middleSteps) : sideSteps;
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

bool EvaporationWindow::upperLayerHeightIs(double bound) {
    return std::abs(control("Shape1", 3).height - bound) <= boundTolerance;
}

void EvaporationWindow::forwardTick(int variant) {
    applySteps(variant, +1);
    if (upperLayerHeightIs(upperHeightEvaporated)) {
        control("Shape1", 3).visible = false;
        endForwardLeg();
    }
}

void EvaporationWindow::returnTick(int variant) {
    applySteps(variant, -1);
    if (upperLayerHeightIs(upperHeightCondensed)) endReturnLeg();
}

} // namespace halvek
