#include "forms/qt/qt_media_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace forms::qt {

QtMediaPlayer::QtMediaPlayer()
    : player_(std::make_unique<QMediaPlayer>()), audio_(std::make_unique<QAudioOutput>())
{
    player_->setAudioOutput(audio_.get());
    connect(player_.get(), &QMediaPlayer::hasVideoChanged, this, &QtMediaPlayer::pictureChanged);
}

QtMediaPlayer::~QtMediaPlayer()
{
    player_->stop();
}

void QtMediaPlayer::setFileName(const std::string& path)
{
    fileName_ = path;
    player_->stop();
    if (path.empty()) {
        player_->setSource(QUrl());
        return;
    }
    const QString file = QString::fromStdString(path);
    // A missing file is not handed to the media framework at all.
    if (!QFileInfo(file).isFile()) {
        player_->setSource(QUrl());
        return;
    }
    player_->setSource(QUrl::fromLocalFile(file));
    player_->play();
}

void QtMediaPlayer::setMute(bool muted) { audio_->setMuted(muted); }

void QtMediaPlayer::play()
{
    if (!player_->source().isEmpty()) player_->play();
}

void QtMediaPlayer::pause()
{
    if (!player_->source().isEmpty()) player_->pause();
}

bool QtMediaPlayer::showsPicture() const { return player_->hasVideo(); }

void QtMediaPlayer::setVideoOutput(QVideoWidget* widget) { player_->setVideoOutput(widget); }

} // namespace forms::qt
