// The clip library (libcourseware_clips), loaded with GStreamer on a worker thread.
#pragma once

#include "forms/qt/media/clip.h"

#include <QFuture>

namespace forms::qt {

// The library's clip maker once it is loaded and GStreamer has started (on a fresh user profile
// GStreamer first scans its plugins, which takes seconds); null when either fails, and then no
// clip plays. The first call starts loading it.
QFuture<MakeClip> clipLibrary();

} // namespace forms::qt
