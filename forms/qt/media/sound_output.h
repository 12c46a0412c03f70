// One sound file playing on the sound server's default output.
#pragma once

#include "forms/qt/media/sound_decoder.h"

#include <chrono>
#include <memory>

namespace forms::qt {

class SoundStream;

// Starts playing as soon as the file is open and the connection to the sound server is ready
// (sound_server.h), neither of which waits for the thread that made it; the server then pulls
// the samples as it needs them, so a long tune is never held decoded whole. Without a sound
// server the sound plays silently: its position still runs to its end; a file that cannot be
// decoded stays at 0. The calls are made on the thread that made it and never wait.
class SoundOutput {
  public:
    SoundOutput(const QString& file, bool muted);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void setMuted(bool muted);
    void pause();
    void resume();
    // How far the sound has played since its file was opened, in milliseconds; its length once
    // it has ended.
    qint64 positionMs() const;
    bool ended() const;

  private:
    std::shared_ptr<SoundStream> stream_; // also held by its opening
    // The position runs on a clock of its own, so it is the same with or without a server.
    bool running_ = true;
    std::chrono::steady_clock::time_point since_; // made, or last resumed
    qint64 playedBeforeMs_ = 0;                   // played before the last pause
};

} // namespace forms::qt
