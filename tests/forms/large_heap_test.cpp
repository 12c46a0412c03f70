#include "forms/large_heap.h"
#include "forms/large_image.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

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
// by one), lie in memory advised for large pages, and are whole and writable. So does a
// window-sized image made on the same thread, which then comes from the heap instead of a
// mapping of its own.
TEST(LargeHeap, LaterBlocksLieInLargePages) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "this system has no large pages";
    EXPECT_FALSE(forms::heapGivesLargePages(std::size_t{1} << 20));
    forms::growHeapInLargePages();
    EXPECT_TRUE(forms::heapGivesLargePages(std::size_t{1} << 20));
    EXPECT_FALSE(forms::heapGivesLargePages(std::size_t{9} << 20));
    for (const std::size_t size :
         {std::size_t{200} << 10, std::size_t{1} << 20, std::size_t{6} << 20}) {
        SCOPED_TRACE(size);
        const auto block = std::make_unique<char[]>(size);
        std::memset(block.get(), 0x5a, size);
        EXPECT_EQ(block[size - 1], 0x5a);
        EXPECT_TRUE(inLargePageMemory(block.get()));
        EXPECT_TRUE(inLargePageMemory(block.get() + size - 1));
    }
    QImage window = forms::makeLargeImage(QSize(800, 600), QImage::Format_RGB32);
    window.fill(Qt::white);
    EXPECT_LT(static_cast<const void*>(window.constScanLine(599)), sbrk(0)) << "not in the heap";
    EXPECT_TRUE(inLargePageMemory(window.constBits()));
    EXPECT_TRUE(inLargePageMemory(window.constScanLine(599)));
    EXPECT_EQ(window.pixel(799, 599), qRgb(255, 255, 255));
    // Another thread's blocks come from a heap of its own in small pages: its image keeps a
    // mapping of its own.
    std::thread([] {
        EXPECT_FALSE(forms::heapGivesLargePages(std::size_t{1} << 20));
        const QImage image = forms::makeLargeImage(QSize(800, 600), QImage::Format_RGB32);
        EXPECT_TRUE(inLargePageMemory(image.constBits()));
        EXPECT_GT(static_cast<const void*>(image.constBits()), sbrk(0));
    }).join();
}
