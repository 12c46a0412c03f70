#include "demos/polarization/polarization_window.h"

#include "demos/polarization/pictures.h"
#include "demos/polarization/window_description.h"
#include "forms/colour.h"

#include <cmath>

namespace polarization {

namespace {

constexpr circuit::Rheostat polarizationRheostat{
    .rest = 156, .low = 58, .high = 230, .integerSteps = false};

// The x values of the reference drawing at one electrode.
struct ReferencePlace {
    Single wireX;      // Line2(1).X1
    Single lowerWireX; // Line2(3).X1
    Single bodyX;      // Line2(4) and Line2(5)
    Single tipX2;      // Line2(6).X2
    Single capillaryX; // Line2(7)
};

constexpr ReferencePlace places[] = {
    {atPositive, 184, 184, 189, 192}, // positive electrode
    {atNegative, 96, 96, 90, 88},     // negative electrode
};

// The point's distance from a circle's centre row: Sqr(Abs(r^2 - d^2)). The absolute value lets
// a curve turn back past the end of its arc.
double arc(double radius, double d) {
    return std::sqrt(std::abs(radius * radius - d * d));
}

} // namespace

PolarizationWindow::PolarizationWindow(forms::Services& services)
    : CircuitForm(services, windowDescription(), polarizationRheostat, drawApparatus) {
    for (int index : {positiveElectrode, negativeElectrode})
        control("Command1", index).onClick = [this, index] { PlaceReferenceElectrode(index); };
}

void PolarizationWindow::PlaceReferenceElectrode(int index) {
    if (!switchClosed()) return;
    for (int i = 1; i <= 7; ++i)
        control("Line2", i).visible = true;
    for (int label : {1, 3, 23})
        control("Label1", label).visible = true;
    writeReadout(0, 0);
    moveReference(index);
    writeReadout(1, index == positiveElectrode ? 0.6 : -0.5);
    moveSlider(polarizationRheostat.rest);
    writeReadout(0, 0);
}

void PolarizationWindow::moveReference(int index) {
    const ReferencePlace& place = places[index];
    control("Line2", 1).x1 = place.wireX;
    control("Line2", 3).x1 = place.lowerWireX;
    for (int i : {4, 5}) {
        forms::Control& line = control("Line2", i);
        line.x1 = line.x2 = place.bodyX;
    }
    control("Line2", 6).x1 = place.bodyX;
    control("Line2", 6).x2 = place.tipX2;
    forms::Control& capillary = control("Line2", 7);
    capillary.x1 = capillary.x2 = place.capillaryX;
}

void PolarizationWindow::closingSteps() {
    writeReadout(0, 0);
}

void PolarizationWindow::openingSteps() {
    control("Label1", 0).caption.clear();
    control("Label1", 1).caption.clear();
}

void PolarizationWindow::sliderSteps(Integer o, Single x1) {
    writeReadout(0, 0.9 * o);
    if (!referenceShown()) return;
    // The sign of o, from before the move, picks the branch; u comes from the new slider x.
    const double shift = static_cast<double>(x1) - 156;
    if (referenceX() == atNegative) {
        writeReadout(1, -0.5 - 0.006 * o);
        if (o > 0) {
            const Integer u = forms::cint(-shift / 1.3);
            plotPoint(u + 400, 218 - arc(153, u + 150), forms::colours::blue);
        } else if (o < 0) {
            const Integer u = forms::cint(-shift / 2.8);
            plotPoint(u + 400, arc(165, u - 165) + 168, forms::colours::red);
        }
    } else if (referenceX() == atPositive) {
        writeReadout(1, 0.6 + 0.004 * o);
        if (o > 0) {
            const Integer u = forms::cint(shift / 1.1);
            plotPoint(u + 496, 232 - arc(153, u - 146), forms::colours::red);
        } else if (o < 0) {
            const Integer u = forms::cint(shift / 2.5);
            plotPoint(u + 496, arc(152, u - 156) + 149, forms::colours::blue);
        }
    }
}

} // namespace polarization
