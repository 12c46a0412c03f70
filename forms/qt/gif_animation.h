// A GIF animation decoded whole, once, when it loads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

namespace forms::qt {

struct GifFrame {
    QImage image;  // the whole picture as this frame shows it
    int delayMs;   // how long it shows
    QRect changed; // where it differs from the frame before it (the last one, for the first)
};

struct GifAnimation {
    std::vector<GifFrame> frames; // at least one
    int loopCount;                // further passes after the first: -1 endless, 0 none
};

// Decodes every frame of a GIF held in memory. Nothing when the data is not a GIF that decodes
// whole: foreign, cut short or damaged anywhere, or holding more frames or pixels than any
// animation shown in a window could need.
std::optional<GifAnimation> decodeGifAnimation(const QByteArray& data);

} // namespace forms::qt
