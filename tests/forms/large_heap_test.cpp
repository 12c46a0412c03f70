#include "forms/large_heap.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Whether the mapping that holds the address is advised for large pages, from the flags
// /proc/self/smaps lists for it.
bool inLargePageMemory(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        if (std::istringstream(line) >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= at && at < end;
        } else if (inside && line.starts_with("VmFlags:")) {
            return (line + ' ').find(" hg ") != std::string::npos;
        }
    }
    return false;
}

} // namespace

// Blocks the heap hands out afterwards, up to several megabytes (which it would otherwise map one
// by one), lie in memory advised for large pages, and are whole and writable.
TEST(LargeHeap, LaterBlocksLieInLargePages) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "this system has no large pages";
    forms::growHeapInLargePages();
    for (const std::size_t size :
         {std::size_t{200} << 10, std::size_t{1} << 20, std::size_t{6} << 20}) {
        SCOPED_TRACE(size);
        const auto block = std::make_unique<char[]>(size);
        std::memset(block.get(), 0x5a, size);
        EXPECT_EQ(block[size - 1], 0x5a);
        EXPECT_TRUE(inLargePageMemory(block.get()));
        EXPECT_TRUE(inLargePageMemory(block.get() + size - 1));
    }
}
