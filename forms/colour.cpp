#include "forms/colour.h"

#include <array>

namespace forms {

namespace {
// The classic desktop scheme, so windows look the same on every machine.
constexpr std::array<Colour, 25> systemColours = {
    rgb(212, 208, 200), // 0 scroll bar
    rgb(58, 110, 165),  // 1 desktop
    rgb(10, 36, 106),   // 2 active title
    rgb(128, 128, 128), // 3 inactive title
    rgb(212, 208, 200), // 4 menu
    rgb(255, 255, 255), // 5 window background
    rgb(0, 0, 0),       // 6 window frame
    rgb(0, 0, 0),       // 7 menu text
    rgb(0, 0, 0),       // 8 window text
    rgb(255, 255, 255), // 9 title-bar text
    rgb(212, 208, 200), // 10 active border
    rgb(212, 208, 200), // 11 inactive border
    rgb(128, 128, 128), // 12 application workspace
    rgb(10, 36, 106),   // 13 highlight
    rgb(255, 255, 255), // 14 highlight text
    rgb(212, 208, 200), // 15 button face
    rgb(128, 128, 128), // 16 button shadow
    rgb(128, 128, 128), // 17 gray text
    rgb(0, 0, 0),       // 18 button text
    rgb(212, 208, 200), // 19 inactive title-bar text
    rgb(255, 255, 255), // 20 button highlight
    rgb(64, 64, 64),    // 21 3D dark shadow
    rgb(212, 208, 200), // 22 3D light
    rgb(0, 0, 0),       // 23 tooltip text
    rgb(255, 255, 225), // 24 tooltip background
};
} // namespace

Colour resolve(Colour colour) {
    if ((colour & 0xFF000000u) == 0x80000000u) {
        const auto index = colour & 0xFFu;
        return index < systemColours.size() ? systemColours[index] : 0;
    }
    return colour & 0x00FFFFFFu;
}

QColor toQColor(Colour colour) {
    const Colour value = resolve(colour);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

Colour fromQColor(QColor colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace forms
