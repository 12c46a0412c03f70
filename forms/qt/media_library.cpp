#include "forms/qt/media_library.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <dlfcn.h>

namespace forms::qt {

namespace {

// An installed program finds the library in lib/ beside its bin/; a program in the build tree
// finds it where it was built. Only these two places are tried, never the working folder.
QStringList placesOfTheLibrary() {
    const QString built = QStringLiteral(BUILT_MEDIA_LIBRARY);
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/") +
                QFileInfo(built).fileName(),
            built};
}

MakeMediaBackend load(const QStringList& places) {
    for (const QString& place : places) {
        if (!QFile::exists(place)) continue;
        // Loaded for good: the backends' code must outlive every player.
        if (void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL))
            return reinterpret_cast<MakeMediaBackend>(dlsym(library, makeMediaBackendSymbol));
        qWarning("Sounds and clips cannot play: %s", dlerror());
        return nullptr;
    }
    qWarning("Sounds and clips cannot play: the media library is missing");
    return nullptr;
}

} // namespace

QFuture<MakeMediaBackend> mediaLibrary() {
    static const QFuture<MakeMediaBackend> loaded = QtConcurrent::run(load, placesOfTheLibrary());
    return loaded;
}

} // namespace forms::qt
