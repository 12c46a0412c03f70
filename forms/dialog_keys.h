// Enter and Esc in a window with a default or a cancel button.
#pragma once

#include "forms/control.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

// Enter ("Return" or "Enter") runs the Click of the visible, enabled default button and Esc that
// of the cancel button; false when the keys are neither or the window has no such button.
bool pressDialogButton(const std::vector<std::unique_ptr<Control>>& controls,
                       const std::string& keys);

} // namespace forms
