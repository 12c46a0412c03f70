#include "forms/qt/media/sound_output.h"

#include "forms/qt/media/sound_server.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <optional>
#include <pulse/context.h>
#include <pulse/stream.h>
#include <utility>
#include <vector>

namespace forms::qt {

namespace {

using Clock = std::chrono::steady_clock;

// What the stream keeps queued. The sound server starts a stream once this much is queued and
// sets its own latency near it: left to the server, a stream asks for two seconds, and a short
// sound starts late or not before the next one cuts it.
constexpr pa_usec_t queuedUs = 50'000;
// How much room the server waits for before it asks for more: a few times within the queue.
constexpr pa_usec_t refillUs = 10'000;

} // namespace

// The samples of one sound written to its stream. Everything here runs under the sound server's
// lock: the stream's requests come on the server's thread, the player's calls from its own.
class SoundStream {
  public:
    explicit SoundStream(bool muted) : muted_(muted) {}
    ~SoundStream() { close(); }
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Takes the opened file's decoder, off the server's lock, and opens the stream once the
    // server is ready. A sound stopped meanwhile drops it.
    static void take(const std::shared_ptr<SoundStream>& sound,
                     std::unique_ptr<SoundDecoder> decoder) {
        if (!decoder) return;
        const SoundServer::Lock hold;
        if (sound->closed_) return;
        sound->lengthMs_ = decoder->lengthMs();
        sound->decoder_ = std::move(decoder);
        sound->openedAt_ = Clock::now().time_since_epoch().count();
        SoundServer::instance().whenConnected(
            [sound](pa_context* context) { sound->open(context); });
    }
    // When the file was opened, and its length; nothing until then.
    std::optional<Clock::time_point> openedAt() const {
        const Clock::rep at = openedAt_;
        if (!at) return std::nullopt;
        return Clock::time_point(Clock::duration(at));
    }
    qint64 lengthMs() const { return lengthMs_; }

    void open(pa_context* context) {
        if (closed_) return;
        const SoundFormat format = decoder_->format();
        const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<uint32_t>(format.sampleRate),
                                  static_cast<uint8_t>(format.channelCount)};
        if (!pa_sample_spec_valid(&spec)) return;
        stream_ = pa_stream_new(context, "sound", &spec, nullptr);
        if (!stream_) return;
        const auto queued = static_cast<uint32_t>(pa_usec_to_bytes(queuedUs, &spec));
        const pa_buffer_attr queue{.maxlength = static_cast<uint32_t>(-1),
                                   .tlength = queued,
                                   .prebuf = queued,
                                   .minreq =
                                       static_cast<uint32_t>(pa_usec_to_bytes(refillUs, &spec)),
                                   .fragsize = static_cast<uint32_t>(-1)};
        pa_stream_set_write_callback(stream_, requested, this);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY |
                                                          (paused_ ? PA_STREAM_START_CORKED : 0));
        silence_.assign(queued, 0);
        if (pa_stream_connect_playback(stream_, nullptr, &queue, flags, nullptr, nullptr) < 0)
            close();
    }
    // Drops the stream: it stops at once, and nothing more happens to this object.
    void close() {
        closed_ = true;
        if (playedOut_) {
            pa_operation_cancel(playedOut_);
            pa_operation_unref(playedOut_);
            playedOut_ = nullptr;
        }
        if (!stream_) return;
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    void setMuted(bool muted) { muted_ = muted; }
    void setPaused(bool paused) {
        paused_ = paused;
        if (stream_) pa_operation_unref(pa_stream_cork(stream_, paused, nullptr, nullptr));
    }

  private:
    static void requested(pa_stream*, size_t bytes, void* self) {
        static_cast<SoundStream*>(self)->write(bytes);
    }
    // Fills the room the server asked for. After the last samples comes a queue's worth of
    // silence: the server starts a stream only once its queue is full, and a sound shorter than
    // the queue would otherwise never play. Once that has played, the stream closes, so an
    // ended sound keeps neither the program nor the server busy.
    void write(size_t bytes) {
        if (ended_) return;
        void* room = nullptr;
        if (pa_stream_begin_write(stream_, &room, &bytes) < 0 || !room) return;
        const qint64 read = decoder_->read(static_cast<char*>(room), static_cast<qint64>(bytes));
        if (read <= 0) {
            pa_stream_cancel_write(stream_);
            ended_ = true;
            pa_stream_write(stream_, silence_.data(), silence_.size(), nullptr, 0,
                            PA_SEEK_RELATIVE);
            playedOut_ = pa_stream_drain(stream_, drained, this);
            return;
        }
        if (muted_) std::fill_n(static_cast<char*>(room), read, 0);
        pa_stream_write(stream_, room, static_cast<size_t>(read), nullptr, 0, PA_SEEK_RELATIVE);
    }
    static void drained(pa_stream*, int, void* self) {
        auto* sound = static_cast<SoundStream*>(self);
        pa_operation_unref(std::exchange(sound->playedOut_, nullptr));
        sound->close();
    }

    std::unique_ptr<SoundDecoder> decoder_;
    // Set once by take(), read by the player's thread without the lock.
    std::atomic<qint64> lengthMs_ = 0;
    std::atomic<Clock::rep> openedAt_ = 0;
    bool muted_;
    bool paused_ = false;
    bool ended_ = false;
    bool closed_ = false;
    pa_stream* stream_ = nullptr;       // null until the server is ready, or without one
    pa_operation* playedOut_ = nullptr; // the wait for the last samples to play
    std::vector<char> silence_;
};

SoundOutput::SoundOutput(const QString& file, bool muted)
    : stream_(std::make_shared<SoundStream>(muted)), since_(Clock::now()) {
    // Opening a tune loads its instruments, which takes longer than showing a window: it
    // happens on a worker thread, which hands the decoder straight to the stream.
    QThreadPool::globalInstance()->start(
        [stream = stream_, file] { SoundStream::take(stream, soundDecoderFor(file)); });
    // The first sound connects to the server meanwhile.
    SoundServer::instance();
}

SoundOutput::~SoundOutput() {
    const SoundServer::Lock hold;
    stream_->close();
    stream_.reset(); // under the lock: the opening may hold the other reference
}

void SoundOutput::setMuted(bool muted) {
    const SoundServer::Lock hold;
    stream_->setMuted(muted);
}

void SoundOutput::pause() {
    if (!running_) return;
    playedBeforeMs_ = positionMs();
    running_ = false;
    const SoundServer::Lock hold;
    stream_->setPaused(true);
}

void SoundOutput::resume() {
    if (running_) return;
    running_ = true;
    since_ = Clock::now();
    const SoundServer::Lock hold;
    stream_->setPaused(false);
}

qint64 SoundOutput::positionMs() const {
    const std::optional<Clock::time_point> opened = stream_->openedAt();
    if (!opened) return 0;
    const auto runningMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               Clock::now() - std::max(since_, *opened))
                               .count();
    const qint64 now = playedBeforeMs_ + (running_ ? std::max<qint64>(runningMs, 0) : 0);
    return std::min(now, stream_->lengthMs());
}

bool SoundOutput::ended() const {
    return stream_->openedAt() && positionMs() >= stream_->lengthMs();
}

} // namespace forms::qt
