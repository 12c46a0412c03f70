// The self-test window on fake services and the virtual clock, driven by clicks on its controls.
#pragma once

#include "phasediagram/selftest/quiz_tables.h"
#include "phasediagram/selftest/self_test_window.h"
#include "tests/phasediagram/selftest/item_answers.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace phasediagram::selftest::test_data {

using namespace forms::testing;

// The replay box: records what the window shows while it is open and answers as scripted.
class ReplayBox : public forms::MessageBoxService {
  public:
    struct Seen {
        std::string text, title;
        forms::MessageBoxButtons buttons;
        forms::MessageBoxIcon icon;
        std::string mark, verdict;
        bool markShown, verdictShown;
    };
    std::vector<Seen> seen;
    std::deque<forms::MessageBoxResult> answers;
    // Runs while the box is open (ticks that arrive meanwhile).
    std::function<void()> whileOpen;
    SelfTestWindow* window = nullptr;

    forms::MessageBoxResult show(forms::Form& form, const std::string& text,
                                 forms::MessageBoxButtons buttons,
                                 const std::string& title) override {
        return showWithIcon(form, text, buttons, title, forms::MessageBoxIcon::None);
    }
    forms::MessageBoxResult showWithIcon(forms::Form&, const std::string& text,
                                         forms::MessageBoxButtons buttons, const std::string& title,
                                         forms::MessageBoxIcon icon) override {
        forms::Control& mark = window->control("成绩", 1);
        forms::Control& verdict = window->control("成绩", 2);
        seen.push_back({text, title, buttons, icon, mark.caption, verdict.caption, mark.visible,
                        verdict.visible});
        if (whileOpen) whileOpen();
        if (answers.empty()) return forms::MessageBoxResult::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct SelfTest : ::testing::Test {
    FakeServices fakes;
    ReplayBox replayBox;
    SelfTestWindow window{fakes.services, {QImage(32, 32, QImage::Format_ARGB32), {12, 1}}};

    void SetUp() override {
        fakes.services.messageBox = &replayBox;
        replayBox.window = &window;
        window.load();
    }

    FakeMediaPlayer& player() { return playerOf<FakeMediaPlayer>(window.control("MediaPlayer1")); }
    forms::Timer& clock() { return window.timer("Timer1"); }
    forms::Control& option(int index) { return window.control("Label2", index); }
    forms::Control& result(int index) { return window.control("成绩", index); }
    const std::string& shownCaption() { return window.control("题").caption; }
    const std::string& judgement() { return result(6).caption; }
    bool coverShown() { return result(2).visible; }

    void tick(int n = 1) { ticks(window, clock(), n); }
    // Clicks the middle of a control, as a user does.
    void clickOn(forms::Control& control) {
        click(window, control.left + control.width / 2, control.top + control.height / 2);
    }
    void choose(int optionIndex) { clickOn(option(optionIndex)); }
    // Clicks 开始 and waits for the first item.
    void start() {
        clickOn(window.control("开始"));
        tick();
    }
    // Ticks until the next item shows or the test ends.
    void waitForNextItem() {
        const Integer before = window.nextItem;
        while (window.nextItem == before && clock().enabled() && !window.unloaded())
            tick();
    }
    // Clicks the right options of the shown item; with a budget, stops when it is spent.
    void answerRight(int item, int* budget = nullptr) {
        const ItemAnswer& answer = itemAnswers[item];
        for (const int right : {answer.degrees, answer.phase}) {
            if (right == covered) continue;
            if (budget && *budget == 0) return;
            choose(right);
            if (budget) --*budget;
        }
    }
};

} // namespace phasediagram::selftest::test_data
