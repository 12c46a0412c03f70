// What plays a media player's files. It lives in the media library (forms/qt/media), which a
// program loads in the background once a player is first given a file: the media framework, the
// audio output and the sound decoders then cost a program nothing while it starts, and nothing
// at all if it plays no file.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

class QPainter;
class QRect;

namespace forms::qt {

// The calls are those of forms::MediaPlayer, made on the player's thread, on which the backend
// lives. For a sound a worker thread may make the backend and make its first calls (mute, file
// name, pause) while the player waits for it, so the sound need not wait for the player's thread.
class MediaBackend {
  public:
    virtual ~MediaBackend() = default;

    virtual void setFileName(const std::string& path) = 0;
    virtual void setMute(bool muted) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool showsPicture() const = 0;
    // Paints the clip's current picture into place, fitted with its proportions kept, on black.
    virtual void paintPicture(QPainter& painter, const QRect& place) const = 0;
    // How far the current file has played, in milliseconds; 0 with none.
    virtual qint64 position() const = 0;

    // Called when the picture appears or goes away, and when it shows a new frame.
    std::function<void()> pictureChanged;
    std::function<void()> frameChanged;
};

// The media library's one entry point, by this name: a new backend.
using MakeMediaBackend = MediaBackend* (*)();
inline constexpr char makeMediaBackendSymbol[] = "makeMediaBackend";

} // namespace forms::qt
