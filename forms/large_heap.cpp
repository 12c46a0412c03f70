#include "forms/large_heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace forms {

namespace {

constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
constexpr int growthStep = 32 << 20;
constexpr std::uintptr_t blockHeader = 2 * sizeof(std::size_t);

std::uintptr_t largePageAbove(std::uintptr_t address) {
    return (address + largePage - 1) & ~(largePage - 1);
}

std::uintptr_t heapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

} // namespace

void growHeapInLargePages() {
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 * growthStep);
    mallopt(M_TOP_PAD, growthStep);
    // The heap's free top starts where its used part ends, mostly inside a large page that is
    // only partly the heap's. A block that is never freed fills the heap up to the next large-page
    // boundary, so the blocks after it lie in whole large pages; it is never written, so it takes
    // address space but no memory. Asking for it makes the heap grow by a step.
    const std::uintptr_t top = heapEnd() - mallinfo2().keepcost;
    const std::uintptr_t boundary = largePageAbove(top + 2 * blockHeader);
    static void* const filler = std::malloc(boundary - top - blockHeader);
    const std::uintptr_t end = heapEnd() & ~(largePage - 1);
    if (filler && end > boundary)
        madvise(reinterpret_cast<void*>(boundary), end - boundary, MADV_HUGEPAGE);
}

} // namespace forms
