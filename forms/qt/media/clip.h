// A clip playing, as the media backend sees it. Clips play on GStreamer, which lives in a library
// of its own (libcourseware_clips, clip_library.h): loaded with the first clip, it costs a
// program that only plays sounds nothing.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

namespace forms::qt {

// Plays one file from its start; the calls are made on the thread that made it and never wait
// for the media framework.
class Clip : public QObject {
  public:
    virtual void setMuted(bool muted) = 0;
    // A clip that has ended plays again from its start.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Whether the clip has pictures: known once it is ready to play, or from its first picture.
    virtual bool hasPicture() const = 0;
    // The latest picture; null until the first arrives.
    virtual const QImage& picture() const = 0;
    virtual qint64 positionMs() const = 0;

    // Called when the clip turns out to have pictures, when a new picture arrives, and when the
    // clip fails (the clip may be dropped from that call).
    std::function<void()> pictureAppeared;
    std::function<void()> frameChanged;
    std::function<void()> failed;
};

// The clip library's entry points, by these names: starting GStreamer (false when it cannot
// start), and a new clip once it has started.
using StartClips = bool (*)();
using MakeClip = Clip* (*)(const QString& file, bool muted);
inline constexpr char startClipsSymbol[] = "startClips";
inline constexpr char makeClipSymbol[] = "makeClip";

} // namespace forms::qt
