#include "forms/qt/qt_animated_picture.h"

#include "forms/side_file.h"

#include <QFile>

namespace forms::qt {

namespace {

// The program's own pictures are built into it; everything else is a file beside it.
std::optional<QByteArray> gifFileContent(const std::string& path) {
    if (path.starts_with(":/")) {
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
        return resource.readAll();
    }
    return readSideFile(path, SideFileKind::Picture);
}

} // namespace

QtAnimatedPicture::QtAnimatedPicture() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtAnimatedPicture::nextFrame);
}

QtAnimatedPicture::~QtAnimatedPicture() = default;

int QtAnimatedPicture::loadGifFile(const std::string& path) {
    const std::optional<QByteArray> content = gifFileContent(path);
    std::optional<GifAnimation> animation = content ? decodeGifAnimation(*content) : std::nullopt;
    if (!animation) return 0;
    const QRect before = animation_.frames.empty() ? QRect() : currentFrame().rect();
    animation_ = std::move(*animation);
    passesLeft_ = animation_.loopCount;
    state_ = State::Running;
    show(0, before.united(animation_.frames.front().image.rect()));
    return loaded;
}

void QtAnimatedPicture::startAnimation() {
    if (animation_.frames.empty() || state_ == State::Running) return;
    if (state_ == State::Paused) {
        state_ = State::Running;
        timer_.start(animation_.frames[frame_].delayMs);
        return;
    }
    // An animation that has played all its passes starts over.
    passesLeft_ = animation_.loopCount;
    state_ = State::Running;
    show(0, animation_.frames.front().changed);
}

void QtAnimatedPicture::stopAnimation() {
    // Paused, not stopped: the frame on show stays until the animation starts again.
    if (state_ != State::Running) return;
    state_ = State::Paused;
    timer_.stop();
}

bool QtAnimatedPicture::playing() const {
    return state_ == State::Running;
}

QImage QtAnimatedPicture::currentFrame() const {
    return animation_.frames.empty() ? QImage() : animation_.frames[frame_].image;
}

void QtAnimatedPicture::show(size_t index, const QRect& changed) {
    frame_ = index;
    if (state_ == State::Running) timer_.start(animation_.frames[index].delayMs);
    if (!changed.isEmpty()) emit frameChanged(changed);
}

void QtAnimatedPicture::nextFrame() {
    if (frame_ + 1 < animation_.frames.size()) {
        show(frame_ + 1, animation_.frames[frame_ + 1].changed);
        return;
    }
    if (passesLeft_ == 0) {
        // The last pass ends on its last frame.
        state_ = State::NotRunning;
        finishPass();
        return;
    }
    if (passesLeft_ > 0) --passesLeft_;
    show(0, animation_.frames.front().changed);
    finishPass();
}

void QtAnimatedPicture::finishPass() {
    if (onAnimationFinished) onAnimationFinished();
    emit animationFinished();
}

} // namespace forms::qt
