#include "forms/qt/media/multimedia_backend.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace forms::qt {

MultimediaBackend::~MultimediaBackend() {
    closeClip();
    failed_.clear();
}

void MultimediaBackend::setFileName(const std::string& path) {
    fileName_ = path;
    ++soundRequest_; // a sound still being opened will not play
    sound_.reset();
    closeClip();
    const QString file = QString::fromStdString(path);
    // The empty text only stops; a missing file is not handed to the media framework at all.
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    if (isSoundFile(file))
        openSound(file);
    else
        openClip(file);
}

// Opening a tune loads its instruments, which takes longer than showing a window: it happens
// on a worker thread, and the sound starts once it is ready.
void MultimediaBackend::openSound(const QString& file) {
    using Opening = QFutureWatcher<std::unique_ptr<SoundDecoder>>;
    soundPaused_ = false;
    auto* opening = new Opening(this);
    connect(opening, &Opening::finished, this, [this, opening, request = soundRequest_] {
        opening->deleteLater();
        std::unique_ptr<SoundDecoder> decoder = opening->future().takeResult();
        if (request != soundRequest_ || !decoder) return;
        sound_ = std::make_unique<SoundOutput>(std::move(decoder), muted_);
        if (soundPaused_) sound_->pause();
    });
    opening->setFuture(QtConcurrent::run([file] { return soundDecoderFor(file); }));
}

void MultimediaBackend::openClip(const QString& file) {
    if (!audio_) {
        audio_ = std::make_unique<QAudioOutput>();
        audio_->setMuted(muted_);
        pictures_ = std::make_unique<QVideoSink>();
        connect(pictures_.get(), &QVideoSink::videoFrameChanged, this,
                [this](const QVideoFrame& frame) {
                    frame_ = frame;
                    if (frameChanged) frameChanged();
                });
    }
    clip_ = std::make_unique<QMediaPlayer>();
    clip_->setAudioOutput(audio_.get());
    clip_->setVideoSink(pictures_.get());
    connect(clip_.get(), &QMediaPlayer::hasVideoChanged, this,
            &MultimediaBackend::tellPictureChanged);
    connect(clip_.get(), &QMediaPlayer::errorOccurred, this, [this] { closeClip(true); });
    clip_->setSource(QUrl::fromLocalFile(file));
    // A backend may report an unreadable file while the source is being set.
    if (clip_) clip_->play();
}

// Stops and drops the current clip. A clip that failed is dropped from its own error signal, so
// its pipeline is deleted only once that signal has returned; the player stays silent until the
// next file.
void MultimediaBackend::closeClip(bool fromItsSignal) {
    if (!clip_) return;
    clip_->disconnect(this);
    const bool hadPicture = clip_->hasVideo();
    if (fromItsSignal) {
        failed_.push_back(std::move(clip_));
        QTimer::singleShot(0, this, [this] { failed_.clear(); });
    } else {
        clip_.reset();
    }
    frame_ = QVideoFrame();
    if (hadPicture) tellPictureChanged();
}

void MultimediaBackend::tellPictureChanged() const {
    if (pictureChanged) pictureChanged();
}

void MultimediaBackend::setMute(bool muted) {
    muted_ = muted;
    if (sound_) sound_->setMuted(muted);
    if (audio_) audio_->setMuted(muted);
}

void MultimediaBackend::play() {
    // As a clip does, a sound that has ended plays again from its start.
    soundPaused_ = false;
    if (sound_ && sound_->ended()) {
        sound_.reset();
        openSound(QString::fromStdString(fileName_));
    } else if (sound_) {
        sound_->resume();
    }
    if (clip_) clip_->play();
}

void MultimediaBackend::pause() {
    // A clip that has ended has nothing to halt. Pausing it would seek back to its start, and
    // after that seek the demuxer of a broken MPEG stream hangs when its pipeline is dropped.
    if (clip_ && clip_->mediaStatus() != QMediaPlayer::EndOfMedia) clip_->pause();
    soundPaused_ = true;
    if (sound_) sound_->pause();
}

bool MultimediaBackend::showsPicture() const {
    return clip_ && clip_->hasVideo();
}

void MultimediaBackend::paintPicture(QPainter& painter, const QRect& place) const {
    // A window shrunk below the player's margins leaves it no place.
    if (!showsPicture() || place.isEmpty()) return;
    painter.fillRect(place, Qt::black);
    if (!frame_.isValid()) return;
    QVideoFrame frame = frame_; // painting maps the frame's data
    frame.paint(&painter, place, {Qt::black, Qt::KeepAspectRatio});
}

qint64 MultimediaBackend::position() const {
    if (sound_) return sound_->positionMs();
    return clip_ ? clip_->position() : 0;
}

} // namespace forms::qt

// The library's entry point, looked up by name when a program loads it.
extern "C" Q_DECL_EXPORT forms::qt::MediaBackend* makeMediaBackend() {
    return new forms::qt::MultimediaBackend;
}
