// The hosted media-player control: plays a sound or a clip named by a path.
#pragma once

#include <memory>
#include <string>

namespace forms {

// Every call returns, whatever the file: a missing or unplayable file leaves the player silent.
class MediaPlayer {
  public:
    virtual ~MediaPlayer() = default;
    // A path opens the file and plays it at once; putting the same path again plays it again.
    // The empty text stops playback.
    virtual void setFileName(const std::string& path) = 0;
    // The path last put.
    virtual std::string fileName() const = 0;
    virtual void setMute(bool muted) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Whether the player shows a moving picture in its place on the window: such a player takes
    // the mouse there even while the control itself is stored hidden.
    virtual bool showsPicture() const { return false; }
};

} // namespace forms
