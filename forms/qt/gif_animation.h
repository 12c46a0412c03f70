// A GIF animation decoded whole, once, when it loads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

namespace forms::qt {

// A frame as what it changes in the one before it (the last one, for the first): an animation
// usually changes a small part of its picture, so it is kept as one whole picture and patches.
struct GifFrame {
    QRect changed; // where it differs from the frame before it; empty when nowhere
    QImage patch;  // its pixels inside `changed`
    int delayMs;   // how long it shows
};

struct GifAnimation {
    QImage first;                 // the first frame whole
    std::vector<GifFrame> frames; // at least one
    int loopCount;                // further passes after the first: -1 endless, 0 none
};

// Decodes every frame of a GIF held in memory. Nothing when the data is not a GIF that decodes
// whole: foreign, cut short or damaged anywhere, or holding more frames or pixels than any
// animation shown in a window could need.
std::optional<GifAnimation> decodeGifAnimation(const QByteArray& data);

} // namespace forms::qt
