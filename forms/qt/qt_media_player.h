// The media-player control on Qt Multimedia.
#pragma once

#include "forms/media_player.h"
#include "forms/qt/sound_output.h"

#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>
#include <vector>

class QMediaPlayer;
class QAudioOutput;
class QPainter;
class QRect;

namespace forms::qt {

// Plays MIDI and WAV sounds on the audio output, and AVI and MPEG clips through the platform's
// media framework, which is loaded only when the first clip opens. A missing file, a file it
// cannot decode, or a machine without an audio device leaves it silent; no call waits for the
// media framework or reports an error.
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

    // Paints the clip's current picture into place, fitted with its proportions kept, on black.
    void paintPicture(QPainter& painter, const QRect& place) const;
    // How far the current clip has played, in milliseconds; 0 with no clip.
    qint64 position() const;

  signals:
    // The picture appeared or went away.
    void pictureChanged();
    // The picture shows a new frame.
    void frameChanged();

  private:
    void openSound(const QString& file);
    void openClip(const QString& file);
    void closeClip(bool fromItsSignal = false);

    std::string fileName_;
    bool muted_ = false; // holds for the next file too
    std::unique_ptr<SoundOutput> sound_;
    quint64 soundRequest_ = 0; // counts the files put, so a late-opened sound knows it is stale
    bool soundPaused_ = false; // also for a sound still being opened
    // The clips' sound and pictures, made with the first clip. The frames of every clip come to
    // the one sink; the window paints the latest one itself, so the picture needs no native
    // child window and follows the window's own painting.
    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QVideoSink> pictures_;
    QVideoFrame frame_;
    // One media pipeline per opened file: a pipeline that failed on a file blocks for a second
    // in every later state change, while dropping it and starting afresh costs nothing.
    std::unique_ptr<QMediaPlayer> clip_;
    std::vector<std::unique_ptr<QMediaPlayer>> failed_; // dropped once their signals returned
};

} // namespace forms::qt
