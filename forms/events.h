// Mouse events as handlers receive them.
#pragma once

#include <functional>

namespace forms {

enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Press and release carry the one button that changed; a move carries the held buttons as bits.
// X and Y are in the receiver's own scale: window pixels for a window, twips relative to the
// control for a control.
struct MouseEvent {
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
};

using MouseHandler = std::function<void(const MouseEvent&)>;
using Handler = std::function<void()>;

} // namespace forms
