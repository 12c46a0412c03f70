// Writes the two sounds of the phase-diagram self-test: the short chime that announces each item
// (a WAV file) and the closing fanfare played with the mark (a standard MIDI file).
#include "tools/midi_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int sampleRate = 22050;

struct Tone {
    double frequency; // Hz
    double start;     // seconds
    double length;    // seconds
};

// Two rising bell-like tones, about half a second in all.
constexpr Tone chime[] = {{880.0, 0.0, 0.35}, {1318.5, 0.12, 0.38}};

std::vector<short> chimeSamples() {
    double total = 0;
    for (const Tone& tone : chime)
        total = std::max(total, tone.start + tone.length);
    std::vector<double> mix(static_cast<size_t>(total * sampleRate) + 1, 0.0);
    for (const Tone& tone : chime) {
        const auto first = static_cast<size_t>(tone.start * sampleRate);
        const auto count = static_cast<size_t>(tone.length * sampleRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // A short attack and an exponential decay keep the tone free of clicks.
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 9.0);
            const double wave = std::sin(2 * std::numbers::pi * tone.frequency * t) +
                                0.3 * std::sin(4 * std::numbers::pi * tone.frequency * t);
            mix[first + i] += 0.4 * envelope * wave;
        }
    }
    std::vector<short> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<short>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32000));
    return samples;
}

bool writeChime(const char* path) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path, SFM_WRITE, &info);
    if (!file) return false;
    const std::vector<short> samples = chimeSamples();
    const auto written =
        sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    const bool closed = sf_close(file) == 0;
    return closed && written == static_cast<sf_count_t>(samples.size());
}

// A rising arpeggio that ends on a held major chord, about three seconds long.
tools::MidiSong closingSong() {
    constexpr int beat = 480;
    tools::MidiSong song;
    song.ticksPerBeat = beat;
    song.microsecondsPerBeat = 500000;
    song.programs = {{0, 56}, {1, 0}}; // trumpet over piano
    constexpr int arpeggio[] = {60, 64, 67, 72, 67, 72, 76};
    int time = 0;
    for (const int key : arpeggio) {
        song.notes.push_back({0, key, 96, time, beat / 2 - 20});
        time += beat / 2;
    }
    song.notes.push_back({0, 79, 100, time, 2 * beat});
    for (const int key : {48, 55, 64, 72})
        song.notes.push_back({1, key, 80, time, 2 * beat});
    return song;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_quiz_sounds ITEM.wav END.mid\n");
        return 2;
    }
    if (!writeChime(argv[1])) {
        std::fprintf(stderr, "make_quiz_sounds: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!tools::writeMidiFile(argv[2], closingSong())) {
        std::fprintf(stderr, "make_quiz_sounds: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
