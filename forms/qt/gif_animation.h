// A GIF animation whose frames are decoded once each, ahead while the program is idle or else the
// first time they show, and kept as the patch each one changes in the frame before it: an
// animation usually changes a small part of its picture, so playing it costs neither decoding nor
// much memory.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace forms::qt {

// A frame's pixels inside the rectangle it changes. Of 256 colours or fewer, as a GIF's mostly
// are, they are kept as runs of one colour, row after row, where runs take less memory than an
// index a pixel (a drawn frame's do, by far), else as indexes into their colours; otherwise as
// they are. Keeping little also means filling little new memory, which costs more than the pixels.
struct GifPatch {
    std::vector<std::uint32_t> runs; // each its length << 8 | its index into `colours`
    QImage pixels;                   // without runs: 32-bit, or indexes into `colours`
    std::vector<QRgb> colours;       // in the format of the frames
};

class GifAnimation {
  public:
    // Opens the GIF held in `data` and decodes its first frame. Nothing when it is not a GIF or its
    // first frame does not decode; with `checkWhole`, also when any part of it is missing or
    // damaged, or it holds more frames or pixels than any animation shown in a window could need.
    static std::unique_ptr<GifAnimation> open(const QByteArray& data, bool checkWhole);

    const QImage& first() const { return first_; }
    // Further passes after the first: -1 endless, 0 none.
    int loopCount() const { return loopCount_; }
    int delayMs(size_t index) const { return frames_[index].delayMs; }

    // Whether a frame follows frame `index` within a pass; the next frame is decoded if it has not
    // been yet.
    bool hasFrameAfter(size_t index);
    // Decodes the frame after the last one decoded, ahead of its showing, and keeps the patch it
    // changes in that one; false, all frames decoded, when there is none.
    bool decodeAhead();
    // Turns `picture`, the frame before `index` (the last one, for the first), into frame `index`;
    // the result is where it changed. The frame has been reached through hasFrameAfter.
    QRect showFrame(size_t index, QImage& picture) const;

  private:
    struct Frame {
        QRect changed; // where it differs from the frame before it; empty when nowhere
        GifPatch patch;
        int delayMs;
    };

    GifAnimation(const QByteArray& data, std::optional<int> frameCount);
    // The frames have all been decoded: the first one follows the last one.
    void complete();
    GifPatch patchOf(const QImage& frame, const QRect& changed);

    QByteArray data_;
    QBuffer device_;
    QImageReader reader_;
    std::optional<int> frameCount_; // known when the file was checked whole
    bool complete_ = false;
    int loopCount_ = 0;
    QImage first_;
    QImage lastDecoded_; // the last frame decoded, whole, until all are
    std::vector<Frame> frames_;
    std::vector<std::uint32_t> runs_; // where a patch's runs are gathered before they are kept
};

} // namespace forms::qt
