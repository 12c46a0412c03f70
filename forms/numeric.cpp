#include "forms/numeric.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace forms {

double roundHalfEven(double value) {
    // The default floating-point rounding mode rounds to nearest with halves to even; every
    // region test of a fill rounds here, so it must stay cheap.
    return std::nearbyint(value);
}

Integer cint(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw std::overflow_error("integer overflow");
    return static_cast<Integer>(rounded);
}

std::string numberText(double value) {
    if (value == 0.0) return "0";
    // What printf's "%.15g" writes, without its locale and multiple-precision machinery: the
    // readouts of a slider drag write two numbers at every move.
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return {buffer, written.ptr};
}

} // namespace forms
