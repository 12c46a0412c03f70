#include "forms/qt/media/sound_output.h"

#include "forms/qt/media/audio_thread.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace forms::qt {

namespace {

// What the audio output keeps queued. The sound server starts a stream once about this much is
// queued and sets its own latency near it: left to the server, a stream asks for two seconds,
// and a short sound starts late or not before the next one cuts it.
constexpr qint64 queuedUs = 50'000;
// How often the queue is topped up: a few times within what it holds.
constexpr int refillMs = 10;
// How long the output stays open after the last samples are written, so the server plays them
// out even at a long latency. An open output keeps a timer of Qt's running; closed, the sound
// costs nothing while the program idles.
constexpr int playOutMs = 1000;

} // namespace

// The samples of one sound written to its audio output, on the audio thread. The output's queue
// is kept full, so it starts as soon as the first samples are written.
class SoundStream : public QObject {
  public:
    explicit SoundStream(std::unique_ptr<SoundDecoder> decoder) : decoder_(std::move(decoder)) {
        refill_.setTimerType(Qt::PreciseTimer);
        refill_.setInterval(refillMs);
        connect(&refill_, &QTimer::timeout, this, &SoundStream::write);
        playOut_.setSingleShot(true);
        playOut_.setInterval(playOutMs);
        connect(&playOut_, &QTimer::timeout, this, [this] { sink_->stop(); });
        moveToThread(audioThread()->thread());
    }
    ~SoundStream() override {
        if (sink_) sink_->stop();
    }
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // The calls below run on the audio thread.
    void start(bool muted) {
        const QAudioFormat format = decoder_->format();
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        sink_->setBufferSize(format.bytesForDuration(queuedUs));
        setMuted(muted);
        queue_ = sink_->start();
        if (!queue_) return; // no audio device: the sound plays silently
        write();
        refill_.start();
    }
    void setMuted(bool muted) {
        if (sink_) sink_->setVolume(muted ? 0.0 : 1.0);
    }
    void pause() {
        refill_.stop();
        playOut_.stop();
        if (queue_) sink_->suspend();
    }
    void resume() {
        if (!queue_) return;
        sink_->resume();
        write();
        if (ended_)
            playOut_.start();
        else
            refill_.start();
    }

  private:
    // Fills the output's queue. After the last samples comes a queue's worth of silence: the
    // server starts a stream only once its queue is full, and a sound shorter than the queue
    // would otherwise never play.
    void write() {
        qint64 room = sink_->bytesFree();
        if (room <= 0) return;
        QByteArray samples(room, Qt::Uninitialized);
        const qint64 read = ended_ ? 0 : decoder_->read(samples.data(), room);
        if (read <= 0 && !ended_) {
            ended_ = true;
            refill_.stop();
            playOut_.start();
            samples.fill(0);
            queue_->write(samples);
            return;
        }
        if (read > 0) queue_->write(samples.constData(), read);
    }

    std::unique_ptr<SoundDecoder> decoder_;
    std::unique_ptr<QAudioSink> sink_; // made on the audio thread, so its timers run there
    QIODevice* queue_ = nullptr;       // the sink's, null without an audio device
    QTimer refill_{this};              // moves to the audio thread with it
    QTimer playOut_{this};
    bool ended_ = false;
};

SoundOutput::SoundOutput(std::unique_ptr<SoundDecoder> decoder, bool muted)
    : lengthMs_(decoder->lengthMs()), stream_(new SoundStream(std::move(decoder))) {
    QMetaObject::invokeMethod(stream_, [stream = stream_, muted] { stream->start(muted); });
    running_.start();
}

SoundOutput::~SoundOutput() {
    stream_->deleteLater();
}

void SoundOutput::setMuted(bool muted) {
    QMetaObject::invokeMethod(stream_, [stream = stream_, muted] { stream->setMuted(muted); });
}

void SoundOutput::pause() {
    if (!running_.isValid()) return;
    playedBeforeMs_ = positionMs();
    running_.invalidate();
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->pause(); });
}

void SoundOutput::resume() {
    if (running_.isValid()) return;
    running_.start();
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->resume(); });
}

qint64 SoundOutput::positionMs() const {
    const qint64 now = playedBeforeMs_ + (running_.isValid() ? running_.elapsed() : 0);
    return std::min(now, lengthMs_);
}

} // namespace forms::qt
