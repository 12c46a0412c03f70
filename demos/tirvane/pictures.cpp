/*
 * Maps the window's pictures to resource paths; any panel index other than 0 gets the side
 * animation.
 */
#include "demos/tirvane/pictures.h"

namespace tirvane {

QImage backgroundPicture() {
    return QImage(QStringLiteral(":/tirvane/background.gif"));
}

std::string panelAnimation(int panel) {
    return panel == 0 ? ":/tirvane/middle.gif" : ":/tirvane/side.gif";
}

} // namespace tirvane
