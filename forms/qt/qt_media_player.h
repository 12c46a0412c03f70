// The media-player control of the Qt host.
#pragma once

#include "forms/media_player.h"
#include "forms/qt/media_backend.h"

#include <QObject>
#include <functional>
#include <memory>

namespace forms::qt {

// Plays MIDI and WAV sounds and AVI and MPEG clips through the media library's backend. The
// library loads in the background once the first player is given a file; until it is there, the
// player keeps what it was asked (the file, mute, pause) and hands it on. A missing file, a file
// it cannot decode, a machine without an audio device, or a missing library leaves it silent; no
// call waits for the library or the media framework, or reports an error.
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
    // How far the current file has played, in milliseconds; 0 with none.
    qint64 position() const;

  signals:
    // The picture appeared or went away.
    void pictureChanged();
    // The picture shows a new frame.
    void frameChanged();

  private:
    struct Waiting;

    // Loads the library once the program's first frame is painted (forms/qt/first_frame.h).
    void loadLibrary();
    // Makes the backend now if the library is loaded, else once it is.
    void makeBackendOnceLoaded();
    // Makes the backend from the loaded library and hands it what was asked meanwhile, unless
    // the worker has made it already.
    void makeBackend(MakeMediaBackend make);
    void adopt(std::unique_ptr<MediaBackend> backend);
    // Before the backend is there, keeps what was asked for it and returns true; else adopts
    // the backend the worker made, if it did, and returns false: then it is to be asked.
    bool keepWhileLoading(const std::function<void(Waiting&)>& keep);

    std::string fileName_;
    bool loadingLibrary_ = false;
    std::shared_ptr<Waiting> waiting_;
    std::unique_ptr<MediaBackend> backend_;
};

} // namespace forms::qt
