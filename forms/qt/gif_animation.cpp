#include "forms/qt/gif_animation.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <optional>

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

// The longest run a patch keeps in one piece.
constexpr std::uint32_t longestRun = 0xFFFFFF;

// The frame's pixels inside `changed` as runs of one colour, gathered in `runs`: nothing when they
// hold more than 256 colours or the runs would take more memory than an index a pixel.
std::optional<std::vector<QRgb>> gatherRuns(const QImage& frame, const QRect& changed,
                                            std::vector<std::uint32_t>& runs) {
    if (!frame.rect().contains(changed) || frame.depth() != 32) return std::nullopt;
    const auto most = static_cast<std::size_t>(changed.width()) * changed.height() / 4;
    runs.clear();
    std::vector<QRgb> colours;
    std::uint32_t index = 0, length = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = changed.left(); x <= changed.right(); ++x) {
            if (length > 0 && row[x] == colours[index] && length < longestRun) {
                ++length;
                continue;
            }
            if (length > 0) {
                runs.push_back(length << 8 | index);
                if (runs.size() >= most) return std::nullopt;
            }
            auto found = std::find(colours.begin(), colours.end(), row[x]);
            if (found == colours.end()) {
                if (colours.size() == 256) return std::nullopt;
                found = colours.insert(found, row[x]);
            }
            index = static_cast<std::uint32_t>(found - colours.begin());
            length = 1;
        }
    }
    runs.push_back(length << 8 | index);
    return colours;
}

// The frame's pixels inside `changed`, as indexes where that gives the same pixels (copying an
// empty rectangle would copy the whole frame).
GifPatch indexedPatchOf(const QImage& frame, const QRect& changed) {
    const QImage pixels = frame.copy(changed);
    const QImage indexed =
        pixels.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.convertToFormat(pixels.format()) != pixels) return {{}, pixels, {}};
    // Each colour as Qt turns it into a pixel of the frame's format.
    QImage table(indexed.colorCount(), 1, QImage::Format_Indexed8);
    table.setColorTable(indexed.colorTable());
    for (int i = 0; i < indexed.colorCount(); ++i)
        table.scanLine(0)[i] = static_cast<uchar>(i);
    const QImage colours = table.convertToFormat(pixels.format());
    const auto* first = reinterpret_cast<const QRgb*>(colours.constScanLine(0));
    return {{}, indexed, std::vector<QRgb>(first, first + indexed.colorCount())};
}

// Fills `place` of the picture with the runs, row after row.
void copyRuns(const GifPatch& patch, const QRect& place, QImage& picture) {
    int x = 0, y = place.top();
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y)) + place.left();
    for (const std::uint32_t run : patch.runs) {
        const QRgb colour = patch.colours[run & 0xFF];
        for (int left = static_cast<int>(run >> 8); left > 0;) {
            const int count = std::min(left, place.width() - x);
            std::fill_n(row + x, count, colour);
            x += count;
            left -= count;
            if (x < place.width()) continue;
            if (++y > place.bottom()) return;
            x = 0;
            row = reinterpret_cast<QRgb*>(picture.scanLine(y)) + place.left();
        }
    }
}

// Copies the patch into the picture at `place`. Indexes are looked up row by row: painting them
// would turn the whole patch into colours first, on every frame.
void copyPatch(const GifPatch& patch, const QRect& place, QImage& picture) {
    const bool inside = picture.rect().contains(place) && picture.depth() == 32;
    if (!patch.runs.empty() && inside) {
        copyRuns(patch, place, picture);
        return;
    }
    if (patch.colours.empty() || !inside) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(place.topLeft(), patch.pixels);
        return;
    }
    for (int y = 0; y < place.height(); ++y) {
        const uchar* indexes = patch.pixels.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(place.top() + y)) + place.left();
        for (int x = 0; x < place.width(); ++x)
            row[x] = patch.colours[indexes[x]];
    }
}

} // namespace

std::unique_ptr<GifAnimation> GifAnimation::open(const QByteArray& data, bool checkWhole) {
    std::optional<int> frameCount;
    if (checkWhole) {
        frameCount = wholeGifFrameCount(data);
        if (!frameCount) return nullptr;
    }
    std::unique_ptr<GifAnimation> animation(new GifAnimation(data, frameCount));
    if (animation->first_.isNull()) return nullptr;
    return animation;
}

GifAnimation::GifAnimation(const QByteArray& data, std::optional<int> frameCount)
    : data_(data), device_(&data_), frameCount_(frameCount) {
    device_.open(QIODevice::ReadOnly);
    reader_.setDevice(&device_);
    reader_.setFormat(QByteArrayLiteral("gif"));
    loopCount_ = reader_.loopCount();
    const QImage first = reader_.read();
    if (first.isNull()) return;
    first_ = paintable(first);
    lastDecoded_ = first_;
    frames_.push_back({QRect(), {}, reader_.nextImageDelay()});
}

bool GifAnimation::hasFrameAfter(size_t index) {
    return index + 1 < frames_.size() || decodeAhead();
}

bool GifAnimation::decodeAhead() {
    if (complete_) return false;
    const bool more = frameCount_ ? std::ssize(frames_) < *frameCount_
                                  : std::ssize(frames_) < largestFrameCount && reader_.canRead();
    const QImage read = more ? reader_.read() : QImage();
    if (read.isNull()) {
        complete();
        return false;
    }
    const QImage frame = paintable(read);
    const QRect changed = differenceOf(lastDecoded_, frame);
    frames_.push_back({changed, patchOf(frame, changed), reader_.nextImageDelay()});
    lastDecoded_ = frame;
    return true;
}

QRect GifAnimation::showFrame(size_t index, QImage& picture) const {
    const Frame& frame = frames_[index];
    if (!frame.changed.isEmpty()) copyPatch(frame.patch, frame.changed, picture);
    return frame.changed;
}

GifPatch GifAnimation::patchOf(const QImage& frame, const QRect& changed) {
    if (changed.isEmpty()) return {};
    std::optional<std::vector<QRgb>> colours = gatherRuns(frame, changed, runs_);
    if (!colours) return indexedPatchOf(frame, changed);
    // Kept at their size: the runs were gathered in memory that is used again for the next patch.
    return {std::vector<std::uint32_t>(runs_.begin(), runs_.end()), {}, std::move(*colours)};
}

void GifAnimation::complete() {
    complete_ = true;
    // Nothing more is read: the file's bytes can go.
    reader_.setDevice(nullptr);
    device_.close();
    data_.clear();
    Frame& first = frames_.front();
    first.changed = differenceOf(lastDecoded_, first_);
    first.patch = patchOf(first_, first.changed);
    lastDecoded_ = QImage();
}

} // namespace forms::qt
