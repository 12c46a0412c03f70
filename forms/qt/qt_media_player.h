// The media-player control on Qt Multimedia.
#pragma once

#include "forms/media_player.h"

#include <QObject>
#include <memory>

class QMediaPlayer;
class QAudioOutput;
class QVideoWidget;

namespace forms::qt {

// Plays MIDI, WAV, AVI and MPEG through the platform's media framework. A missing file, a file
// it cannot decode, or a machine without an audio device leaves it silent; no call waits for
// the media framework or reports an error.
class QtMediaPlayer : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

    void setFileName(const std::string& path) override;
    std::string fileName() const override { return fileName_; }
    void setMute(bool muted) override;
    void play() override;
    void pause() override;
    bool showsPicture() const override;

    // Where the player shows a clip's picture.
    void setVideoOutput(QVideoWidget* widget);

signals:
    // The picture appeared or went away.
    void pictureChanged();

private:
    std::string fileName_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
};

} // namespace forms::qt
