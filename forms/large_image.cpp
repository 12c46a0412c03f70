#include "forms/large_image.h"

#include "forms/large_heap.h"

#include <cstdint>
#include <sys/mman.h>

namespace forms {

namespace {

constexpr qsizetype largeImageBytes = qsizetype{1} << 18;

struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

} // namespace

QImage makeLargeImage(QSize size, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype{size.width()} * depth + 31) / 32 * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (size.isEmpty() || bytes < largeImageBytes ||
        heapGivesLargePages(static_cast<std::size_t>(bytes)))
        return QImage(size, format);
    // One large page more than needed, so the pixels can start on a large-page boundary.
    const std::size_t pages =
        (static_cast<std::size_t>(bytes) + largePageBytes - 1) / largePageBytes;
    const std::size_t length = (pages + 1) * largePageBytes;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return QImage(size, format);
    const auto aligned =
        (reinterpret_cast<std::uintptr_t>(start) + largePageBytes - 1) & ~(largePageBytes - 1);
    auto* pixels = reinterpret_cast<uchar*>(aligned);
    madvise(pixels, pages * largePageBytes, MADV_HUGEPAGE);
    return QImage(pixels, size.width(), size.height(), bytesPerLine, format, unmap,
                  new Mapping{start, length});
}

} // namespace forms
