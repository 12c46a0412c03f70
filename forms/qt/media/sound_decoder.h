// MIDI and WAV files decoded to samples piece by piece, so they play on the audio output
// without a media framework: a synthesiser with the whole framework behind it would take
// several times the memory of the window that plays the sound.
#pragma once

#include <QString>
#include <memory>

namespace forms::qt {

// The samples a decoder reads: 16-bit, channels interleaved.
struct SoundFormat {
    int sampleRate;
    int channelCount;
};

class SoundDecoder {
  public:
    virtual ~SoundDecoder() = default;
    virtual SoundFormat format() const = 0;
    // Fills up to maxSize bytes with the next whole frames; 0 at the end.
    virtual qint64 read(char* data, qint64 maxSize) = 0;
    // The sound's length in milliseconds.
    virtual qint64 lengthMs() const = 0;
};

// Whether the file begins as a MIDI or a WAV file does: such a file is a sound, played by a
// decoder, whatever its name.
bool isSoundFile(const QString& path);

// A decoder for a sound file; null when the file cannot be decoded (or, for MIDI, the
// synthesiser's instrument set is missing). It may be opened on one thread and read on another.
std::unique_ptr<SoundDecoder> soundDecoderFor(const QString& path);

} // namespace forms::qt
