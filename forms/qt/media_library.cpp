#include "forms/qt/media_library.h"

#include <QCoreApplication>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <dlfcn.h>

namespace forms::qt {

namespace {

// The one place of the library: lib/ beside the program's folder, where it lies beside bin/ once
// installed and beside the folders of the programs that play in the build tree. Nowhere else is
// looked at: not the working folder, not the loader's search path, not a build tree.
QString placeOfTheLibrary() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/" MEDIA_LIBRARY_NAME);
}

MakeMediaBackend load(const QString& place) {
    // Loaded for good: the backends' code must outlive every player.
    void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning("Sounds and clips cannot play: %s", dlerror());
        return nullptr;
    }
    return reinterpret_cast<MakeMediaBackend>(dlsym(library, makeMediaBackendSymbol));
}

} // namespace

QFuture<MakeMediaBackend> mediaLibrary() {
    static const QFuture<MakeMediaBackend> loaded = QtConcurrent::run(load, placeOfTheLibrary());
    return loaded;
}

} // namespace forms::qt
