#include "tools/gif_file.h"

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

bool putFrame(GifFileType* gif, const QImage& frame, const std::map<QRgb, int>& palette,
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
    if (EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr) != GIF_OK)
        return false;
    std::vector<GifPixelType> line(static_cast<size_t>(frame.width()));
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[static_cast<size_t>(x)] =
                static_cast<GifPixelType>(palette.at(row[x] | 0xFF000000u));
        if (EGifPutLine(gif, line.data(), frame.width()) != GIF_OK) return false;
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
            written = putFrame(gif.get(), frames[i], palette, animation.delayCentiseconds);
    }
    GifFreeMapObject(map);
    if (!gif) return false;
    error = 0;
    const bool closed = EGifCloseFile(gif.release(), &error) == GIF_OK;
    return written && closed;
}

} // namespace tools
