// Each item's right options, as the item table of the self-test lists them by hand.
#pragma once

namespace phasediagram::selftest::test_data {

constexpr int covered = -1; // no degree-of-freedom answer: the row is covered

// Each item's right options as the item table lists them: degree-of-freedom option (or covered)
// and phase-state option.
struct ItemAnswer {
    int item;
    int degrees;
    int phase;
};
constexpr ItemAnswer itemAnswers[] = {
    {0, 0, 23},        {1, 0, 24},        {2, covered, 25},  {3, 0, 28},        {4, 0, 32},
    {5, 0, 29},        {6, 0, 45},        {7, 0, 42},        {8, 0, 43},        {9, 0, 44},
    {10, covered, 20}, {11, covered, 18}, {12, covered, 18}, {13, covered, 14}, {14, covered, 14},
    {15, covered, 17}, {16, covered, 19}, {17, covered, 17}, {18, covered, 8},  {19, covered, 14},
    {20, covered, 14}, {21, covered, 14}, {22, covered, 14}, {23, covered, 14}, {24, covered, 14},
    {25, covered, 14}, {26, covered, 14}, {27, covered, 20}, {28, covered, 20}, {29, covered, 18},
    {30, covered, 19}, {31, covered, 16}, {32, 0, 45},       {33, 0, 42},       {34, 0, 44},
    {35, 0, 43},       {36, 2, 8},        {37, 2, 20},       {38, 2, 14},       {39, 1, 25},
    {40, 1, 25},       {41, 1, 26},       {42, 1, 34},       {43, 1, 32},       {44, 1, 32},
    {45, 1, 33},       {46, 1, 31},       {47, 1, 31},       {48, 1, 40},       {49, 1, 37},
    {50, 1, 38},
};

} // namespace phasediagram::selftest::test_data
