// A writer of animated GIF files for the pictures that lie beside or inside the programs.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace tools {

struct GifAnimation {
    std::vector<QImage> frames; // all of one size, 256 colours at most together
    int delayCentiseconds = 10; // how long each frame shows
    bool loopForever = true;    // a loop extension asking for endless repetition
};

// Writes the animation as a GIF89a file with one global palette of the frames' exact colours, each
// frame after the first as the rectangle in which it differs from the one before, which a reader
// then decodes alone; false when the frames are empty, differ in size, use more than 256 colours,
// or the file cannot be written.
bool writeGifFile(const std::string& path, const GifAnimation& animation);

} // namespace tools
