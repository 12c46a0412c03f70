#include "demos/emf/emf_window.h"

#include "demos/emf/pictures.h"
#include "demos/emf/window_description.h"

namespace emf {

namespace {

constexpr int leverArea = 0, testResistorArea = 1, rheostatArea = 2;

// Free end of the lever and the needle x it sets, per position.
struct LeverPlace {
    Single x, y, needleX;
};
constexpr LeverPlace testCellPlace{156, 34, 156};
constexpr LeverPlace neutralPlace{176, 32, 176};
constexpr LeverPlace standardCellPlace{198, 34, 196};

// Rest widths of R_x (Shape1(6)) and R (Shape1(4)); both stop at 16 and 105 pixels.
constexpr Single restWidthRx = 49, restWidthR = 80;
constexpr Single narrowest = 16, widest = 105;
// The needle shows only on the scale, between these x values.
constexpr Single scaleLeft = 136, scaleRight = 209;

Single clampWidth(Single width) {
    if (width <= narrowest) return narrowest;
    if (width >= widest) return widest;
    return width;
}

} // namespace

EmfWindow::EmfWindow(forms::Services& services)
    : DragForm(services, windowDescription(), std::make_shared<circuit::DragState>(),
               {leverArea, testResistorArea, rheostatArea}, "Picture2") {
    control("Picture1", 0).picture = workingCurrentPicture();
    control("Picture1", 1).picture = testCellPicture();
    control("Picture1", 2).picture = standardResistancePicture();
}

Lever EmfWindow::lever() {
    const Single x = control("Line1", 0).x2;
    if (x == testCellPlace.x) return Lever::TestCell;
    if (x == standardCellPlace.x) return Lever::StandardCell;
    return Lever::Neutral;
}

void EmfWindow::takeStartValues() {
    // Values at rest are taken; the others keep what the last release stored.
    if (needleX() == testCellPlace.needleX) needleStartRx = testCellPlace.needleX;
    if (needleX() == standardCellPlace.needleX) needleStartR = standardCellPlace.needleX;
    if (control("Shape1", 6).width == restWidthRx) widthStartRx = restWidthRx;
    if (control("Shape1", 4).width == restWidthR) widthStartR = restWidthR;
}

void EmfWindow::storeStartValues(int index) {
    if (index == testResistorArea) {
        widthStartRx = control("Shape1", 6).width;
        needleStartRx = needleX();
    } else if (index == rheostatArea) {
        widthStartR = control("Shape1", 4).width;
        needleStartR = needleX();
    }
}

void EmfWindow::followDrag(int index, const forms::MouseEvent& event) {
    dragDelta = forms::cint((event.x - dragState().downX) / 15.0f);
    // Judged from where the needle stood before this move.
    control("Line1", 16).visible = needleX() > scaleLeft && needleX() < scaleRight;
    if (index == leverArea)
        throwLever(event);
    else if (index == testResistorArea)
        dragTestResistor();
    else if (index == rheostatArea)
        dragRheostat();
}

void EmfWindow::throwLever(const forms::MouseEvent& event) {
    const Single downX = dragState().downX;
    LeverPlace place = neutralPlace;
    if (event.x > downX + 15) {
        place = standardCellPlace;
        control("Shape1", 4).width = restWidthR;
    } else if (event.x < downX - 15) {
        place = testCellPlace;
        control("Shape1", 6).width = restWidthRx;
    }
    forms::Control& lever = control("Line1", 0);
    lever.x2 = place.x;
    lever.y2 = place.y;
    moveNeedle(place.needleX);
    if (event.x > downX) {
        control("Picture1", 0).visible = false;
        control("Picture1", 1).visible = false;
    }
}

void EmfWindow::dragTestResistor() {
    newWidthRx = clampWidth(dragDelta + widthStartRx);
    control("Shape1", 6).width = newWidthRx;
    if (lever() == Lever::TestCell) moveNeedle(needleStartRx - 2 * dragDelta);
    control("Picture1", 1).visible = needleX() == balancedNeedleX && lever() == Lever::TestCell &&
                                     control("Picture1", 0).visible;
}

void EmfWindow::dragRheostat() {
    newWidthR = clampWidth(dragDelta + widthStartR);
    control("Shape1", 4).width = newWidthR;
    if (lever() != Lever::Neutral) moveNeedle(needleStartR + 2 * dragDelta);
    if (needleX() == balancedNeedleX && lever() == Lever::StandardCell) {
        control("Picture1", 0).visible = true;
    } else {
        control("Picture1", 0).visible = false;
        control("Picture1", 1).visible = false;
    }
}

void EmfWindow::moveNeedle(Single x) {
    forms::Control& needle = control("Line1", 16);
    needle.x1 = needle.x2 = x;
}

} // namespace emf
