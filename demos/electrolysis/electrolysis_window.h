// 电解: two circuit-and-plot windows that replace each other through the button 另一系统.
// 盐酸电解 electrolyses hydrochloric acid between platinum electrodes: the slider raises the
// applied voltage, the current follows a curve that bends upward past the decomposition voltage,
// and gas bubbles appear in growing number and blink at the highest voltages. 铜锌电池 sets an
// adjustable voltage against a copper-zinc cell, which discharges below its reversible EMF and is
// charged above it.
#pragma once

#include "demos/circuit/circuit_form.h"
#include "demos/electrolysis/window_description.h"

#include <array>
#include <memory>

namespace electrolysis {

using circuit::Integer;
using circuit::Single;

// The drag state of each window. It outlives the windows: a window built again finds the values
// its predecessor left, while its controls start from the design.
struct ProgramState {
    std::shared_ptr<circuit::CircuitState> hydrochloricAcid =
        std::make_shared<circuit::CircuitState>();
    std::shared_ptr<circuit::CircuitState> copperZinc = std::make_shared<circuit::CircuitState>();
};

class HydrochloricAcidWindow : public circuit::CircuitForm {
  public:
    explicit HydrochloricAcidWindow(
        forms::Services& services,
        std::shared_ptr<ProgramState> program = std::make_shared<ProgramState>());

    // --- handlers ---
    void ShowOtherSystem();
    void BlinkBubbles();

  protected:
    void openingSteps() override;
    void sliderSteps(Integer o, Single x1) override;

  private:
    void showSteadyBubbles(Integer o);
    std::shared_ptr<ProgramState> program_;
    // The bubbles, found once: every slider move sets each one.
    std::array<forms::Control*, bubbleCount> bubbles_{};
};

class CopperZincWindow : public circuit::CircuitForm {
  public:
    explicit CopperZincWindow(forms::Services& services, std::shared_ptr<ProgramState> program =
                                                             std::make_shared<ProgramState>());

    // --- handlers ---
    void ShowOtherSystem();

  protected:
    void closingSteps() override;
    void openingSteps() override;
    void sliderSteps(Integer o, Single x1) override;

  private:
    std::shared_ptr<ProgramState> program_;
};

} // namespace electrolysis
