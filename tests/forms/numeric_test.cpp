#include "forms/colour.h"
#include "forms/numeric.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace forms;

TEST(Cint, RoundsHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},         {-0.5, 0},         {-1.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(cint(c.in), c.out) << c.in;
}

TEST(Cint, RefusesValuesOutsideSixteenBits) {
    EXPECT_THROW(cint(32767.5), std::overflow_error);
    EXPECT_THROW(cint(-32768.6), std::overflow_error);
}

TEST(NumberText, ShowsShortestDecimalUpToFifteenDigits) {
    const struct {
        double in;
        const char* out;
    } cases[] = {{0, "0"},
                 {0.12, "0.12"},
                 {-0.5, "-0.5"},
                 {117.2, "117.2"},
                 {1.0 / 3.0, "0.333333333333333"},
                 {250, "250"},
                 {-3, "-3"},
                 {0.1 + 0.2, "0.3"},
                 {0.0001, "0.0001"},
                 {1e-5, "1e-05"},
                 {-2.5e-7, "-2.5e-07"},
                 {1e15, "1e+15"},
                 {123456789012345678.0, "1.23456789012346e+17"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.in), c.out) << c.in;
}

TEST(Colour, SystemColoursResolveThroughTheTable) {
    EXPECT_EQ(resolve(rgb(1, 2, 3)), 0x030201u);
    EXPECT_EQ(resolve(system_colour::windowText), 0u);
    EXPECT_EQ(resolve(system_colour::highlightText), colours::white);
    EXPECT_EQ(toQColor(0x00C0C0FF), QColor(255, 192, 192));
}
