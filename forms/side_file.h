// Files that lie beside a program or are handed to it by name (pictures, sounds, clips, the tool
// a setting names): whether one may be opened at all, decided before anything opens it.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>

namespace forms {

enum class SideFileKind {
    Picture, // a GIF animation
    Sound,   // a WAV or MIDI sound
    Clip,    // an AVI or MPEG clip
    Tool,    // a program started by its path
};

// The most bytes a file of the kind can sensibly have; a larger one counts as unreadable.
std::uintmax_t largestSideFile(SideFileKind kind);

// True when the file exists, is a regular file (links followed) and is no larger than its kind
// allows. Decided from the file's status alone: nothing is opened, so a FIFO, a device or a
// directory can neither block nor fool the caller.
bool mayOpenSideFile(const std::string& path, SideFileKind kind);

// The whole content of a file that may be opened. The file is opened without blocking and checked
// again once open, so a file swapped for a FIFO after the first check cannot block either.
// Nothing when it may not be opened or reading fails.
std::optional<QByteArray> readSideFile(const std::string& path, SideFileKind kind);

// The kind of a file handed to the media player: a sound by its name (.wav, .mid, .midi),
// otherwise a clip.
SideFileKind mediaFileKind(const std::string& path);

} // namespace forms
