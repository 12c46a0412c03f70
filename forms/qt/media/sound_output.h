// One decoded sound playing on the sound server's default output.
#pragma once

#include "forms/qt/media/sound_decoder.h"

#include <QElapsedTimer>
#include <memory>

namespace forms::qt {

class SoundStream;

// Starts playing at once: the stream opens as soon as the connection to the sound server is
// ready (sound_server.h), and the server pulls the samples as it needs them, so a long tune is
// never held decoded whole. Without a sound server the sound plays silently: its position still
// runs to its end. The calls are made on the thread that made it and never wait for the server.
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
    std::shared_ptr<SoundStream> stream_; // also held by its opening until the server is ready
    // The position runs on a clock of its own, so it is the same with or without a server.
    QElapsedTimer running_;
    qint64 playedBeforeMs_ = 0; // played before the last pause
};

} // namespace forms::qt
