// The window description of 极化: the circuit with the electrolysis vessel, the reference
// electrode that two buttons place, and the polarization chart.
#pragma once

#include "forms/window_description.h"

namespace polarization {

const forms::WindowDescription& windowDescription();

// Command1 indices of the two buttons that place the reference electrode.
inline constexpr int positiveElectrode = 0;
inline constexpr int negativeElectrode = 1;

} // namespace polarization
