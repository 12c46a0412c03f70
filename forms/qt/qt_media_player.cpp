#include "forms/qt/qt_media_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

namespace forms::qt {

QtMediaPlayer::QtMediaPlayer() : audio_(std::make_unique<QAudioOutput>()) {}

QtMediaPlayer::~QtMediaPlayer() {
    closeClip();
    failed_.clear();
}

void QtMediaPlayer::setFileName(const std::string& path) {
    fileName_ = path;
    closeClip();
    const QString file = QString::fromStdString(path);
    // The empty text only stops; a missing file is not handed to the media framework at all.
    if (!file.isEmpty() && QFileInfo(file).isFile()) openClip(file);
}

void QtMediaPlayer::openClip(const QString& file) {
    clip_ = std::make_unique<QMediaPlayer>();
    clip_->setAudioOutput(audio_.get());
    if (video_) clip_->setVideoOutput(video_.data());
    connect(clip_.get(), &QMediaPlayer::hasVideoChanged, this, &QtMediaPlayer::pictureChanged);
    connect(clip_.get(), &QMediaPlayer::errorOccurred, this, &QtMediaPlayer::abandonClip);
    clip_->setSource(QUrl::fromLocalFile(file));
    // A backend may report an unreadable file while the source is being set.
    if (clip_) clip_->play();
}

void QtMediaPlayer::closeClip() {
    if (!clip_) return;
    clip_->disconnect(this);
    const bool hadPicture = clip_->hasVideo();
    clip_.reset();
    if (hadPicture) emit pictureChanged();
}

// The file could not be played: the pipeline is dropped once its signal has returned, and the
// player stays silent until the next file.
void QtMediaPlayer::abandonClip() {
    if (!clip_) return;
    clip_->disconnect(this);
    const bool hadPicture = clip_->hasVideo();
    failed_.push_back(std::move(clip_));
    QTimer::singleShot(0, this, [this] { failed_.clear(); });
    if (hadPicture) emit pictureChanged();
}

void QtMediaPlayer::setMute(bool muted) {
    audio_->setMuted(muted);
}

void QtMediaPlayer::play() {
    if (clip_) clip_->play();
}

void QtMediaPlayer::pause() {
    // A clip that has ended has nothing to halt. Pausing it would seek back to its start, and
    // after that seek the demuxer of a broken MPEG stream hangs when its pipeline is dropped.
    if (clip_ && clip_->mediaStatus() != QMediaPlayer::EndOfMedia) clip_->pause();
}

bool QtMediaPlayer::showsPicture() const {
    return clip_ && clip_->hasVideo();
}

void QtMediaPlayer::setVideoOutput(QVideoWidget* widget) {
    video_ = widget;
    if (clip_) clip_->setVideoOutput(widget);
}

qint64 QtMediaPlayer::position() const {
    return clip_ ? clip_->position() : 0;
}

} // namespace forms::qt
