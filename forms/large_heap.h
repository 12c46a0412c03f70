// The program's heap in large memory pages.
#pragma once

#include <cstddef>

namespace forms {

// The size of a large memory page.
constexpr std::size_t largePageBytes = std::size_t{2} << 20;

// From now on the heap grows in steps of 32 MB whose memory comes in 2 MB pages where the system
// offers them, and blocks up to 8 MB come from it too. On some machines the first write to each
// 4 KB page costs ten microseconds or more; a program touches several hundred fresh heap pages
// before its first frame, a few milliseconds, against a fifth of a millisecond for one large
// page. Memory the heap frees stays with it for the next blocks, not written again from new.
// Call it first in a program, before other threads start.
void growHeapInLargePages();

// Whether a block of this size, asked for by the calling thread, comes from the heap in large
// pages: after growHeapInLargePages, on the thread that called it, when it is under 8 MB.
bool heapGivesLargePages(std::size_t bytes);

} // namespace forms
