#include "forms/qt/gif_animation.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>

namespace forms::qt {

namespace {

// Far beyond any animation of the courseware (59 frames of 250 x 345 at most), and small enough
// that a load never waits long nor takes much memory.
constexpr int largestFrameCount = 4096;
constexpr qint64 largestDecodedBytes = 128 * 1024 * 1024;

struct MemoryInput {
    const QByteArray& data;
    qsizetype position = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* into, int wanted) {
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const qsizetype count = std::min<qsizetype>(wanted, input->data.size() - input->position);
    std::memcpy(into, input->data.constData() + input->position, static_cast<size_t>(count));
    input->position += count;
    return static_cast<int>(count);
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

bool skipExtension(GifFileType* gif) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    while (block)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    return true;
}

// Qt's reader shows whatever part of a frame it got and never says the data ended early, so giflib
// walks the whole file first: every block present, every frame's pixels decoding in full, the
// trailer at the end. The result is the number of frames.
std::optional<int> wholeGifFrameCount(const QByteArray& data) {
    MemoryInput input{data};
    int error = 0;
    const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&input, readFromMemory, &error));
    if (!gif) return std::nullopt;
    std::vector<GifPixelType> line;
    int frames = 0;
    qint64 decodedBytes = 0;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return std::nullopt;
        switch (record) {
        case IMAGE_DESC_RECORD_TYPE: {
            if (DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;
            const GifImageDesc& frame = gif->Image;
            if (frame.Width <= 0 || frame.Height <= 0 || ++frames > largestFrameCount)
                return std::nullopt;
            // Every frame is shown as a whole picture at least as large as the screen it names.
            const qint64 width = std::max(gif->SWidth, frame.Left + frame.Width);
            const qint64 height = std::max(gif->SHeight, frame.Top + frame.Height);
            decodedBytes += width * height * 4;
            if (decodedBytes > largestDecodedBytes) return std::nullopt;
            line.resize(static_cast<size_t>(frame.Width));
            for (int row = 0; row < frame.Height; ++row)
                if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return std::nullopt;
            break;
        }
        case EXTENSION_RECORD_TYPE:
            if (!skipExtension(gif.get())) return std::nullopt;
            break;
        case TERMINATE_RECORD_TYPE:
            if (frames == 0) return std::nullopt;
            return frames;
        default:
            return std::nullopt;
        }
    }
}

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect differenceOf(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.rect().united(b.rect());
    int top = a.height(), bottom = -1, left = a.width(), right = -1;
    const auto bytesPerLine = static_cast<size_t>(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, bytesPerLine) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        while (rowA[x] == rowB[x])
            ++x;
        left = std::min(left, x);
        x = a.width() - 1;
        while (rowA[x] == rowB[x])
            --x;
        right = std::max(right, x);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Frames are kept in the formats a window paints fastest, as a pixmap of the screen would hold.
QImage paintable(const QImage& frame) {
    return frame.convertToFormat(frame.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The frame's pixels inside `changed` (copying an empty rectangle would copy the whole frame).
QImage patchOf(const QImage& frame, const QRect& changed) {
    return changed.isEmpty() ? QImage() : frame.copy(changed);
}

} // namespace

std::optional<GifAnimation> decodeGifAnimation(const QByteArray& data) {
    const std::optional<int> frameCount = wholeGifFrameCount(data);
    if (!frameCount) return std::nullopt;
    QByteArray bytes = data;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, QByteArrayLiteral("gif"));
    GifAnimation animation{{}, {}, reader.loopCount()};
    QImage previous;
    for (int index = 0; index < *frameCount; ++index) {
        const QImage read = reader.read();
        if (read.isNull()) return std::nullopt;
        const QImage frame = paintable(read);
        if (index == 0) animation.first = frame;
        const QRect changed = index == 0 ? QRect() : differenceOf(previous, frame);
        animation.frames.push_back({changed, patchOf(frame, changed), reader.nextImageDelay()});
        previous = frame;
    }
    // The first frame follows the last one when the animation starts over.
    GifFrame& first = animation.frames.front();
    first.changed = differenceOf(previous, animation.first);
    first.patch = patchOf(animation.first, first.changed);
    return animation;
}

} // namespace forms::qt
