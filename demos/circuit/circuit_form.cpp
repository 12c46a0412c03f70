#include "demos/circuit/circuit_form.h"

#include "forms/large_image.h"
#include "forms/numeric.h"
#include "forms/units.h"

#include <QPainter>

namespace circuit {

namespace {

constexpr int switchHotArea = 4;
constexpr int sliderHotArea = 5;

// The window picture: the apparatus drawn by the program, with the plot area white on it.
QImage windowPicture(const forms::Form& form, void (*drawApparatus)(QPainter&),
                     const forms::Control& area) {
    QImage picture = forms::makeLargeImage(
        QSize(forms::pixelOf(form.scaleWidth()), forms::pixelOf(form.scaleHeight())),
        QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.save();
    drawApparatus(painter);
    painter.restore();
    painter.fillRect(forms::pixelOf(area.left), forms::pixelOf(area.top),
                     forms::pixelOf(area.width), forms::pixelOf(area.height), Qt::white);
    return picture;
}

} // namespace

CircuitForm::CircuitForm(forms::Services& services, const forms::WindowDescription& description,
                         Rheostat rheostat, void (*drawApparatus)(QPainter&),
                         std::shared_ptr<CircuitState> state)
    : DragForm(services, description, state ? state : std::make_shared<CircuitState>(),
               {switchHotArea, sliderHotArea}, "Picture1"),
      rheostat_(rheostat), state_(std::static_pointer_cast<CircuitState>(sharedState())) {
    // Points go onto the persistent image, in front of the plot area's white, so that nothing
    // but opening the switch wipes the curve.
    surface().autoRedraw = true;
    picture_ = windowPicture(*this, drawApparatus, control("Shape2", 6));
    surface().setPicture(picture_);
}

void CircuitForm::takeStartValues() {
    // A slider at rest starts from rest; otherwise the drag goes on from where the last
    // release left the start value (0 before any release).
    if (sliderX() == rheostat_.rest) state_->sliderStartX = rheostat_.rest;
}

void CircuitForm::storeStartValues(int) {
    state_->sliderStartX = sliderX();
}

void CircuitForm::followDrag(int index, const forms::MouseEvent& event) {
    sliderOffset = forms::cint(sliderX() - rheostat_.rest);
    const Single quotient = (event.x - state_->downX) / 15.0f;
    dragDelta = rheostat_.integerSteps ? forms::cint(quotient) : quotient;
    if (index == switchHotArea)
        throwSwitch(event.y > state_->downY);
    else if (index == sliderHotArea)
        dragSlider();
}

void CircuitForm::throwSwitch(bool close) {
    forms::Control& blade = control("Line1", 16);
    if (close) {
        blade.x2 = switchClosedX;
        blade.y2 = switchClosedY;
        moveSlider(rheostat_.rest);
        closingSteps();
    } else {
        blade.x2 = switchOpenX;
        blade.y2 = switchOpenY;
        clearPlot();
        openingSteps();
    }
}

void CircuitForm::dragSlider() {
    Single x = dragDelta + state_->sliderStartX;
    if (rheostat_.integerSteps) x = forms::cint(x);
    if (x <= rheostat_.low) x = rheostat_.low;
    if (x >= rheostat_.high) x = rheostat_.high;
    newSliderX = x;
    moveSlider(x);
    if (switchClosed()) sliderSteps(sliderOffset, x);
}

void CircuitForm::moveSlider(Single x) {
    forms::Control& slider = control("Line1", 13);
    slider.x1 = slider.x2 = x;
    control("Line1", 20).x1 = x;
}

void CircuitForm::writeReadout(int index, double value) {
    control("Label1", index).caption = forms::numberText(value);
}

void CircuitForm::plotPoint(double x, double y, forms::Colour colour) {
    surface().pset(forms::toSingle(x), forms::toSingle(y), colour);
}

void CircuitForm::clearPlot() {
    surface().setPicture(picture_);
}

} // namespace circuit
