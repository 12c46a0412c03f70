// What the diagram engine needs from the window it works in: a drawing surface, the text boxes
// 题(i), the animation timers Timer1(i) and the two fill pictures whose focus runs a dot fill.
#pragma once

#include "forms/surface.h"

#include <string>

namespace phasediagram {

// Indices of the timer array Timer1.
namespace timer_index {
inline constexpr int titleFade = 0;
inline constexpr int tieLineSweep = 1;
inline constexpr int pointFlash = 2;
inline constexpr int lineFlash = 3;
} // namespace timer_index

// Indices of the picture array Picture1: the background, the two pointer images, and the two
// hidden pictures whose GotFocus runs the gradient and the olive dot fill.
namespace picture_index {
inline constexpr int background = 0;
inline constexpr int handPointer = 1;
inline constexpr int eraserPointer = 2;
inline constexpr int gradientFill = 3;
inline constexpr int oliveFill = 4;
} // namespace picture_index

class EngineHost {
  public:
    virtual ~EngineHost() = default;

    virtual forms::Surface& surface() = 0;
    // Sets the caption of the text box 题(box).
    virtual void writeText(int box, const std::string& text) = 0;
    virtual bool timerEnabled(int index) = 0;
    virtual void enableTimer(int index, bool enabled) = 0;
    // Gives the focus to Picture1(index); the window hands its GotFocus back to the engine's
    // FillRegionDots.
    virtual void focusPicture(int index) = 0;
};

} // namespace phasediagram
