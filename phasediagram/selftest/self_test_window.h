// The self-test window 自测: a timed multiple-choice test on the composite diagram, one item at a
// time on a one-second clock, with a mark, a verdict and a replay.
#pragma once

#include "forms/form.h"
#include "forms/numeric.h"

namespace phasediagram::selftest {

using forms::Integer;
using forms::Single;

class SelfTestWindow : public forms::Form {
  public:
    // handPointer: the pointing hand that the options show, borrowed from the main window.
    SelfTestWindow(forms::Services& services, forms::CustomPointer handPointer);

    // Ticks an item stays unless it is complete earlier.
    static constexpr Integer secondsPerItem = 30;

    // --- window state ---
    Integer itemSeconds = 0;  // ticks since the current item was shown
    Integer nextItem = 0;     // next item to show; 51 once every item was shown
    Integer clickCount = 0;   // option clicks on the current item
    Integer optionIndex = 0;  // loop index over the options
    Single rightCount = 0;    // points of this run (whole numbers)
    Integer percentScore = 0; // mark of the finished run
    Integer replayAnswer = 0; // button chosen in the replay box

    // --- handlers ---
    void InitQuiz();
    void StartQuiz();
    void QuizTick();
    void HighlightOption(int index);
    void ClearOptionHighlight();
    void CheckAnswer(Integer index);

  private:
    // The index of the item whose caption 题 shows, or -1.
    int shownItem();
    void showItem();
    void endTest();
    void enableOptions(bool enabled);
    void play(const char* storedName);

    forms::CustomPointer handPointer_;
    // The clock stops counting while the replay box is open: a tick then changes nothing.
    bool replayBoxOpen_ = false;
};

} // namespace phasediagram::selftest
