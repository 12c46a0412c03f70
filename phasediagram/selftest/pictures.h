// Pictures stored with the self-test window, drawn once by code.
#pragma once

#include <QImage>

namespace phasediagram::selftest {

// 457 × 500: the composite temperature–composition diagram that every item refers to, with the
// headings above it, its lettered points, named lines and numbered areas.
QImage compositeDiagram();

// 32 × 32 window icon: a frame with a red tick.
QImage selfTestIcon();

} // namespace phasediagram::selftest
