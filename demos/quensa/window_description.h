// The window description of quensa's Form1: an electrolysis vessel with two inert electrodes and
// two rows of 18 ions, the circuit with its switch, battery and coulometer, and the two speed
// options.
#pragma once

#include "forms/window_description.h"

namespace quensa {

inline constexpr int ionsPerRow = 18;
// Start Left of ion i of either row, in twips.
constexpr int ionStartTwips(int i) {
    return i < ionsPerRow - 1 ? 1050 + 232 * i : 5010;
}

const forms::WindowDescription& windowDescription();

} // namespace quensa
