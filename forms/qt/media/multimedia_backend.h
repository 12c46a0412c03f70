// The media library's backend: sounds on Qt's audio output, clips on Qt Multimedia.
#pragma once

#include "forms/qt/media/sound_output.h"
#include "forms/qt/media_backend.h"

#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>
#include <vector>

class QMediaPlayer;
class QAudioOutput;

namespace forms::qt {

// Plays MIDI and WAV sounds on the audio output, and AVI and MPEG clips through the platform's
// media framework, which is loaded only when the first clip opens. A missing file, a file it
// cannot decode, or a machine without an audio device leaves it silent; no call waits for the
// media framework or reports an error.
class MultimediaBackend : public QObject, public MediaBackend {
  public:
    MultimediaBackend() = default;
    ~MultimediaBackend() override;

    void setFileName(const std::string& path) override;
    void setMute(bool muted) override;
    void play() override;
    void pause() override;
    bool showsPicture() const override;
    void paintPicture(QPainter& painter, const QRect& place) const override;
    qint64 position() const override;

  private:
    void openSound(const QString& file);
    void openClip(const QString& file);
    void closeClip(bool fromItsSignal = false);
    void tellPictureChanged() const;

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
