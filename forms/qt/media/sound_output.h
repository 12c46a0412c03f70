// One decoded sound playing on the default audio output.
#pragma once

#include "forms/qt/media/sound_decoder.h"

#include <QElapsedTimer>
#include <memory>

namespace forms::qt {

class SoundStream;

// Starts playing at once. The audio output lives on the audio thread (audio_thread.h) and pulls
// the samples as it needs them, so a long tune is never held decoded whole. Without an audio
// device the sound plays silently: its position still runs to its end. The calls are made on
// the thread that made it and never wait for the audio output.
class SoundOutput {
  public:
    SoundOutput(std::unique_ptr<SoundDecoder> decoder, bool muted);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void setMuted(bool muted);
    void pause();
    void resume();
    // How far the sound has played, in milliseconds; its length once it has ended.
    qint64 positionMs() const;
    bool ended() const { return positionMs() >= lengthMs_; }

  private:
    qint64 lengthMs_;
    SoundStream* stream_; // on the audio thread, and deleted there
    // The position runs on a clock of its own, so it is the same with or without a device.
    QElapsedTimer running_;
    qint64 playedBeforeMs_ = 0; // played before the last pause
};

} // namespace forms::qt
