// The pictures stored with tirvane's window: its background and the panels' animations, drawn by
// the project's GIF generator at build time and built into the program.
#pragma once

#include <QImage>
#include <string>

namespace tirvane {

// The background of Form1 (579 x 345): cylinders, the vertical heading and the variants' captions.
QImage backgroundPicture();
// The stored animation of a panel: 0 the vapour between the liquids, 1 the vapour beside them.
std::string panelAnimation(int panel);

} // namespace tirvane
