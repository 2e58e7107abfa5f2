#include "vcl/gui/pixel_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "vcl/runtime/huge_page_modes.h"

namespace vcl::detail {

namespace {

constexpr size_t HugePageBytes = size_t(2) << 20;

// A mapping holding an image's pixels: what the image's cleanup unmaps.
struct TPixelMapping {
    void* Start;
    size_t Length;
};

void UnmapPixels(void* info) {
    auto* mapping = static_cast<TPixelMapping*>(info);
    munmap(mapping->Start, mapping->Length);
    delete mapping;
}

// Length bytes of fresh anonymous memory starting on a 2 MiB boundary and advised for huge
// pages (Length a multiple of 2 MiB), or nullptr.
void* MapHugeAligned(size_t length) {
    const size_t spare = HugePageBytes;
    void* raw = mmap(nullptr, length + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t start = (base + HugePageBytes - 1) & ~(uintptr_t(HugePageBytes) - 1);
    // The unaligned head and the tail beyond the length go back at once.
    if (start > base) munmap(raw, start - base);
    if (const size_t tail = base + length + spare - (start + length); tail > 0)
        munmap(reinterpret_cast<void*>(start + length), tail);
    void* aligned = reinterpret_cast<void*>(start);
    if (madvise(aligned, length, MADV_HUGEPAGE) != 0) {
        munmap(aligned, length);
        return nullptr;
    }
    return aligned;
}

}  // namespace

bool HugePagesAvailable() {
    static const bool available = [] {
        char modes[256];
        const char* read = ReadHugePageModes(modes, sizeof modes);
        return read != nullptr && std::strstr(read, "[never]") == nullptr;
    }();
    return available;
}

QImage NewImage(int width, int height, QImage::Format format, bool* zeroed) {
    if (zeroed) *zeroed = false;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (width > 0 && height > 0 && depth > 0 && HugePagesAvailable()) {
        // Rows padded to 32 bits, as QImage pads them.
        const qint64 bytesPerLine = ((qint64(width) * depth + 31) >> 5) << 2;
        const qint64 total = bytesPerLine * height;
        if (total >= LargeImageBytes && bytesPerLine <= std::numeric_limits<int>::max()) {
            const size_t length = (size_t(total) + HugePageBytes - 1) & ~(HugePageBytes - 1);
            if (void* pixels = MapHugeAligned(length)) {
                auto* mapping = new TPixelMapping{pixels, length};
                QImage image(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, UnmapPixels, mapping);
                if (!image.isNull()) {
                    if (zeroed) *zeroed = true;
                    return image;
                }
                // Not made (the cleanup was not taken): back to an ordinary image.
                UnmapPixels(mapping);
            }
        }
    }
    return QImage(width, height, format);
}

}  // namespace vcl::detail
