// Numeric rules of the window model: 16-bit integers, single precision, CInt and number text.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

using Integer = std::int16_t; // a 16-bit signed window variable
using Single = float;         // single precision
using Boolean = std::int16_t; // True = -1, False = 0

inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

// Rounds to the nearest integer, halves to the even neighbour, and checks the 16-bit range.
// Throws std::overflow_error outside -32768..32767: a value past the 16-bit range is an error.
Integer cint(double value);

// Rounds half to even without the 16-bit check.
double roundHalfEven(double value);

// Narrows a double to single precision, as storing into a single variable does.
inline Single toSingle(double value) {
    return static_cast<Single>(value);
}

// The decimal text of a number: up to 15 significant digits, no trailing zeros, "0" for zero,
// "0." before a fraction below one and a leading "-" for negatives.
std::string numberText(double value);

} // namespace forms
