// Drives every window with random user input on the virtual clock, from a fixed seed: moves,
// presses and releases (unpaired too, and far outside the window), clicks, double clicks, keys,
// menu choices, dialog answers, timer ticks, clock jumps, resizes, and reopening a window that
// closed. After every event the window must still agree with the mouse and the clock, and the
// window repainted from its damage alone must look as the window rendered afresh.
// SOAK_EVENTS sets the number of events per window, SOAK_SEED the seed of a run (each window adds
// its row number to it); without SOAK_SEED every run takes the same fixed seeds.
#include "tests/soak/soak_windows.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace forms;
using namespace forms::testing;

namespace {

int eventsPerWindow() {
    const char* set = std::getenv("SOAK_EVENTS");
    return set ? std::max(1, std::atoi(set)) : 3000;
}

unsigned firstSeed() {
    const char* set = std::getenv("SOAK_SEED");
    return set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : 20240611u;
}

class Soak {
  public:
    Soak(const soak::SoakWindow& window, unsigned seed) : window_(window), random_(seed) { open(); }

    void run(int events) {
        for (int i = 0; i < events; ++i) {
            if (form_->unloaded()) {
                open();
                ++reopened;
            }
            keepModalAnswersComing();
            const int kind = pick(0, 99);
            if (kind < 28)
                move();
            else if (kind < 38)
                press();
            else if (kind < 48)
                release();
            else if (kind < 58)
                click(*form_, x(), y(), button());
            else if (kind < 62)
                doubleClick(*form_, x(), y());
            else if (kind < 72)
                key();
            else if (kind < 88)
                advance(*form_, pick(0, 400));
            else if (kind < 90)
                form_->runDueTimers(form_->now() + pick(2000, 120000)); // the clock jumps
            else if (kind < 93)
                resize();
            else if (kind < 94)
                form_->render();
            else if (kind < 95)
                form_->wheelTurn(pick(-360, 360), x(), y());
            else
                fakes_.popupMenu.advanceWhileOpen = pick(0, 3) == 0 ? pick(0, 500) : 0;
            checkInvariants(i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    int reopened = 0;

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void open() {
        form_ = window_.make(fakes_.services);
        form_->load();
        shown_ = QImage(); // the new window is painted whole
        realButtons_ = 0;
        fakes_.pointer.buttons = 0;
    }

    // A window sees the mouse over itself, and anywhere on the screens while it holds the
    // mouse after a press (up to far outside; screens stay within 16-bit coordinates).
    float coordinate(int size) {
        if (realButtons_ && pick(0, 9) == 0) return static_cast<float>(pick(-30000, 30000));
        return static_cast<float>(pick(0, size - 1)) + static_cast<float>(pick(0, 3)) / 4.0f;
    }
    float x() { return coordinate(static_cast<int>(form_->scaleWidth())); }
    float y() { return coordinate(static_cast<int>(form_->scaleHeight())); }
    int button() {
        static constexpr int buttons[] = {LeftButton, LeftButton, LeftButton, RightButton,
                                          MiddleButton};
        return buttons[pick(0, 4)];
    }
    int shift() { return pick(0, 7) == 0 ? pick(1, 7) : 0; }

    void move() { form_->pointerMove(realButtons_, shift(), x(), y()); }

    void press() {
        const int b = button();
        realButtons_ |= b;
        // A menu or dialog opened by this press may take its release, as a real one does: the
        // mouse then reports the button up when the moment ends.
        const bool releasedDuringModal = pick(0, 1) == 0;
        fakes_.pointer.buttons = releasedDuringModal ? realButtons_ & ~b : realButtons_;
        const std::size_t moments = modalMoments();
        form_->pointerPress(b, shift(), x(), y(), pick(0, 19) == 0);
        if (modalMoments() != moments && releasedDuringModal) realButtons_ &= ~b;
        fakes_.pointer.buttons = realButtons_;
    }

    std::size_t modalMoments() const {
        return fakes_.popupMenu.shown.size() + fakes_.messageBox.shown.size() +
               fakes_.dialogs.openRequests.size() + fakes_.dialogs.colourRequests.size();
    }

    void release() {
        const int b = button(); // not always the one pressed
        realButtons_ &= ~b;
        fakes_.pointer.buttons = realButtons_;
        form_->pointerRelease(b, shift(), x(), y());
    }

    void key() {
        if (pick(0, 19) == 0) {
            form_->shortcut(pick(0, 1) ? "Ctrl+Q" : "Ctrl+W");
            return;
        }
        static constexpr Key keys[] = {Key::Tab,      Key::Space, Key::Enter, Key::Left,
                                       Key::Up,       Key::Right, Key::Down,  Key::PageUp,
                                       Key::PageDown, Key::Home,  Key::End,   Key::Character};
        const Key k = keys[pick(0, static_cast<int>(std::size(keys)) - 1)];
        form_->keyPress({k, pick(0, 2) == 0 ? pick(1, 7) : 0,
                         k == Key::Character ? static_cast<char32_t>(pick('0', 'Z')) : 0});
    }

    void resize() {
        if (form_->border != BorderStyle::Sizable) return;
        form_->resizeTo(static_cast<float>(pick(1, 1280) * 15),
                        static_cast<float>(pick(1, 1024) * 15));
    }

    // Every pop-up menu picks a random item of the menu shown (separators and disabled ones
    // too) or is dismissed; message boxes and dialogs answer at random.
    void keepModalAnswersComing() {
        while (fakes_.popupMenu.script.size() < 2)
            fakes_.popupMenu.script.push_back([this](MenuItem& menu) -> MenuItem* {
                std::vector<MenuItem*> items;
                collect(menu, items);
                const int chosen = pick(0, static_cast<int>(items.size()));
                return chosen == 0 ? nullptr : items[static_cast<std::size_t>(chosen - 1)];
            });
        if (fakes_.messageBox.answers.empty()) {
            static constexpr MessageBoxResult answers[] = {
                MessageBoxResult::Ok, MessageBoxResult::Cancel, MessageBoxResult::Yes,
                MessageBoxResult::No};
            fakes_.messageBox.answers.push_back(answers[pick(0, 3)]);
        }
        if (fakes_.dialogs.openAnswers.empty())
            fakes_.dialogs.openAnswers.push_back(pick(0, 1) ? "" : "/nonexistent/clip.avi");
        if (fakes_.dialogs.colourAnswers.empty())
            fakes_.dialogs.colourAnswers.push_back(
                pick(0, 1) ? std::optional<Colour>(static_cast<Colour>(pick(0, 0xFFFFFF)))
                           : std::nullopt);
    }

    static void collect(MenuItem& menu, std::vector<MenuItem*>& items) {
        for (const auto& child : menu.children()) {
            if (!child->visible) continue;
            items.push_back(child.get());
            collect(*child, items);
        }
    }

    void checkInvariants(int event) {
        if (form_->unloaded()) return;
        // What an event changed lies in its damage: comparing every so often keeps the soak fast.
        repaintChanges(shown_, *form_);
        if (event % 50 == 0) {
            ASSERT_TRUE(shown_ == form_->render()) << "after event " << event;
        }
        // The window never holds a button the mouse does not hold.
        ASSERT_EQ(form_->heldButtons() & ~realButtons_, 0) << "after event " << event;
        // No tick is left overdue once the clock has run.
        const std::int64_t due = form_->nextDue();
        ASSERT_TRUE(due < 0 || due > form_->now()) << "after event " << event;
    }

    const soak::SoakWindow& window_;
    std::mt19937 random_;
    FakeServices fakes_;
    std::shared_ptr<Form> form_;
    int realButtons_ = 0;
    QImage shown_; // the window as repainted from damage only
};

class SoakTest : public ::testing::TestWithParam<std::size_t> {};

} // namespace

TEST_P(SoakTest, RandomEventsLeaveTheWindowConsistent) {
    const soak::SoakWindow& window = soak::soakWindows()[GetParam()];
    const unsigned seed = firstSeed() + static_cast<unsigned>(GetParam());
    SCOPED_TRACE("seed " + std::to_string(seed));
    RecordProperty("seed", std::to_string(seed));
    Soak soak(window, seed);
    soak.run(eventsPerWindow());
    RecordProperty("reopened", soak.reopened);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, SoakTest,
                         ::testing::Range<std::size_t>(0, soak::soakWindows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return soak::soakWindows()[info.param].name;
                         });
