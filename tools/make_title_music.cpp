// Writes the title music of the phase-diagram program: a short, calm melody over a slow bass,
// about thirteen seconds long, as a standard MIDI file.
#include "tools/midi_file.h"

#include <cstdio>

namespace {

constexpr int beat = 480;
constexpr int melodyChannel = 0;
constexpr int bassChannel = 1;

// Melody in eighths (key, eighths); key 0 is a rest. A pentatonic line that rises, turns and
// settles on the tonic.
constexpr int melody[][2] = {
    {67, 2}, {69, 1}, {72, 1}, {74, 3}, {72, 1}, {69, 2}, {67, 2}, {64, 4},  {62, 2}, {64, 1},
    {67, 1}, {69, 3}, {67, 1}, {64, 2}, {62, 2}, {60, 4}, {64, 2}, {67, 2},  {72, 3}, {69, 1},
    {67, 2}, {64, 1}, {62, 1}, {64, 4}, {67, 2}, {64, 1}, {62, 1}, {60, 12},
};

// Bass, one note a bar (key, bars).
constexpr int bass[][2] = {{48, 1}, {45, 1}, {41, 1}, {43, 1}, {48, 1}, {45, 1}, {43, 1}, {48, 1}};

tools::MidiSong titleSong() {
    tools::MidiSong song;
    song.ticksPerBeat = beat;
    song.microsecondsPerBeat = 400000;                       // 150 beats a minute
    song.programs = {{melodyChannel, 73}, {bassChannel, 0}}; // flute over piano
    int time = 0;
    for (const auto& [key, eighths] : melody) {
        const int length = eighths * beat / 2;
        if (key != 0) song.notes.push_back({melodyChannel, key, 90, time, length - 20});
        time += length;
    }
    time = 0;
    for (const auto& [key, bars] : bass) {
        const int length = bars * 4 * beat;
        song.notes.push_back({bassChannel, key, 70, time, length - 40});
        song.notes.push_back({bassChannel, key + 7, 55, time + 2 * beat, 2 * beat - 40});
        time += length;
    }
    return song;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_title_music OUTPUT.mid\n");
        return 2;
    }
    if (!tools::writeMidiFile(argv[1], titleSong())) {
        std::fprintf(stderr, "make_title_music: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
