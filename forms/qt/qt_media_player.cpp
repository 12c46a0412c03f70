#include "forms/qt/qt_media_player.h"

#include "forms/qt/first_frame.h"
#include "forms/qt/media_library.h"
#include "forms/side_file.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <mutex>

namespace forms::qt {

namespace {

// A file that may not be opened (no regular file, or far too large) plays as silence: the
// backend is handed the empty text, which stops what played, and nothing ever opens the file.
std::string playableOrNothing(const std::string& path) {
    return !path.empty() && mayOpenSideFile(path, mediaFileKind(path)) ? path : std::string();
}

} // namespace

// What the player was asked while its library loads, shared with a worker thread that waits for
// the library. For a sound that thread makes the backend and starts the sound itself the moment
// the library is there, instead of waiting for the window's thread, which may still be busy
// starting the program. Whichever thread comes first makes the backend; the player adopts it.
struct QtMediaPlayer::Waiting {
    std::mutex lock;
    bool taken = false; // the backend is made, or the player is gone
    std::string file;   // playable, or empty
    bool muted = false;
    bool paused = false;
    std::unique_ptr<MediaBackend> made; // by the worker; it lives on the player's thread

    // Hands what was asked to a new backend.
    void startOn(MediaBackend& backend) const {
        backend.setMute(muted);
        if (!file.empty()) backend.setFileName(file);
        if (paused) backend.pause();
    }
    // On the worker, once the library is loaded.
    void makeForSound(MakeMediaBackend make) {
        const std::lock_guard hold(lock);
        if (taken || !make || file.empty() || mediaFileKind(file) != SideFileKind::Sound) return;
        taken = true;
        made.reset(make());
        startOn(*made);
    }
};

QtMediaPlayer::QtMediaPlayer() : waiting_(std::make_shared<Waiting>()) {}

QtMediaPlayer::~QtMediaPlayer() {
    std::unique_ptr<MediaBackend> made;
    const std::lock_guard hold(waiting_->lock);
    waiting_->taken = true;
    made = std::move(waiting_->made); // deleted here, on its own thread
}

bool QtMediaPlayer::keepWhileLoading(const std::function<void(Waiting&)>& keep) {
    if (backend_) return false;
    const std::lock_guard hold(waiting_->lock);
    if (waiting_->made) {
        adopt(std::move(waiting_->made));
        return false;
    }
    keep(*waiting_);
    return true;
}

void QtMediaPlayer::setFileName(const std::string& path) {
    fileName_ = path;
    const std::string playable = playableOrNothing(path);
    // A new file plays at once.
    if (!keepWhileLoading([&](Waiting& waiting) {
            waiting.file = playable;
            waiting.paused = false;
        })) {
        backend_->setFileName(playable);
        return;
    }
    // Stopping, or a file that cannot play, needs no library.
    if (!playable.empty()) loadLibrary();
}

void QtMediaPlayer::loadLibrary() {
    if (loadingLibrary_) return;
    loadingLibrary_ = true;
    afterFirstFrame([player = QPointer(this), waiting = waiting_] {
        QThreadPool::globalInstance()->start(
            [waiting] { waiting->makeForSound(mediaLibrary().result()); });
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
    if (backend_) return;
    const std::lock_guard hold(waiting_->lock);
    if (waiting_->made) {
        adopt(std::move(waiting_->made));
        return;
    }
    if (waiting_->taken || !make) return;
    waiting_->taken = true;
    std::unique_ptr<MediaBackend> made(make());
    waiting_->startOn(*made);
    adopt(std::move(made));
}

void QtMediaPlayer::adopt(std::unique_ptr<MediaBackend> backend) {
    backend_ = std::move(backend);
    backend_->pictureChanged = [this] { emit pictureChanged(); };
    backend_->frameChanged = [this] { emit frameChanged(); };
}

void QtMediaPlayer::setMute(bool muted) {
    if (!keepWhileLoading([&](Waiting& waiting) { waiting.muted = muted; }))
        backend_->setMute(muted);
}

void QtMediaPlayer::play() {
    if (!keepWhileLoading([](Waiting& waiting) { waiting.paused = false; })) backend_->play();
}

void QtMediaPlayer::pause() {
    if (!keepWhileLoading([](Waiting& waiting) { waiting.paused = true; })) backend_->pause();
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
