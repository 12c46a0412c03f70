// Every window of the courseware, for the random-event soak: one row per window.
#pragma once

#include "forms/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace soak {

struct SoakWindow {
    std::string name; // letters, digits and underscores: it names a test case
    std::function<std::shared_ptr<forms::Form>(forms::Services&)> make;
};

const std::vector<SoakWindow>& soakWindows();

} // namespace soak
