#include "phasediagram/selftest/self_test_window.h"

#include "forms/program_folder.h"
#include "phasediagram/selftest/pictures.h"
#include "phasediagram/selftest/quiz_tables.h"
#include "phasediagram/selftest/window_description.h"

#include <algorithm>
#include <string>
#include <utility>

namespace phasediagram::selftest {

using forms::Control;
namespace colours = forms::colours;

namespace {

constexpr Integer allItemsShown = itemCount;
constexpr int optionsOfTwoAnswerItem = 2;

} // namespace

SelfTestWindow::SelfTestWindow(forms::Services& services, forms::CustomPointer handPointer)
    : Form(services, windowDescription()), handPointer_(std::move(handPointer)) {
    surface().setPicture(compositeDiagram());
    onLoad = [this] { InitQuiz(); };
    onMouseMove = [this](const forms::MouseEvent&) { ClearOptionHighlight(); };
    control("开始").onClick = [this] { StartQuiz(); };
    timer("Timer1").onTimer = [this] { QuizTick(); };
    for (int i = 0; i < optionCount; ++i) {
        Control& option = control("Label2", i);
        option.onClick = [this, i] { CheckAnswer(static_cast<Integer>(i)); };
        option.onMouseMove = [this, i](const forms::MouseEvent&) { HighlightOption(i); };
    }
}

void SelfTestWindow::InitQuiz() {
    control("开始").visible = true;
    for (int i = 0; i <= 2; ++i)
        control("成绩", i).visible = false;
    control("题").caption.clear();
    itemSeconds = 0;
    nextItem = 0;
    rightCount = 0;
    enableOptions(false);
}

void SelfTestWindow::StartQuiz() {
    control("开始").visible = false;
    timer("Timer1").setEnabled(true);
}

void SelfTestWindow::QuizTick() {
    if (replayBoxOpen_) return;
    const Integer remembered = nextItem;
    ++itemSeconds;
    // The first item comes at the first tick after the start or a replay.
    if (remembered == 0) itemSeconds = secondsPerItem;
    if (itemSeconds != secondsPerItem) return;
    if (nextItem == allItemsShown)
        endTest();
    else
        showItem();
}

void SelfTestWindow::showItem() {
    Control& caption = control("题");
    caption.foreColour = caption.foreColour != colours::red ? colours::red : colours::blue;
    control("成绩", 1).visible = false;
    Control& cover = control("成绩", 2);
    if (isOneAnswerItem(nextItem)) {
        cover.caption.clear();
        cover.height = coverHeight;
        cover.visible = true;
    } else {
        cover.height = verdictHeight;
        cover.visible = false;
    }
    control("成绩", 6).caption.clear();
    caption.caption = control("Label1", nextItem).caption;
    play("\\Sound\\Problem.wav");
    enableOptions(true);
    ++nextItem;
    itemSeconds = 0;
    clickCount = 0;
}

void SelfTestWindow::endTest() {
    play("\\Sound\\end.mid");
    for (int i = 0; i <= 2; ++i)
        control("成绩", i).visible = true;
    Control& verdict = control("成绩", 2);
    verdict.height = verdictHeight;
    percentScore = forms::cint(rightCount * 100.0f / fullScore);
    control("成绩", 1).caption = std::to_string(percentScore);
    control("题").caption.clear();
    verdict.caption = verdictFor(percentScore);

    replayBoxOpen_ = true;
    replayAnswer = static_cast<Integer>(
        services().messageBox->showWithIcon(*this, "再来一次？", forms::MessageBoxButtons::OkCancel,
                                            "提示窗口", forms::MessageBoxIcon::Information));
    replayBoxOpen_ = false;

    if (replayAnswer == static_cast<Integer>(forms::MessageBoxResult::Ok)) {
        control("题").caption.clear();
        for (int i = 0; i <= 2; ++i)
            control("成绩", i).visible = false;
        rightCount = 0;
        nextItem = 0;
    } else {
        nextItem = 0;
        unload();
    }
}

int SelfTestWindow::shownItem() {
    const std::string& shown = control("题").caption;
    for (int j = 0; j < itemCount; ++j)
        if (control("Label1", j).caption == shown) return j;
    return -1;
}

void SelfTestWindow::CheckAnswer(Integer index) {
    const int item = shownItem();
    const bool oneAnswer = item >= 0 && isOneAnswerItem(item);
    if ((oneAnswer && clickCount >= 1) || clickCount >= optionsOfTwoAnswerItem) return;
    ++clickCount;
    enableOptions(true);

    Control& judgement = control("成绩", 6);
    const std::span<const int> rightFor = answerKey(index);
    if (!rightFor.empty()) {
        if (std::find(rightFor.begin(), rightFor.end(), item) != rightFor.end()) {
            rightCount += 1;
            judgement.caption = "对";
        } else {
            judgement.caption = "错";
        }
        control("Label2", index).enabled = false;
    } else {
        judgement.caption = "错";
    }

    // A complete item goes at the next tick.
    if (oneAnswer || clickCount == optionsOfTwoAnswerItem) itemSeconds = secondsPerItem - 1;
}

void SelfTestWindow::HighlightOption(int index) {
    if (pointer != forms::Pointer::Custom) {
        pointer = forms::Pointer::Custom;
        customPointer = handPointer_;
    }
    Control& option = control("Label2", index);
    if (option.backColour != colours::red) {
        option.backColour = colours::red;
        option.foreColour = colours::white;
    }
}

void SelfTestWindow::ClearOptionHighlight() {
    if (pointer != forms::Pointer::Default) pointer = forms::Pointer::Default;
    for (optionIndex = 0; optionIndex < optionCount; ++optionIndex) {
        Control& option = control("Label2", optionIndex);
        if (option.backColour != optionRestingBack) {
            option.backColour = optionRestingBack;
            option.foreColour = optionRestingText;
        }
    }
}

void SelfTestWindow::enableOptions(bool enabled) {
    for (optionIndex = 0; optionIndex < optionCount; ++optionIndex)
        control("Label2", optionIndex).enabled = enabled;
}

void SelfTestWindow::play(const char* storedName) {
    control("MediaPlayer1").player->setFileName(forms::programFile(storedName));
}

} // namespace phasediagram::selftest
