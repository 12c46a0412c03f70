#include "forms/qt/media/clip_library.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <dlfcn.h>

namespace forms::qt {

namespace {

// The clip library lies beside this library, wherever that was loaded from.
QString placeOfTheClipLibrary() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&clipLibrary), &self) || !self.dli_fname) return {};
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() +
           QStringLiteral("/libcourseware_clips.so");
}

MakeClip load() {
    const QString place = placeOfTheClipLibrary();
    // Loaded for good: the clips' code must outlive every player.
    void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning("Clips cannot play: %s", dlerror());
        return nullptr;
    }
    const auto start = reinterpret_cast<StartClips>(dlsym(library, startClipsSymbol));
    if (!start || !start()) {
        qWarning("Clips cannot play: GStreamer does not start");
        return nullptr;
    }
    return reinterpret_cast<MakeClip>(dlsym(library, makeClipSymbol));
}

} // namespace

QFuture<MakeClip> clipLibrary() {
    static const QFuture<MakeClip> loaded = QtConcurrent::run(load);
    return loaded;
}

} // namespace forms::qt
