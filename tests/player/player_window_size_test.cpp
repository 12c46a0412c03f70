// The clip player's window under a window manager that refuses a size request, as one does while
// the user drags the window's edge: the window still ends at the proportion rule's size.
#include "forms/qt/form_window.h"
#include "player/player_window.h"
#include "tests/support/fake_services.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

class RefusingWindowManager : public forms::qt::FormWindow {
  public:
    using FormWindow::FormWindow;
    int refusals = 0;
    std::vector<QSize> asked;

  protected:
    void requestSize(QSize size) override {
        asked.push_back(size);
        if (refusals > 0) {
            --refusals;
            return;
        }
        FormWindow::requestSize(size);
    }
};

} // namespace

TEST(PlayerWindowSize, EndsAtTheProportionRuleAfterARefusedResize) {
    forms::testing::FakeServices fakes;
    player::Kavimo form(fakes.services, {.defaultClipName = "\\morvik.avi"});
    form.load();
    RefusingWindowManager window(form);
    window.sync();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.size(), QSize(492, 400));

    // The user drags the corner to 592 x 440; the rule gives 592 x 475 (8880 twips wide:
    // (8880 - 1860) * 3 / 4 + 1860 = 7125 twips). The first request is refused.
    window.refusals = 1;
    window.resize(592, 440);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.asked.empty(); }, 1000));
    EXPECT_EQ(window.asked.front(), QSize(592, 475));
    EXPECT_EQ(window.size(), QSize(592, 440)); // refused: the dragged size holds for now
    EXPECT_FLOAT_EQ(form.height, 7125);

    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(592, 475); }, 2000));
    EXPECT_EQ(window.asked.size(), 2u);
    EXPECT_FLOAT_EQ(form.control("Label2").top, 475 - 20);
}
