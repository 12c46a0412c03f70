// The window description of the clip player's Kavimo: a green window with two white captions,
// the media player and its pop-up menu. Each build sets its own icon.
#pragma once

#include "forms/window_description.h"

#include <QImage>
#include <string>

namespace player {

// What one build of the clip player sets at build time.
struct PlayerBuild {
    // Appended to the program folder, a stored name with a leading backslash: "\\morvik.avi".
    std::string defaultClipName;
    // Whether the load sets the height itself; otherwise it sets the width alone and the
    // proportion rule gives the height.
    bool loadSetsHeight = true;
    QImage icon;
};

forms::WindowDescription windowDescription(const PlayerBuild& build);

} // namespace player
