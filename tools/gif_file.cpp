#include "tools/gif_file.h"

#include <QRect>
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace tools {

namespace {

// The frames' colours in order of first use, each with its palette index.
bool collectPalette(const std::vector<QImage>& frames, std::map<QRgb, int>& palette) {
    for (const QImage& frame : frames)
        for (int y = 0; y < frame.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb colour = row[x] | 0xFF000000u;
                if (palette.count(colour)) continue;
                if (palette.size() == 256) return false;
                palette.emplace(colour, static_cast<int>(palette.size()));
            }
        }
    return true;
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

bool putLoopExtension(GifFileType* gif) {
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType endless[] = {1, 0, 0}; // sub-block 1, loop count 0: endless
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof endless, endless) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The smallest rectangle holding every pixel in which a frame differs from the one before it; a
// pixel of the corner when none does, as a frame holds one pixel at least.
QRect changedPart(const QImage& before, const QImage& frame) {
    QRect changed;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* rowBefore = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        int left = 0, right = frame.width() - 1;
        while (left <= right && row[left] == rowBefore[left])
            ++left;
        if (left > right) continue;
        while (row[right] == rowBefore[right])
            --right;
        changed |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return changed.isEmpty() ? QRect(0, 0, 1, 1) : changed;
}

// Writes the part of the frame inside `part`; the frame stays in place under the next one, so a
// frame needs to hold only what changed since the frame before it.
bool putFrame(GifFileType* gif, const QImage& frame, QRect part, const std::map<QRgb, int>& palette,
              int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
        GIF_OK)
        return false;
    if (EGifPutImageDesc(gif, part.left(), part.top(), part.width(), part.height(), false,
                         nullptr) != GIF_OK)
        return false;
    std::vector<GifPixelType> line(static_cast<size_t>(part.width()));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y)) + part.left();
        for (int x = 0; x < part.width(); ++x)
            line[static_cast<size_t>(x)] =
                static_cast<GifPixelType>(palette.at(row[x] | 0xFF000000u));
        if (EGifPutLine(gif, line.data(), part.width()) != GIF_OK) return false;
    }
    return true;
}

} // namespace

bool writeGifFile(const std::string& path, const GifAnimation& animation) {
    if (animation.frames.empty()) return false;
    std::vector<QImage> frames;
    const QSize size = animation.frames.front().size();
    for (const QImage& frame : animation.frames) {
        if (frame.size() != size || size.isEmpty()) return false;
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    }
    std::map<QRgb, int> palette;
    if (!collectPalette(frames, palette)) return false;

    // A GIF palette holds a power of two of entries, two at least.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(palette.size()))
        ++bits;
    std::vector<GifColorType> colours(static_cast<size_t>(1) << bits, GifColorType{0, 0, 0});
    for (const auto& [rgb, index] : palette)
        colours[static_cast<size_t>(index)] = {static_cast<GifByteType>(qRed(rgb)),
                                               static_cast<GifByteType>(qGreen(rgb)),
                                               static_cast<GifByteType>(qBlue(rgb))};
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    if (!map) return false;

    int error = 0;
    // Opened here rather than by giflib, which would make the file readable by its owner only.
    const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    std::unique_ptr<GifFileType, GifCloser> gif(handle < 0 ? nullptr
                                                           : EGifOpenFileHandle(handle, &error));
    if (handle >= 0 && !gif) ::close(handle);
    bool written = gif != nullptr;
    if (written) {
        EGifSetGifVersion(gif.get(), true);
        written =
            EGifPutScreenDesc(gif.get(), size.width(), size.height(), bits, 0, map) == GIF_OK &&
            (!animation.loopForever || putLoopExtension(gif.get()));
        for (size_t i = 0; written && i < frames.size(); ++i)
            written = putFrame(gif.get(), frames[i],
                               i == 0 ? frames[i].rect() : changedPart(frames[i - 1], frames[i]),
                               palette, animation.delayCentiseconds);
    }
    GifFreeMapObject(map);
    if (!gif) return false;
    error = 0;
    const bool closed = EGifCloseFile(gif.release(), &error) == GIF_OK;
    return written && closed;
}

} // namespace tools
