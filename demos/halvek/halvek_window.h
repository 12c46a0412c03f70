// The conjugate-solution evaporation demonstration: on the forward leg the piston rises as the two
// liquid layers evaporate, on the return leg everything condenses back, in 150 timer ticks each.
#pragma once

#include "forms/form.h"

namespace halvek {

class HalvekWindow : public forms::Form {
  public:
    explicit HalvekWindow(forms::Services& services);

    // Leg ticks per leg: the upper layer loses 0.1 px of height per tick from 16 px down to 1 px.
    static constexpr int ticksPerLeg = 150;

  private:
    void StartLeg();
    void LegTick(int index);
    // Moves every part by one step of the selected variant; direction +1 forward, -1 back.
    void applySteps(int direction);
    bool upperLayerHeightIs(double bound);
};

} // namespace halvek
