// tirvane: two prepared animations of two conjugate liquid layers evaporating reversibly at
// constant pressure, the vapour's composition lying between the layers' (panel 0) or beside them
// (panel 1). Each panel starts and stops on its own button.
#pragma once

#include "forms/form.h"

namespace tirvane {

class ConjugateEvaporationWindow : public forms::Form {
  public:
    explicit ConjugateEvaporationWindow(forms::Services& services);

    // Load: both panels stand still.
    void StopAllAnimations();
    // Click of Command1(index): starts a stopped panel, stops a playing one.
    void TogglePanelAnimation(int index);
    // The panel's animation has played through: back to a stopped panel.
    void ResetPanel(int index);

  private:
    forms::AnimatedPicture* panel(int index);
};

} // namespace tirvane
