#include "forms/qt/media/sound_decoder.h"

#include <QFile>
#include <mutex>
#include <sndfile.h>
#include <utility>
#include <wildmidi_lib.h>

namespace forms::qt {

namespace {

// The instrument set WildMidi reads: Debian's configuration for the freepats patches.
constexpr char midiConfig[] = "/etc/wildmidi/wildmidi.cfg";
constexpr int midiRate = 44100;

// Tunes open on a worker thread while another may be playing: every call into the synthesiser
// holds this lock.
std::mutex& synthesiser() {
    static std::mutex lock;
    return lock;
}

// The synthesiser is set up once for the whole program, on first use, and loads only the
// instruments a tune uses. Called with the lock held.
bool midiReady() {
    static const bool ready = [] {
        if (!QFile::exists(QString::fromLatin1(midiConfig))) return false;
        return WildMidi_Init(midiConfig, midiRate, 0) == 0;
    }();
    return ready;
}

// The tune closed last stays open until the next tune has opened. WildMidi frees a tune's
// instruments as soon as no open tune uses them, and loading them again takes longer than a
// sound may wait: a tune cued again (the self-test's closing tune, the title music after a stop)
// or another on the same instruments then starts at once. Called with the lock held.
midi*& keptTune() {
    static midi* tune = nullptr;
    return tune;
}

class MidiDecoder : public SoundDecoder {
  public:
    explicit MidiDecoder(midi* tune) : tune_(tune) {}
    ~MidiDecoder() override {
        const std::lock_guard hold(synthesiser());
        if (midi* kept = std::exchange(keptTune(), tune_)) WildMidi_Close(kept);
    }
    MidiDecoder(const MidiDecoder&) = delete;
    MidiDecoder& operator=(const MidiDecoder&) = delete;

    SoundFormat format() const override { return {midiRate, 2}; }
    qint64 read(char* data, qint64 maxSize) override {
        constexpr qint64 frameBytes = 4; // two 16-bit channels
        const auto size = static_cast<uint32_t>(std::min<qint64>(maxSize, 1 << 20));
        const std::lock_guard hold(synthesiser());
        const int read = WildMidi_GetOutput(tune_, reinterpret_cast<int8_t*>(data),
                                            static_cast<uint32_t>(size - size % frameBytes));
        return std::max(read, 0);
    }
    qint64 lengthMs() const override {
        const std::lock_guard hold(synthesiser());
        const _WM_Info* info = WildMidi_GetInfo(tune_);
        return info ? static_cast<qint64>(info->approx_total_samples) * 1000 / midiRate : 0;
    }

  private:
    midi* tune_;
};

class WaveDecoder : public SoundDecoder {
  public:
    WaveDecoder(SNDFILE* file, const SF_INFO& info) : file_(file), info_(info) {}
    ~WaveDecoder() override { sf_close(file_); }
    WaveDecoder(const WaveDecoder&) = delete;
    WaveDecoder& operator=(const WaveDecoder&) = delete;

    SoundFormat format() const override { return {info_.samplerate, info_.channels}; }
    qint64 read(char* data, qint64 maxSize) override {
        const qint64 frameBytes = 2 * static_cast<qint64>(info_.channels);
        const sf_count_t frames =
            sf_readf_short(file_, reinterpret_cast<short*>(data), maxSize / frameBytes);
        return frames * frameBytes;
    }
    qint64 lengthMs() const override { return info_.frames * 1000 / info_.samplerate; }

  private:
    SNDFILE* file_;
    SF_INFO info_;
};

std::unique_ptr<SoundDecoder> openMidi(const QString& path) {
    const std::lock_guard hold(synthesiser());
    if (!midiReady()) return nullptr;
    midi* tune = WildMidi_Open(QFile::encodeName(path).constData());
    if (midi* kept = std::exchange(keptTune(), nullptr)) WildMidi_Close(kept);
    if (!tune) return nullptr;
    return std::make_unique<MidiDecoder>(tune);
}

std::unique_ptr<SoundDecoder> openWave(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) return nullptr;
    if (info.samplerate <= 0 || info.channels <= 0) {
        sf_close(file);
        return nullptr;
    }
    return std::make_unique<WaveDecoder>(file, info);
}

QByteArray beginningOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(12) : QByteArray();
}

bool isMidi(const QByteArray& start) {
    return start.startsWith("MThd");
}

bool isWave(const QByteArray& start) {
    return start.size() == 12 && start.startsWith("RIFF") && start.mid(8, 4) == "WAVE";
}

} // namespace

bool isSoundFile(const QString& path) {
    const QByteArray start = beginningOf(path);
    return isMidi(start) || isWave(start);
}

std::unique_ptr<SoundDecoder> soundDecoderFor(const QString& path) {
    const QByteArray start = beginningOf(path);
    if (isMidi(start)) return openMidi(path);
    if (isWave(start)) return openWave(path);
    return nullptr;
}

} // namespace forms::qt
