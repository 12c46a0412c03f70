#include "forms/qt/qt_animated_picture.h"

#include "forms/side_file.h"

#include <QFile>
#include <QPainter>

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
    const QRect before = picture_.rect();
    animation_ = std::move(*animation);
    picture_ = animation_.first;
    frame_ = 0;
    passesLeft_ = animation_.loopCount;
    state_ = State::Running;
    shown(before.united(picture_.rect()));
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
    showNext(0);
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
    return picture_;
}

void QtAnimatedPicture::showNext(size_t index) {
    frame_ = index;
    const GifFrame& frame = animation_.frames[index];
    if (!frame.changed.isEmpty()) {
        QPainter painter(&picture_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(frame.changed.topLeft(), frame.patch);
    }
    shown(frame.changed);
}

void QtAnimatedPicture::shown(const QRect& changed) {
    if (state_ == State::Running) timer_.start(animation_.frames[frame_].delayMs);
    if (!changed.isEmpty()) emit frameChanged(changed);
}

void QtAnimatedPicture::nextFrame() {
    if (frame_ + 1 < animation_.frames.size()) {
        showNext(frame_ + 1);
        return;
    }
    if (passesLeft_ == 0) {
        // The last pass ends on its last frame.
        state_ = State::NotRunning;
        finishPass();
        return;
    }
    if (passesLeft_ > 0) --passesLeft_;
    showNext(0);
    finishPass();
}

void QtAnimatedPicture::finishPass() {
    if (onAnimationFinished) onAnimationFinished();
    emit animationFinished();
}

} // namespace forms::qt
