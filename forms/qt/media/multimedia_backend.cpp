#include "forms/qt/media/multimedia_backend.h"

#include "forms/qt/media/clip_library.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace forms::qt {

MultimediaBackend::MultimediaBackend() {
    // A player's worker may make it, to start a sound without waiting for the player's thread;
    // it lives on that thread all the same.
    if (const QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
}

MultimediaBackend::~MultimediaBackend() {
    closeClip();
    failed_.clear();
}

void MultimediaBackend::setFileName(const std::string& path) {
    fileName_ = path;
    ++request_; // a file still being opened will not play
    paused_ = false;
    sound_.reset();
    closeClip();
    const QString file = QString::fromStdString(path);
    // The empty text only stops; a missing file is not handed to the decoders at all.
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    if (isSoundFile(file))
        openSound(file);
    else
        openClip(file);
}

void MultimediaBackend::openSound(const QString& file) {
    sound_ = std::make_unique<SoundOutput>(file, muted_);
    if (paused_) sound_->pause();
}

// The first clip waits for the clip library to load and GStreamer to start on a worker thread.
void MultimediaBackend::openClip(const QString& file) {
    // A worker that made the backend for a file named as a sound may find a clip in it: the
    // clip opens on the backend's own thread, where its objects live.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, file, request = request_] {
            if (request == request_) openClip(file);
        });
        return;
    }
    const QFuture<MakeClip> library = clipLibrary();
    if (library.isFinished()) {
        makeClip(library.result(), file);
        return;
    }
    auto* loading = new QFutureWatcher<MakeClip>(this);
    connect(loading, &QFutureWatcher<MakeClip>::finished, this,
            [this, loading, file, request = request_] {
                loading->deleteLater();
                if (request == request_) makeClip(loading->result(), file);
            });
    loading->setFuture(library);
}

void MultimediaBackend::makeClip(MakeClip make, const QString& file) {
    if (!make) return;
    clip_.reset(make(file, muted_));
    clip_->pictureAppeared = [this] { tellPictureChanged(); };
    clip_->frameChanged = [this] {
        if (frameChanged) frameChanged();
    };
    clip_->failed = [this] { closeClip(true); };
    if (paused_) clip_->pause();
}

// Stops and drops the current clip. A clip that failed is dropped from its own call, so it is
// deleted only once that call has returned; the player stays silent until the next file.
void MultimediaBackend::closeClip(bool fromItsSignal) {
    if (!clip_) return;
    const bool hadPicture = clip_->hasPicture();
    clip_->pictureAppeared = nullptr;
    clip_->frameChanged = nullptr;
    clip_->failed = nullptr;
    if (fromItsSignal) {
        failed_.push_back(std::move(clip_));
        QTimer::singleShot(0, this, [this] { failed_.clear(); });
    } else {
        clip_.reset();
    }
    if (hadPicture) tellPictureChanged();
}

void MultimediaBackend::tellPictureChanged() const {
    if (pictureChanged) pictureChanged();
}

void MultimediaBackend::setMute(bool muted) {
    muted_ = muted;
    if (sound_) sound_->setMuted(muted);
    if (clip_) clip_->setMuted(muted);
}

void MultimediaBackend::play() {
    // As a clip does, a sound that has ended plays again from its start.
    paused_ = false;
    if (sound_ && sound_->ended()) {
        sound_.reset();
        openSound(QString::fromStdString(fileName_));
    } else if (sound_) {
        sound_->resume();
    }
    if (clip_) clip_->play();
}

void MultimediaBackend::pause() {
    paused_ = true;
    if (sound_) sound_->pause();
    if (clip_) clip_->pause();
}

bool MultimediaBackend::showsPicture() const {
    return clip_ && clip_->hasPicture();
}

void MultimediaBackend::paintPicture(QPainter& painter, const QRect& place) const {
    // A window shrunk below the player's margins leaves it no place.
    if (!showsPicture() || place.isEmpty()) return;
    painter.fillRect(place, Qt::black);
    const QImage& picture = clip_->picture();
    if (picture.isNull()) return; // black until the first picture arrives
    QRect fitted(QPoint(), picture.size().scaled(place.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(place.center());
    painter.drawImage(fitted, picture);
}

qint64 MultimediaBackend::position() const {
    if (sound_) return sound_->positionMs();
    return clip_ ? clip_->positionMs() : 0;
}

} // namespace forms::qt

// The library's entry point, looked up by name when a program loads it.
extern "C" Q_DECL_EXPORT forms::qt::MediaBackend* makeMediaBackend() {
    return new forms::qt::MultimediaBackend;
}
