// The content of the self-test: the 51 items, the 46 answer options with their places, the answer
// key, the one-answer items and the verdict bands.
#pragma once

#include <array>
#include <span>
#include <string>

namespace phasediagram::selftest {

inline constexpr int itemCount = 51;
inline constexpr int optionCount = 46;
// 23 one-answer items at one point and 28 two-answer items at two points.
inline constexpr int fullScore = 79;

// Captions of the hidden labels Label1(0..50), asked in index order.
extern const std::array<const char*, itemCount> quizItems;

struct AnswerOption {
    const char* caption;
    int left, top, width, height; // pixels of the client area
};
// The labels Label2(0..45): the degree-of-freedom row "0" to "3", then the one-, two- and
// three-phase groups right of the picture.
extern const std::array<AnswerOption, optionCount> answerOptions;

// The items for which an option is right, in the order they are tested; empty for an option that
// is never right.
std::span<const int> answerKey(int option);

// Items answered by one click (a phase state only): their degree-of-freedom row is covered.
bool isOneAnswerItem(int item);

// The verdict shown beside a mark of 0 to 100.
std::string verdictFor(int mark);

} // namespace phasediagram::selftest
