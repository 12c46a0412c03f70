#include "forms/qt/media/sound_output.h"

#include <QMediaDevices>
#include <algorithm>

namespace forms::qt {

SoundOutput::SoundOutput(std::unique_ptr<SoundDecoder> decoder, bool muted)
    : decoder_(std::move(decoder)), lengthMs_(decoder_->lengthMs()),
      sink_(QMediaDevices::defaultAudioOutput(), decoder_->format()) {
    open(QIODevice::ReadOnly);
    setMuted(muted);
    sink_.start(this);
    running_.start();
}

SoundOutput::~SoundOutput() {
    sink_.stop();
}

void SoundOutput::setMuted(bool muted) {
    sink_.setVolume(muted ? 0.0 : 1.0);
}

void SoundOutput::pause() {
    if (!running_.isValid()) return;
    playedBeforeMs_ = positionMs();
    running_.invalidate();
    sink_.suspend();
}

void SoundOutput::resume() {
    if (running_.isValid()) return;
    running_.start();
    sink_.resume();
}

qint64 SoundOutput::positionMs() const {
    const qint64 now = playedBeforeMs_ + (running_.isValid() ? running_.elapsed() : 0);
    return std::min(now, lengthMs_);
}

qint64 SoundOutput::bytesAvailable() const {
    constexpr qint64 always = 1 << 16;
    return decoderDone_ ? QIODevice::bytesAvailable() : always + QIODevice::bytesAvailable();
}

qint64 SoundOutput::readData(char* data, qint64 maxSize) {
    if (decoderDone_) return 0;
    const qint64 read = decoder_->read(data, maxSize);
    decoderDone_ = read <= 0;
    return std::max<qint64>(read, 0);
}

} // namespace forms::qt
