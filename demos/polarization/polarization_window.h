// 极化: how each electrode's potential moves away from its equilibrium value while current
// flows, in an electrolysis cell and in a galvanic cell. With the switch closed, a button places
// a calomel reference electrode, wired to a potentiometer, at the negative or the positive
// electrode; each slider move then shows the current and that electrode's potential and plots one
// point of its polarization curve.
#pragma once

#include "demos/circuit/circuit_form.h"

namespace polarization {

using circuit::Integer;
using circuit::Single;

// Where the reference electrode stands: the x of Line2(1)'s free end tells.
inline constexpr Single atPositive = 202;
inline constexpr Single atNegative = 76;

class PolarizationWindow : public circuit::CircuitForm {
  public:
    explicit PolarizationWindow(forms::Services& services);

    // --- handlers ---
    void PlaceReferenceElectrode(int index);

    bool referenceShown() { return control("Line2", 1).visible; }
    Single referenceX() { return control("Line2", 1).x1; }

  protected:
    void closingSteps() override;
    void openingSteps() override;
    void sliderSteps(Integer o, Single x1) override;

  private:
    void moveReference(int index);
};

} // namespace polarization
