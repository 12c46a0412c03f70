// The window icons of the clip player's builds, drawn once into images.
#pragma once

#include <QImage>

namespace player {

// The application icon of the builds: a strip of film.
QImage filmStripIcon();
// The icon of the build oskel: a clapperboard in the sixteen standard colours.
QImage clapperboardIcon();

} // namespace player
