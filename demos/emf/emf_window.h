// 电动势: the EMF E_x of a test cell measured against the standard cell E_N = 1.018646 V. The
// user throws the three-position switch to E_N and drags the rheostat R until the galvanometer
// reads zero (I_0 = 10^-5 A through R_N = 101864.6 ohm), then throws it to E_x and drags R_x until
// it reads zero again (E_x = 10^-5 A x R_x). Every part is dragged with the circuit windows' drag
// protocol: the lever Label1(0), R_x Label1(1) and R Label1(2).
#pragma once

#include "demos/circuit/drag_form.h"

namespace emf {

using circuit::Integer;
using circuit::Single;

enum class Lever { TestCell, Neutral, StandardCell };

// Needle x at balance, and the rest values the drags start from.
inline constexpr Single balancedNeedleX = 176;

class EmfWindow : public circuit::DragForm {
  public:
    explicit EmfWindow(forms::Services& services);

    Single dragDelta = 0; // CInt of the drag distance in pixels
    Single needleStartRx = 0;
    Single needleStartR = 0;
    Single widthStartRx = 0;
    Single widthStartR = 0;
    Single newWidthRx = 0;
    Single newWidthR = 0;

    Lever lever();
    Single needleX() { return control("Line1", 16).x1; }

  private:
    void takeStartValues() override;
    void followDrag(int index, const forms::MouseEvent& event) override;
    void storeStartValues(int index) override;

    void throwLever(const forms::MouseEvent& event);
    void dragTestResistor();
    void dragRheostat();
    void moveNeedle(Single x);
};

} // namespace emf
