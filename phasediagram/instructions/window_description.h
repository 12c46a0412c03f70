// The stored description of the instructions window 说明.
#pragma once

#include "forms/window_description.h"

#include <QImage>
#include <string>

namespace phasediagram::instructions {

// The instructions, one line of text per line, each ended by CR LF.
const std::string& instructionsText();

forms::WindowDescription windowDescription(const QImage& icon);

} // namespace phasediagram::instructions
