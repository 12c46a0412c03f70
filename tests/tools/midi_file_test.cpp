#include "tools/midi_file.h"

#include <gtest/gtest.h>
#include <vector>

using tools::MidiSong;

namespace {

std::vector<std::uint8_t> trackOf(const std::vector<std::uint8_t>& file) {
    return std::vector<std::uint8_t>(file.begin() + 22, file.end());
}

} // namespace

TEST(MidiFile, HeaderNamesOneTrackOfFormatZeroWithItsLength) {
    MidiSong song;
    song.ticksPerBeat = 480;
    const std::vector<std::uint8_t> file = tools::encodeMidi(song);
    const std::vector<std::uint8_t> header(file.begin(), file.begin() + 22);
    EXPECT_EQ(header, (std::vector<std::uint8_t>{'M',  'T',  'h', 'd', 0,   0,   0, 6, 0, 0, 0, 1,
                                                 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 11}));
    // Tempo, then the end of the track.
    EXPECT_EQ(trackOf(file), (std::vector<std::uint8_t>{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
                                                        0x00, 0xFF, 0x2F, 0x00}));
}

TEST(MidiFile, NotesBecomeTimedOnAndOffEventsWithVariableLengthDeltas) {
    MidiSong song;
    song.programs = {{1, 73}};
    // Two notes back to back: the first ends where the second starts, 480 ticks in.
    song.notes = {{1, 60, 90, 0, 480}, {1, 62, 80, 480, 200}};
    const std::vector<std::uint8_t> track = trackOf(tools::encodeMidi(song));
    const std::vector<std::uint8_t> expected{
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // tempo 500000 µs a beat
        0x00, 0xC1, 73,                           // instrument of channel 1
        0x00, 0x91, 60,   90,                     // first note on
        0x83, 0x60, 0x81, 60,   0x40,             // 480 ticks later: first note off...
        0x00, 0x91, 62,   80,                     // ...before the second note on
        0x81, 0x48, 0x81, 62,   0x40,             // 200 ticks later: second note off
        0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(track, expected);
}
