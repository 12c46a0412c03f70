#include "forms/qt/qt_animated_picture.h"

#include <QImage>
#include <QMovie>

namespace forms::qt {

QtAnimatedPicture::QtAnimatedPicture() = default;

QtAnimatedPicture::~QtAnimatedPicture() {
    if (movie_) movie_->disconnect(this);
}

int QtAnimatedPicture::loadGifFile(const std::string& path) {
    // Only a GIF counts: the reader is not allowed to guess another format from the content.
    auto movie = std::make_unique<QMovie>(QString::fromStdString(path), QByteArrayLiteral("gif"));
    if (!movie->isValid()) return 0;
    // Starting shows the first frame at once; an empty, truncated or foreign file has none.
    movie->start();
    if (movie->currentImage().isNull()) return 0;
    if (movie_) movie_->disconnect(this);
    movie_ = std::move(movie);
    lastFrame_ = movie_->currentFrameNumber();
    connect(movie_.get(), &QMovie::frameChanged, this, &QtAnimatedPicture::onFrame);
    // A file that asks for a limited number of passes ends with its last one.
    connect(movie_.get(), &QMovie::finished, this, &QtAnimatedPicture::finishPass);
    emit frameChanged();
    return loaded;
}

void QtAnimatedPicture::startAnimation() {
    if (!movie_) return;
    if (movie_->state() == QMovie::Paused) {
        movie_->setPaused(false);
        return;
    }
    if (movie_->state() == QMovie::NotRunning) movie_->start();
}

void QtAnimatedPicture::stopAnimation() {
    // Paused, not stopped: the frame on show stays until the animation starts again.
    if (movie_ && movie_->state() == QMovie::Running) movie_->setPaused(true);
}

bool QtAnimatedPicture::playing() const {
    return movie_ && movie_->state() == QMovie::Running;
}

QImage QtAnimatedPicture::currentFrame() const {
    return movie_ ? movie_->currentImage() : QImage();
}

void QtAnimatedPicture::onFrame(int frameNumber) {
    // Coming back to the first frame after a later one closes a pass of a looping animation.
    const bool wrapped = frameNumber == 0 && lastFrame_ > 0;
    lastFrame_ = frameNumber;
    emit frameChanged();
    if (wrapped) finishPass();
}

void QtAnimatedPicture::finishPass() {
    if (onAnimationFinished) onAnimationFinished();
    emit animationFinished();
}

} // namespace forms::qt
