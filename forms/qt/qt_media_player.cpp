#include "forms/qt/qt_media_player.h"

#include "forms/qt/first_frame.h"
#include "forms/qt/media_library.h"
#include "forms/side_file.h"

#include <QFutureWatcher>
#include <QPointer>

namespace forms::qt {

namespace {

// A file that may not be opened (no regular file, or far too large) plays as silence: the
// backend is handed the empty text, which stops what played, and nothing ever opens the file.
std::string playableOrNothing(const std::string& path) {
    return !path.empty() && mayOpenSideFile(path, mediaFileKind(path)) ? path : std::string();
}

} // namespace

QtMediaPlayer::QtMediaPlayer() = default;

QtMediaPlayer::~QtMediaPlayer() = default;

void QtMediaPlayer::setFileName(const std::string& path) {
    fileName_ = path;
    paused_ = false; // a new file plays at once
    const std::string playable = playableOrNothing(path);
    if (backend_) {
        backend_->setFileName(playable);
        return;
    }
    // Stopping, or a file that cannot play, needs no library.
    if (!playable.empty()) loadLibrary();
}

void QtMediaPlayer::loadLibrary() {
    if (loadingLibrary_) return;
    loadingLibrary_ = true;
    afterFirstFrame([player = QPointer(this)] {
        if (player) player->makeBackendOnceLoaded();
    });
}

void QtMediaPlayer::makeBackendOnceLoaded() {
    const QFuture<MakeMediaBackend> library = mediaLibrary();
    if (library.isFinished()) {
        loadingLibrary_ = false;
        makeBackend(library.result());
        return;
    }
    using Loading = QFutureWatcher<MakeMediaBackend>;
    auto* loading = new Loading(this);
    connect(loading, &Loading::finished, this, [this, loading] {
        loading->deleteLater();
        loadingLibrary_ = false;
        makeBackend(loading->result());
    });
    loading->setFuture(library);
}

void QtMediaPlayer::makeBackend(MakeMediaBackend make) {
    if (!make) return;
    backend_.reset(make());
    backend_->pictureChanged = [this] { emit pictureChanged(); };
    backend_->frameChanged = [this] { emit frameChanged(); };
    backend_->setMute(muted_);
    if (const std::string playable = playableOrNothing(fileName_); !playable.empty())
        backend_->setFileName(playable);
    if (paused_) backend_->pause();
}

void QtMediaPlayer::setMute(bool muted) {
    muted_ = muted;
    if (backend_) backend_->setMute(muted);
}

void QtMediaPlayer::play() {
    paused_ = false;
    if (backend_) backend_->play();
}

void QtMediaPlayer::pause() {
    paused_ = true;
    if (backend_) backend_->pause();
}

bool QtMediaPlayer::showsPicture() const {
    return backend_ && backend_->showsPicture();
}

void QtMediaPlayer::paintPicture(QPainter& painter, const QRect& place) const {
    if (backend_) backend_->paintPicture(painter, place);
}

qint64 QtMediaPlayer::position() const {
    return backend_ ? backend_->position() : 0;
}

} // namespace forms::qt
