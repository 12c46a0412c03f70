#include "forms/qt/qt_animated_picture.h"

#include "forms/handler_call.h"
#include "forms/qt/first_frame.h"

#include "forms/side_file.h"

#include <QFile>
#include <QPointer>

namespace forms::qt {

namespace {

// The program's own pictures are built into it and checked when it is built; everything else is a
// file beside it, which has to decode whole before any of it shows.
std::unique_ptr<GifAnimation> openGif(const std::string& path) {
    if (path.starts_with(":/")) {
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly)) return nullptr;
        return GifAnimation::open(resource.readAll(), false);
    }
    const std::optional<QByteArray> content = readSideFile(path, SideFileKind::Picture);
    return content ? GifAnimation::open(*content, true) : nullptr;
}

} // namespace

QtAnimatedPicture::QtAnimatedPicture() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtAnimatedPicture::nextFrame);
    // The frames are decoded while the program waits for the user, so the animation's first pass
    // plays without decoding; a frame reached first is decoded as it shows.
    decodeAhead_.setInterval(0);
    connect(&decodeAhead_, &QTimer::timeout, this, [this] {
        if (!animation_ || !animation_->decodeAhead()) decodeAhead_.stop();
    });
}

QtAnimatedPicture::~QtAnimatedPicture() = default;

int QtAnimatedPicture::loadGifFile(const std::string& path) {
    std::unique_ptr<GifAnimation> animation = openGif(path);
    if (!animation) return 0;
    const QRect before = picture_.rect();
    animation_ = std::move(animation);
    picture_ = animation_->first();
    frame_ = 0;
    passesLeft_ = animation_->loopCount();
    state_ = State::Running;
    shown(before.united(picture_.rect()));
    afterFirstFrame([self = QPointer<QtAnimatedPicture>(this)] {
        if (self) self->decodeAhead_.start();
    });
    return loaded;
}

void QtAnimatedPicture::startAnimation() {
    if (!animation_ || state_ == State::Running) return;
    if (state_ == State::Paused) {
        state_ = State::Running;
        timer_.start(animation_->delayMs(frame_));
        return;
    }
    // An animation that has played all its passes starts over.
    passesLeft_ = animation_->loopCount();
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
    shown(animation_->showFrame(index, picture_));
}

void QtAnimatedPicture::shown(const QRect& changed) {
    if (state_ == State::Running) timer_.start(animation_->delayMs(frame_));
    if (!changed.isEmpty()) emit frameChanged(changed);
}

void QtAnimatedPicture::nextFrame() {
    if (animation_->hasFrameAfter(frame_)) {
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
    runHandler(onAnimationFinished);
    emit animationFinished();
}

} // namespace forms::qt
