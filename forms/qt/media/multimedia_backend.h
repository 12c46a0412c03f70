// The media library's backend: sounds on the sound server, clips on GStreamer.
#pragma once

#include "forms/qt/media/clip.h"
#include "forms/qt/media/sound_output.h"
#include "forms/qt/media_backend.h"

#include <QObject>
#include <memory>
#include <vector>

namespace forms::qt {

// Plays MIDI and WAV sounds on the sound server's output, and AVI and MPEG clips through GStreamer,
// whose library is loaded and started only when the first clip opens. A missing file, a file it
// cannot decode, or a machine without an audio device leaves it silent; no call waits for the media
// framework or reports an error.
class MultimediaBackend : public QObject, public MediaBackend {
  public:
    MultimediaBackend();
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
    void makeClip(MakeClip make, const QString& file);
    void closeClip(bool fromItsSignal = false);
    void tellPictureChanged() const;

    std::string fileName_;
    bool muted_ = false;  // holds for the next file too
    bool paused_ = false; // also for a file still being opened
    quint64 request_ = 0; // counts the files put, so a late-opened file knows it is stale
    std::unique_ptr<SoundOutput> sound_;
    // The window paints the clip's latest picture itself, so the picture needs no native child
    // window and follows the window's own painting.
    std::unique_ptr<Clip> clip_;
    std::vector<std::unique_ptr<Clip>> failed_; // dropped once their calls returned
};

} // namespace forms::qt
