// One decoded sound playing on the default audio output.
#pragma once

#include "forms/qt/media/sound_decoder.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <memory>

namespace forms::qt {

// Starts playing at once. The audio output pulls the samples as it needs them, so a long tune
// is never held decoded whole. Without an audio device the sound plays silently: its position
// still runs to its end.
class SoundOutput : public QIODevice {
  public:
    SoundOutput(std::unique_ptr<SoundDecoder> decoder, bool muted);
    ~SoundOutput() override;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void setMuted(bool muted);
    void pause();
    void resume();
    // How far the sound has played, in milliseconds; its length once it has ended.
    qint64 positionMs() const;
    bool ended() const { return positionMs() >= lengthMs_; }

    bool isSequential() const override { return true; }
    // Until the decoder has given its last samples, there is always more to read.
    qint64 bytesAvailable() const override;
    bool atEnd() const override { return decoderDone_; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::unique_ptr<SoundDecoder> decoder_;
    qint64 lengthMs_;
    bool decoderDone_ = false;
    QAudioSink sink_;
    // The position runs on a clock of its own, so it is the same with or without a device.
    QElapsedTimer running_;
    qint64 playedBeforeMs_ = 0; // played before the last pause
};

} // namespace forms::qt
