// A circuit-and-plot window: a knife switch Line1(16) with its hot area Label1(4), a slide-wire
// rheostat whose slider Line1(13) and lead Line1(20) follow drags on Label1(5), two boxed
// readouts Label1(0) and Label1(1), and the white plot area Shape2(6) on which every slider move
// with the switch closed plots one point.
//
// The plot lies on the window's persistent image, so covering the window or repainting it keeps
// the curve; only opening the switch (and a new window) clears it. The white of the plot area is
// part of the window picture, so that the points show in front of it.
//
// How a window uses it: derive, pass its Rheostat and the drawing of its static apparatus (drawn
// on the transparent window picture, where the window's back colour shows), and fill in
// closingSteps, openingSteps (the plot is already cleared) and sliderSteps (readouts and point,
// only with the switch closed).
#pragma once

#include "demos/circuit/drag_form.h"
#include "forms/colour.h"

#include <QImage>
#include <memory>

class QPainter;

namespace circuit {

// Where the slider rests (the zero of sliderOffset), where it stops, and whether the drag
// distance and the slider's new x are rounded to integers (CInt) or kept in single precision.
struct Rheostat {
    Single rest = 0;
    Single low = 0;
    Single high = 0;
    bool integerSteps = false;
};

struct CircuitState : DragState {
    Single sliderStartX = 0; // slider x at the start of a drag
};

// Free end of the knife switch's blade when closed and when opened.
inline constexpr Single switchClosedX = 200, switchClosedY = 32;
inline constexpr Single switchOpenX = 196, switchOpenY = 16;

class CircuitForm : public DragForm {
  public:
    CircuitForm(forms::Services& services, const forms::WindowDescription& description,
                Rheostat rheostat, void (*drawApparatus)(QPainter&),
                std::shared_ptr<CircuitState> state = {});

    // The last drag's values: the distance in pixels (integer in some windows), the slider
    // offset read before the move, and the slider's new x.
    Single dragDelta = 0;
    Integer sliderOffset = 0;
    Single newSliderX = 0;

    const CircuitState& state() const { return *state_; }
    const Rheostat& rheostat() const { return rheostat_; }
    bool switchClosed() { return control("Line1", 16).x2 == switchClosedX; }
    Single sliderX() { return control("Line1", 13).x1; }

  protected:
    virtual void closingSteps() {}
    virtual void openingSteps() {}
    // o: the slider offset before this move; x1: the slider's new x.
    virtual void sliderSteps(Integer o, Single x1) = 0;

    // Puts the slider and its lead at x.
    void moveSlider(Single x);
    // Writes a number to a readout Label1(index) as its decimal text.
    void writeReadout(int index, double value);
    // Plots one point in the window's pen width on the persistent image.
    void plotPoint(double x, double y, forms::Colour colour);
    // Wipes the plotted curve: the window picture (the white plot area) is set again.
    void clearPlot();

  private:
    void takeStartValues() override;
    void followDrag(int index, const forms::MouseEvent& event) override;
    void storeStartValues(int index) override;
    void throwSwitch(bool close);
    void dragSlider();

    Rheostat rheostat_;
    std::shared_ptr<CircuitState> state_;
    QImage picture_;
};

} // namespace circuit
