// Work that the first frame of a program need not wait for waits for it instead. Loading the
// media library and the title music beside the first window's painting slows that painting by
// more than the loading itself takes: both compete for the process's memory map.
#pragma once

#include <functional>

namespace forms::qt {

// A program's first window is about to be made and shown: work asked from now on waits for its
// first frame, or at most a second for a window that never paints. Until then the painter hands
// a large fill to one worker thread at most: starting a thread costs up to a millisecond on some
// machines, and starting one per processor for the first window's pictures delayed its frame by
// more than the fills take.
void holdUntilFirstFrame();
// A window painted a frame.
void framePainted();
// Runs the work now, or once the first frame has been painted.
void afterFirstFrame(std::function<void()> work);

} // namespace forms::qt
