// The animated-picture control on Qt's own GIF reader.
#pragma once

#include "forms/animated_picture.h"

#include <QObject>
#include <memory>

class QMovie;

namespace forms::qt {

// Decodes and times the animation with QMovie. The frames keep their own delays and the file's
// loop setting; the end-of-animation event follows every pass, endless loops included.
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
    // A new frame shows.
    void frameChanged();
    // The end-of-animation event has been raised and its handler has run.
    void animationFinished();

  private:
    void onFrame(int frameNumber);
    void finishPass();

    std::unique_ptr<QMovie> movie_;
    int lastFrame_ = -1;
};

} // namespace forms::qt
