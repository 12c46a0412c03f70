// Colour values 0x00BBGGRR, with system colours named by a top byte of 0x80.
#pragma once

#include <QColor>
#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
           static_cast<Colour>(blue & 0xFF) << 16;
}

// Named colours that several windows use.
namespace colours {
inline constexpr Colour black = rgb(0, 0, 0);
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour red = rgb(255, 0, 0);
inline constexpr Colour green = rgb(0, 128, 0);
inline constexpr Colour blue = rgb(0, 0, 255);
inline constexpr Colour navy = rgb(0, 0, 128);
inline constexpr Colour olive = rgb(128, 128, 0);
inline constexpr Colour cyan = rgb(0, 255, 255);
inline constexpr Colour silver = rgb(192, 192, 192);
inline constexpr Colour grey = rgb(128, 128, 128);
} // namespace colours

// System colours in use by the windows (top byte 0x80, index in the low byte).
namespace system_colour {
inline constexpr Colour windowBackground = 0x80000005;
inline constexpr Colour windowText = 0x80000008;
inline constexpr Colour titleBarText = 0x80000009;
inline constexpr Colour buttonFace = 0x8000000F;
inline constexpr Colour buttonShadow = 0x80000010;
inline constexpr Colour grayText = 0x80000011;
inline constexpr Colour buttonText = 0x80000012;
inline constexpr Colour highlightText = 0x8000000E;
inline constexpr Colour highlight = 0x8000000D;
inline constexpr Colour buttonHighlight = 0x80000014;
} // namespace system_colour

// The RGB value a colour shows as; system colours come from a fixed table of the classic scheme.
Colour resolve(Colour colour);
QColor toQColor(Colour colour);
// The colour value of a Qt colour (no system colour).
Colour fromQColor(QColor colour);

} // namespace forms
