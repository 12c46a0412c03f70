// The window description of 电动势: the compensation circuit with its three-position switch,
// galvanometer, the resistors R and R_x and the result formulas.
#pragma once

#include "forms/window_description.h"

namespace emf {

const forms::WindowDescription& windowDescription();

} // namespace emf
