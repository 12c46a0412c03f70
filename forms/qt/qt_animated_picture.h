// The animated-picture control on Qt's own GIF reader.
#pragma once

#include "forms/animated_picture.h"
#include "forms/qt/gif_animation.h"

#include <QObject>
#include <QRect>
#include <QTimer>
#include <memory>

namespace forms::qt {

// Plays a GIF whose frames are decoded once each (forms/qt/gif_animation.h): the frames keep their
// own delays and the file's loop setting; the end-of-animation event follows every pass, endless
// loops included. A file beside the program counts as unreadable unless it is a regular file of
// sensible size that decodes whole, which is decided before the control shows anything of it;
// the program's own pictures are built into it.
class QtAnimatedPicture : public QObject, public AnimatedPicture {
    Q_OBJECT
  public:
    QtAnimatedPicture();
    ~QtAnimatedPicture() override;

    int loadGifFile(const std::string& path) override;
    void startAnimation() override;
    void stopAnimation() override;
    bool playing() const override;

    QImage currentFrame() const override;

  signals:
    // A new frame shows; `changed` holds every pixel of the picture that differs from what showed
    // before, in the picture's own coordinates.
    void frameChanged(const QRect& changed);
    // The end-of-animation event has been raised and its handler has run.
    void animationFinished();

  private:
    enum class State { NotRunning, Running, Paused };

    // Shows frame `index`, which follows the one on show, and while running times the next one.
    void showNext(size_t index);
    // Times the frame on show while running, and tells what changed.
    void shown(const QRect& changed);
    void nextFrame();
    void finishPass();

    std::unique_ptr<GifAnimation> animation_;
    QImage picture_; // the frame on show, whole
    size_t frame_ = 0;
    int passesLeft_ = 0; // further passes after the current one: -1 endless
    State state_ = State::NotRunning;
    QTimer timer_;
    QTimer decodeAhead_; // decodes the frames one an event-loop turn once the window has shown
};

} // namespace forms::qt
