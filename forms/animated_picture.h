// The hosted animated-picture control: shows a GIF animation and plays it on request.
#pragma once

#include "forms/events.h"

#include <QImage>
#include <string>

namespace forms {

// Every call returns, whatever the file: a file that cannot be read leaves the control as it was.
class AnimatedPicture {
  public:
    // The result of a load that succeeded.
    static constexpr int loaded = -1;

    virtual ~AnimatedPicture() = default;
    // Opens a GIF file (a path or a resource of the program) and plays it from its first frame;
    // the result is `loaded` (-1) when it loaded and 0 when it could not be read. Only a regular
    // file of sensible size (forms/side_file.h) whose every frame decodes in full can be read.
    virtual int loadGifFile(const std::string& path) = 0;
    // Plays the animation on from the frame on show; stopping keeps that frame on show.
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
    virtual bool playing() const = 0;
    // The frame on show, at the animation's own size; null before a file has loaded. The window
    // shows it at the control's top left corner, cut to the control: a larger picture shows its
    // top left part.
    virtual QImage currentFrame() const = 0;

    // Raised each time the animation has played through once.
    Handler onAnimationFinished;
};

} // namespace forms
