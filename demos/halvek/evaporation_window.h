// The conjugate-solution evaporation demonstration: on the forward leg the piston rises as the two
// liquid layers evaporate, on the return leg everything condenses back, in 150 timer ticks each.
#pragma once

#include "demos/roundtrip/round_trip_form.h"

namespace halvek {

class EvaporationWindow : public roundtrip::RoundTripForm {
  public:
    explicit EvaporationWindow(forms::Services& services);

    // Ticks per leg: the upper layer loses 0.1 px of height per tick from 16 px down to 1 px.
    static constexpr int ticksPerLeg = 150;

  protected:
    void returnClickStep(int variant) override;
    void forwardTick(int variant) override;
    void returnTick(int variant) override;

  private:
    // Moves every part by one step of the variant; direction +1 forward, -1 back.
    void applySteps(int variant, int direction);
    bool upperLayerHeightIs(double bound);
};

} // namespace halvek
