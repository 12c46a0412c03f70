// The answer key against the item table, the one-answer items and the verdict bands.
#include "phasediagram/selftest/quiz_tables.h"
#include "tests/phasediagram/selftest/item_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace phasediagram::selftest {
namespace {

using test_data::covered;
using test_data::ItemAnswer;
using test_data::itemAnswers;

// Scans every option index from 0 to optionCount−1 and keeps each whose answerKey lists the item,
// giving the options the key counts right for that item.
std::set<int> optionsRightFor(int item) {
    std::set<int> options;
    for (int option = 0; option < optionCount; ++option) {
        const auto items = answerKey(option);
        if (std::find(items.begin(), items.end(), item) != items.end()) options.insert(option);
    }
    return options;
}

TEST(AnswerKey, EveryItemHasExactlyItsRightOptions) {
    // The sizes must match, because each row's item value indexes quizItems below.
    ASSERT_EQ(std::size(itemAnswers), static_cast<size_t>(itemCount));
    for (const ItemAnswer& answer : itemAnswers) {
        SCOPED_TRACE(quizItems[answer.item]);
        // Item 36 {2, 8} expects {8, 2}. Item 10 (covered, 20) expects only {20}. Item 2 (covered,
        // 25) expects {25, 0}.
        std::set<int> expected{answer.phase};
        // Item 2 keeps "0" in the key although its row is covered.
        if (answer.degrees != covered || answer.item == 2)
            expected.insert(answer.degrees == covered ? 0 : answer.degrees);
        EXPECT_EQ(optionsRightFor(answer.item), expected);
        EXPECT_EQ(isOneAnswerItem(answer.item), answer.degrees == covered);
    }
}

TEST(AnswerKey, OptionsOutsideTheKeyAreNeverRight) {
    for (const int option : {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 21, 22, 27, 30, 35, 36, 39, 41})
        EXPECT_TRUE(answerKey(option).empty()) << answerOptions[option].caption;
    // Indices just outside 0..optionCount−1 must give an empty key.
    EXPECT_TRUE(answerKey(-1).empty());
    EXPECT_TRUE(answerKey(optionCount).empty());
}

TEST(AnswerKey, ItemCaptionsAreDistinctAndFullScoreIs79) {
    std::set<std::string> captions(quizItems.begin(), quizItems.end());
    EXPECT_EQ(captions.size(), static_cast<size_t>(itemCount));
    int points = 0;
    for (int item = 0; item < itemCount; ++item)
        points += isOneAnswerItem(item) ? 1 : 2;
    EXPECT_EQ(points, fullScore);
}

TEST(Verdicts, BandsMeetAtTheirEdges) {
    const struct {
        int mark;
        const char* verdict;
    } cases[] = {
        {0, "你可得加油啊！"},  {59, "你可得加油啊！"}, {60, "还得加把劲！"},
        {79, "还得加把劲！"},   {80, "你学得还不错！"}, {89, "你学得还不错！"},
        {90, "你学得真不赖！"}, {94, "你学得真不赖！"}, {95, "你学得很好！"},
        {100, "你学得很好！"},
    };
    // Each band edge is tested from both sides (59/60, 79/80, 89/90, 94/95), along with the ends 0
    // and 100.
    for (const auto& c : cases)
        EXPECT_EQ(verdictFor(c.mark), c.verdict) << c.mark;
}

} // namespace
} // namespace phasediagram::selftest
