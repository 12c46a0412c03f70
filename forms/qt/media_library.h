// The media library (forms/qt/media), loaded once per program on a worker thread.
#pragma once

#include "forms/qt/media_backend.h"

#include <QFuture>

namespace forms::qt {

// The library's backend maker once it is loaded; null when it cannot be loaded, and then no file
// plays. The first call starts loading it.
QFuture<MakeMediaBackend> mediaLibrary();

} // namespace forms::qt
