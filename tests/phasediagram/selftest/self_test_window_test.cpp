// The self-test window: start, the item clock, the cover, option clicks, scoring, the end and the
// replay box.
#include "tests/phasediagram/selftest/self_test_fixture.h"

#include "forms/program_folder.h"

namespace phasediagram::selftest::test_data {
namespace {

constexpr forms::Colour red = forms::colours::red;
constexpr forms::Colour blue = forms::colours::blue;
constexpr int zero = 0, three = 3, gC = 6, gA_lA = 23, sB = 17, sAB = 20;

std::string itemSound() {
    return forms::programFile("\\Sound\\Problem.wav");
}
std::string endSound() {
    return forms::programFile("\\Sound\\end.mid");
}

TEST_F(SelfTest, WaitsForTheStartButtonWithOptionsDisabled) {
    EXPECT_TRUE(window.control("开始").visible);
    EXPECT_FALSE(clock().enabled());
    EXPECT_EQ(shownCaption(), "");
    for (int i = 0; i < optionCount; ++i)
        EXPECT_FALSE(option(i).enabled) << i;
    // Clicking a disabled option does nothing.
    choose(gA_lA);
    EXPECT_EQ(window.clickCount, 0);
    EXPECT_EQ(judgement(), "");
}

TEST_F(SelfTest, StartShowsTheFirstItemInRedAfterOneSecond) {
    clickOn(window.control("开始"));
    EXPECT_FALSE(window.control("开始").visible);
    EXPECT_EQ(shownCaption(), "");
    advance(window, 999);
    EXPECT_EQ(shownCaption(), "");
    advance(window, 1);
    EXPECT_EQ(shownCaption(), "a 点");
    EXPECT_EQ(window.control("题").foreColour, red);
    EXPECT_EQ(player().fileName(), itemSound());
    EXPECT_FALSE(coverShown());
    for (int i = 0; i < optionCount; ++i)
        EXPECT_TRUE(option(i).enabled) << i;
}

TEST_F(SelfTest, OneAnswerItemsCoverTheDegreeOfFreedomRow) {
    start();
    for (int item = 0; item < itemCount; ++item) {
        ASSERT_EQ(shownCaption(), quizItems[item]);
        const bool oneAnswer = item == 2 || (item >= 10 && item <= 31);
        EXPECT_EQ(coverShown(), oneAnswer) << quizItems[item];
        if (oneAnswer) {
            EXPECT_EQ(result(2).caption, "");
            EXPECT_EQ(result(2).height, 25);
            // A click on the covered "0" lands on the cover and counts nothing.
            choose(zero);
            EXPECT_EQ(window.clickCount, 0);
        }
        // Colours alternate from red on the first item.
        EXPECT_EQ(window.control("题").foreColour, item % 2 == 0 ? red : blue);
        tick(30);
    }
}

TEST_F(SelfTest, ItemClockMovesOnAfterThirtyTicksOrAtTheTickAfterCompletion) {
    start();
    tick(29);
    EXPECT_EQ(shownCaption(), "a 点");
    tick();
    EXPECT_EQ(shownCaption(), "b 点");
    EXPECT_EQ(player().calls,
              (std::vector<std::string>{"FileName=" + itemSound(), "FileName=" + itemSound()}));

    tick(5);
    choose(zero);
    EXPECT_EQ(shownCaption(), "b 点");
    choose(24);
    EXPECT_EQ(window.itemSeconds, 29);
    tick();
    EXPECT_EQ(shownCaption(), "c 点");
    EXPECT_EQ(window.itemSeconds, 0);
    EXPECT_EQ(judgement(), "");
}

TEST_F(SelfTest, TwoAnswerItemScoresEachRightClickAndDisablesTheClickedOption) {
    start();
    choose(zero);
    EXPECT_EQ(judgement(), "对");
    EXPECT_EQ(window.rightCount, 1);
    EXPECT_FALSE(option(zero).enabled);
    choose(gA_lA);
    EXPECT_EQ(judgement(), "对");
    EXPECT_EQ(window.rightCount, 2);
    // The click before re-enabled "0"; only the last clicked option is disabled.
    EXPECT_TRUE(option(zero).enabled);
    EXPECT_FALSE(option(gA_lA).enabled);
    // A third click before the next tick changes nothing.
    choose(three);
    EXPECT_EQ(window.clickCount, 2);
    EXPECT_EQ(judgement(), "对");
    EXPECT_EQ(window.rightCount, 2);
    tick();
    EXPECT_EQ(shownCaption(), "b 点");
}

TEST_F(SelfTest, OptionsOutsideTheKeyAreWrongStayEnabledAndStillCount) {
    start();
    for (const int wrong : {three, gC}) {
        choose(wrong);
        EXPECT_EQ(judgement(), "错");
        EXPECT_TRUE(option(wrong).enabled);
    }
    // Two wrong clicks complete the item with no point.
    EXPECT_EQ(window.rightCount, 0);
    EXPECT_EQ(window.itemSeconds, 29);
}

TEST_F(SelfTest, AKeyedOptionOfAnotherItemIsWrongAndDisabled) {
    start();
    choose(sB);
    EXPECT_EQ(judgement(), "错");
    EXPECT_FALSE(option(sB).enabled);
    EXPECT_EQ(window.rightCount, 0);
    EXPECT_EQ(window.clickCount, 1);
    EXPECT_NE(window.itemSeconds, 29);
}

TEST_F(SelfTest, OneAnswerItemIsCompleteAfterOneClickRightOrWrong) {
    start();
    while (shownCaption() != "g 点")
        tick(30);
    choose(sAB);
    EXPECT_EQ(judgement(), "对");
    EXPECT_EQ(window.rightCount, 1);
    EXPECT_EQ(window.itemSeconds, 29);
    // A second click on a one-answer item changes nothing.
    choose(sB);
    EXPECT_EQ(judgement(), "对");
    EXPECT_EQ(window.clickCount, 1);

    tick();
    ASSERT_EQ(shownCaption(), "i 点");
    choose(sB);
    EXPECT_EQ(judgement(), "错");
    EXPECT_EQ(window.rightCount, 1);
    EXPECT_EQ(window.itemSeconds, 29);
}

// Runs a whole test that scores exactly `points`, answering right until they are spent.
void runScoring(SelfTest& test, int points) {
    test.start();
    for (int item = 0; item < itemCount; ++item) {
        ASSERT_EQ(test.shownCaption(), quizItems[item]);
        test.answerRight(item, &points);
        test.waitForNextItem();
    }
}

TEST_F(SelfTest, MarkIsPointsOutOf79RoundedWithItsVerdict) {
    // mark = points × 100 / 79 to the nearest integer: 47 → 59.49, 48 → 60.76, 63 → 79.75,
    // 71 → 89.87, 75 → 94.94.
    const struct {
        int points, mark;
        const char* verdict;
    } cases[] = {
        {0, 0, "你可得加油啊！"},   {47, 59, "你可得加油啊！"}, {48, 61, "还得加把劲！"},
        {63, 80, "你学得还不错！"}, {71, 90, "你学得真不赖！"}, {75, 95, "你学得很好！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        replayBox.answers = {forms::MessageBoxResult::Ok};
        runScoring(*this, c.points);
        ASSERT_FALSE(replayBox.seen.empty());
        EXPECT_EQ(replayBox.seen.back().mark, std::to_string(c.mark));
        EXPECT_EQ(replayBox.seen.back().verdict, c.verdict);
        EXPECT_EQ(window.percentScore, c.mark);
        // OK leaves the window waiting for the next tick, from which the next case starts.
        EXPECT_EQ(window.rightCount, 0);
    }
}

TEST_F(SelfTest, AllRightAnswersGiveFullMarksAndOfferAReplay) {
    replayBox.answers = {forms::MessageBoxResult::Ok};
    runScoring(*this, fullScore);
    ASSERT_EQ(replayBox.seen.size(), 1u);
    const ReplayBox::Seen& box = replayBox.seen[0];
    EXPECT_EQ(box.text, "再来一次？");
    EXPECT_EQ(box.title, "提示窗口");
    EXPECT_EQ(box.buttons, forms::MessageBoxButtons::OkCancel);
    EXPECT_EQ(box.icon, forms::MessageBoxIcon::Information);
    EXPECT_EQ(box.mark, "100");
    EXPECT_EQ(box.verdict, "你学得很好！");
    EXPECT_TRUE(box.markShown);
    EXPECT_TRUE(box.verdictShown);
    EXPECT_EQ(player().fileName(), endSound());
    // 52 sounds in all: one per item, then the closing one.
    EXPECT_EQ(player().calls.size(), 52u);

    // OK: the mark is hidden, the points are 0 and item 0 comes at the next tick, in blue
    // because the last item (index 50) was red.
    EXPECT_FALSE(result(1).visible);
    EXPECT_FALSE(result(2).visible);
    EXPECT_EQ(shownCaption(), "");
    EXPECT_EQ(window.rightCount, 0);
    EXPECT_FALSE(window.control("开始").visible);
    tick();
    EXPECT_EQ(shownCaption(), "a 点");
    EXPECT_EQ(window.control("题").foreColour, blue);
    EXPECT_FALSE(window.unloaded());
}

TEST_F(SelfTest, CancelInTheReplayBoxClosesTheWindow) {
    replayBox.answers = {forms::MessageBoxResult::Cancel};
    runScoring(*this, 10);
    EXPECT_EQ(replayBox.seen.size(), 1u);
    EXPECT_TRUE(window.unloaded());
    EXPECT_EQ(window.nextItem, 0);
}

TEST_F(SelfTest, TheClockStandsStillWhileTheReplayBoxIsOpen) {
    std::vector<Integer> secondsSeen;
    replayBox.whileOpen = [&] {
        for (int k = 1; k <= 3; ++k) {
            window.runDueTimers(window.now() + k * 1000);
            secondsSeen.push_back(window.itemSeconds);
        }
    };
    replayBox.answers = {forms::MessageBoxResult::Ok};
    runScoring(*this, 0);
    EXPECT_EQ(replayBox.seen.size(), 1u);
    EXPECT_EQ(secondsSeen, (std::vector<Integer>{30, 30, 30}));
}

TEST_F(SelfTest, OptionUnderThePointerTurnsRedUntilThePointerLeavesForTheWindow) {
    start();
    forms::Control& hovered = option(gA_lA);
    window.pointerMove(0, 0, hovered.left + 5, hovered.top + 5);
    EXPECT_EQ(hovered.backColour, red);
    EXPECT_EQ(hovered.foreColour, forms::colours::white);
    EXPECT_EQ(window.pointer, forms::Pointer::Custom);
    EXPECT_EQ(window.customPointer.hotSpot, QPoint(12, 1));

    window.pointerMove(0, 0, 440, 480); // bare window below the options
    EXPECT_EQ(window.pointer, forms::Pointer::Default);
    // Every option that was not already pale turns pale with navy text; "1" to "3", pale by
    // design and never under the pointer, keep their design text colour.
    for (int i = 0; i < optionCount; ++i) {
        const bool paleByDesign = i >= 1 && i <= 3;
        EXPECT_EQ(option(i).backColour, 0x00FFFF80u) << i;
        EXPECT_EQ(option(i).foreColour,
                  paleByDesign ? forms::system_colour::windowText : 0x00800000u)
            << i;
    }
    // Once highlighted, "1" too comes back with navy text.
    window.pointerMove(0, 0, option(1).left + 5, option(1).top + 5);
    window.pointerMove(0, 0, 440, 480);
    EXPECT_EQ(option(1).foreColour, 0x00800000u);
}

} // namespace
} // namespace phasediagram::selftest::test_data
