// A minimal writer of standard MIDI files (format 0, one track) for the sounds that lie beside
// the programs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Note {
    int channel;  // 0..15
    int key;      // MIDI key number, 60 = middle C
    int velocity; // 1..127
    int start;    // ticks from the beginning
    int length;   // ticks
};

struct MidiSong {
    int ticksPerBeat = 480;
    int microsecondsPerBeat = 500000;
    std::vector<std::pair<int, int>> programs; // channel, General MIDI instrument 0..127
    std::vector<Note> notes;
};

// The bytes of the song as a standard MIDI file.
std::vector<std::uint8_t> encodeMidi(const MidiSong& song);

// Writes the song to a file; false when the file cannot be written.
bool writeMidiFile(const std::string& path, const MidiSong& song);

} // namespace tools
