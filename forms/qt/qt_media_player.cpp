#include "forms/qt/qt_media_player.h"

#include "forms/program_folder.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QUrl>

namespace forms::qt {

namespace {

// GStreamer's synthesiser loads the first soundfont it finds under the system data folders. A
// program that brings a soundfont folder of its own beside it (a small General MIDI set, so the
// synthesiser does not hold a large one in memory) puts that folder first.
void preferProgramSoundfont() {
    const QString own = QString::fromStdString(programFolder()) + QStringLiteral("/soundfont");
    if (!QFileInfo(own + QStringLiteral("/sounds/sf2")).isDir()) return;
    QByteArray folders = qgetenv("XDG_DATA_DIRS");
    if (folders.isEmpty()) folders = "/usr/local/share:/usr/share"; // the standard default
    qputenv("XDG_DATA_DIRS", QFile::encodeName(own) + ':' + folders);
}

// MIDI needs GStreamer's synthesiser: Qt's other media backend cannot play it. The backend is
// chosen when the first media object is made, so this runs before the audio output exists.
std::unique_ptr<QAudioOutput> makeAudioOutput() {
    static const bool prepared = [] {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        preferProgramSoundfont();
        return true;
    }();
    (void)prepared;
    return std::make_unique<QAudioOutput>();
}

} // namespace

QtMediaPlayer::QtMediaPlayer() : audio_(makeAudioOutput()) {
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        frame_ = frame;
        emit frameChanged();
    });
}

QtMediaPlayer::~QtMediaPlayer() {
    closeClip();
    failed_.clear();
}

void QtMediaPlayer::setFileName(const std::string& path) {
    fileName_ = path;
    closeClip();
    const QString file = QString::fromStdString(path);
    // The empty text only stops; a missing file is not handed to the media framework at all.
    if (!file.isEmpty() && QFileInfo(file).isFile()) openClip(file);
}

void QtMediaPlayer::openClip(const QString& file) {
    clip_ = std::make_unique<QMediaPlayer>();
    clip_->setAudioOutput(audio_.get());
    clip_->setVideoSink(&sink_);
    connect(clip_.get(), &QMediaPlayer::hasVideoChanged, this, &QtMediaPlayer::pictureChanged);
    connect(clip_.get(), &QMediaPlayer::errorOccurred, this, [this] { closeClip(true); });
    clip_->setSource(QUrl::fromLocalFile(file));
    // A backend may report an unreadable file while the source is being set.
    if (clip_) clip_->play();
}

// Stops and drops the current clip. A clip that failed is dropped from its own error signal, so
// its pipeline is deleted only once that signal has returned; the player stays silent until the
// next file.
void QtMediaPlayer::closeClip(bool fromItsSignal) {
    if (!clip_) return;
    clip_->disconnect(this);
    const bool hadPicture = clip_->hasVideo();
    if (fromItsSignal) {
        failed_.push_back(std::move(clip_));
        QTimer::singleShot(0, this, [this] { failed_.clear(); });
    } else {
        clip_.reset();
    }
    frame_ = QVideoFrame();
    if (hadPicture) emit pictureChanged();
}

void QtMediaPlayer::setMute(bool muted) {
    audio_->setMuted(muted);
}

void QtMediaPlayer::play() {
    if (clip_) clip_->play();
}

void QtMediaPlayer::pause() {
    // A clip that has ended has nothing to halt. Pausing it would seek back to its start, and
    // after that seek the demuxer of a broken MPEG stream hangs when its pipeline is dropped.
    if (clip_ && clip_->mediaStatus() != QMediaPlayer::EndOfMedia) clip_->pause();
}

bool QtMediaPlayer::showsPicture() const {
    return clip_ && clip_->hasVideo();
}

void QtMediaPlayer::paintPicture(QPainter& painter, const QRect& place) const {
    // A window shrunk below the player's margins leaves it no place.
    if (!showsPicture() || place.isEmpty()) return;
    painter.fillRect(place, Qt::black);
    if (!frame_.isValid()) return;
    QVideoFrame frame = frame_; // painting maps the frame's data
    frame.paint(&painter, place, {Qt::black, Qt::KeepAspectRatio});
}

qint64 QtMediaPlayer::position() const {
    return clip_ ? clip_->position() : 0;
}

} // namespace forms::qt
