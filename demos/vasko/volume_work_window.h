// vasko: the volume work of a gas expanding and being compressed at constant temperature, in
// one, two or three steps or reversibly, with the work hatched on a p-V diagram.
#pragma once

#include "demos/roundtrip/round_trip_form.h"

namespace vasko {

using forms::Single;

class VolumeWorkWindow : public roundtrip::RoundTripForm {
  public:
    explicit VolumeWorkWindow(forms::Services& services);

    // The isotherm of the work diagram: the circle of radius 400 px about (530, -22).
    static double IsothermY(double x);

    // The point of the isotherm being drawn.
    Single curveX = 0;
    Single curveY = 0;

  protected:
    void forwardClickStep(int variant) override;
    void returnClickStep(int variant) override;
    void forwardTick(int variant) override;
    void returnTick(int variant) override;
    void resetVariant(int variant) override;

  private:
    void clickStep(roundtrip::Leg leg, int variant);
    // The step variants' work area, or the pause at a stage bound.
    void stageStep(roundtrip::Leg leg, int variant);
    void stagePause(roundtrip::Leg leg, int label);
    // The reversible variant: work hatched under the isotherm, the sand heap and the column.
    void reversibleStep(roundtrip::Leg leg);
    void moveApparatus(Single step);
};

} // namespace vasko
