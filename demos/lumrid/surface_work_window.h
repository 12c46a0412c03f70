// The surface-work demonstration: a liquid film contracts, pulling its wire to the left and lifting
// a weight pan, and is stretched back as weights put on the pan sink. A work diagram of the
// tension ratio against the film area hatches the work of each leg.
#pragma once

#include "demos/roundtrip/round_trip_form.h"

namespace lumrid {

enum Variant { irreversible = 0, reversible = 1 };

class SurfaceWorkWindow : public roundtrip::RoundTripForm {
  public:
    explicit SurfaceWorkWindow(forms::Services& services);

    // y of the current work area's top edge on the work diagram.
    forms::Single workLevel = 0;

  protected:
    void forwardClickStep(int variant) override;
    void returnClickStep(int variant) override;
    void forwardTick(int variant) override;
    void returnTick(int variant) override;
    void resetVariant(int variant) override;

  private:
    // Moves the wire (with the film cover's and the thread's left ends) and the pan by one
    // step: -1 as the film contracts, +1 as it is stretched.
    void moveApparatus(forms::Single step);
};

} // namespace lumrid
