/*
 * Turns a MidiSong into the bytes of a format-0, one-track standard MIDI file and writes them to
 * disk. eventsOf flattens the tempo, the program changes and an on/off pair for each note into
 * timed events sorted by tick. encodeMidi writes each event after its delta time, ends the track,
 * and wraps it in the MThd header and the MTrk chunk whose length it prefixes.
 */
#include "tools/midi_file.h"

#include <algorithm>
#include <fstream>

namespace tools {

namespace {

struct Event {
    int time;
    // Order values are 0 for tempo, 1 for programs, 2 for note-offs and 3 for note-ons, so setup
    // precedes notes at tick 0, and a key released and struck at one tick is released first.
    int order; // at equal times note-offs come before note-ons
    std::vector<std::uint8_t> bytes;
};

// Seven bits per byte, most significant group first, with the high bit set on every byte but the
// last; for example 200 gives groups 0x48 and 0x01 and is written 0x81 0x48. Five groups cover 32
// bits.
void appendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count-- > 0)
        out.push_back(static_cast<std::uint8_t>(groups[count] | (count ? 0x80 : 0)));
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

std::vector<Event> eventsOf(const MidiSong& song) {
    std::vector<Event> events;
    const std::uint32_t tempo = static_cast<std::uint32_t>(song.microsecondsPerBeat);
    events.push_back({0, 0, {0xFF, 0x51, 0x03, byte(tempo >> 16), byte(tempo >> 8), byte(tempo)}});
    for (const auto& [channel, program] : song.programs)
        events.push_back({0, 1, {byte(0xC0 | channel), byte(program)}});
    for (const Note& n : song.notes) {
        events.push_back({n.start, 3, {byte(0x90 | n.channel), byte(n.key), byte(n.velocity)}});
        events.push_back({n.start + n.length, 2, {byte(0x80 | n.channel), byte(n.key), 0x40}});
    }
    // Being stable, the sort keeps insertion order among events with equal time and order, such as
    // the notes of a chord.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
    return events;
}

} // namespace

std::vector<std::uint8_t> encodeMidi(const MidiSong& song) {
    std::vector<std::uint8_t> track;
    int now = 0;
    for (const Event& e : eventsOf(song)) {
        // Delta times are measured from the previous event, so the events must already be in time
        // order.
        appendVariableLength(track, static_cast<std::uint32_t>(e.time - now));
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
        now = e.time;
    }
    // The end-of-track meta event, at zero delta after the last event.
    const std::uint8_t endOfTrack[] = {0x00, 0xFF, 0x2F, 0x00};
    track.insert(track.end(), std::begin(endOfTrack), std::end(endOfTrack));

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2); // format 0
    appendBigEndian(file, 1, 2); // one track
    appendBigEndian(file, static_cast<std::uint32_t>(song.ticksPerBeat), 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    // The chunk length counts only the track bytes, so it is written after the track is complete.
    appendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

bool writeMidiFile(const std::string& path, const MidiSong& song) {
    const std::vector<std::uint8_t> bytes = encodeMidi(song);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream is false if opening or writing failed.
    return static_cast<bool>(out);
}

} // namespace tools
