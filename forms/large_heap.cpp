#include "forms/large_heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace forms {

namespace {

constexpr std::uintptr_t smallPage = 4096;
constexpr int growthStep = 32 << 20;
constexpr std::uintptr_t blockHeader = 2 * sizeof(std::size_t);
constexpr int largestHeapBlock = 8 << 20;

// The two blocks that shape the heap (below), kept for the program's life. Nothing reads them:
// without volatile the compiler would leave out their allocation, and the heap its shape.
void* volatile shapingBlocks[2] = {};

// Set on the thread that shaped the heap: other threads take their blocks from heaps of their
// own, in small pages.
thread_local bool heapInLargePages = false;

std::uintptr_t largePageAbove(std::uintptr_t address) {
    return (address + largePageBytes - 1) & ~(largePageBytes - 1);
}

std::uintptr_t heapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

// Where the heap's free top starts.
std::uintptr_t heapTop() {
    return heapEnd() - mallinfo2().keepcost;
}

} // namespace

void growHeapInLargePages() {
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * growthStep);
    mallopt(M_TOP_PAD, growthStep);
    // A page written before it was advised stays in small pages, and the heap writes a header
    // where its free top starts. So a block larger than all the heap's free memory first makes
    // it grow by a step; then the pages from the first large-page boundary past that block are
    // advised; then a second block fills the heap up to the boundary, so the blocks after it lie
    // in whole large pages. Neither block is freed or written: they take address space, not
    // memory.
    const std::uintptr_t oldEnd = heapEnd();
    shapingBlocks[0] = std::malloc(mallinfo2().fordblks + blockHeader);
    if (!shapingBlocks[0] || heapEnd() == oldEnd) return;
    const std::uintptr_t boundary = largePageAbove(heapTop() + smallPage);
    const std::uintptr_t end = heapEnd() & ~(largePageBytes - 1);
    if (end <= boundary) return;
    madvise(reinterpret_cast<void*>(boundary), end - boundary, MADV_HUGEPAGE);
    shapingBlocks[1] = std::malloc(boundary - heapTop() - blockHeader);
    heapInLargePages = shapingBlocks[1] != nullptr;
}

bool heapGivesLargePages(std::size_t bytes) {
    return heapInLargePages && bytes < static_cast<std::size_t>(largestHeapBlock);
}

} // namespace forms
