// The picture stored with brelta's window: the overview of the diagram, drawn by the project's
// GIF generator at build time and built into the program. The nine part files lie beside it.
#pragma once

#include <string>

namespace brelta {

// The overview animation shown until the first click.
std::string overviewAnimation();

} // namespace brelta
