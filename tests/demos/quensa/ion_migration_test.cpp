// quensa driven as a user would: a speed chosen, the switch clicked, the run on the virtual clock.
#include "demos/quensa/ion_migration_window.h"
#include "demos/quensa/window_description.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <vector>

using namespace forms;
using namespace forms::testing;
using quensa::IonMigrationWindow;

namespace {

constexpr QPointF hotArea{300, 88};
constexpr QPointF equalOption{200, 16}, threefoldOption{200, 41};

QPointF needleTip(Form& form) {
    const Control& needle = form.control("Line1", 12);
    return {needle.x2, needle.y2};
}

QPointF bladeEnd(Form& form) {
    const Control& blade = form.control("Line1", 4);
    return {blade.x1, blade.y1};
}

int twips(float pixels) {
    return static_cast<int>(std::lround(pixels * 15));
}

struct QuensaTest : ::testing::Test {
    FakeServices fakes;
    IonMigrationWindow form{fakes.services};
    int ticksRun = 0;

    void SetUp() override { form.load(); }
    Timer& timer() { return form.timer("Timer1"); }
    void clickAt(QPointF at) { click(form, at.x(), at.y()); }
    void tick() {
        ticks(form, timer(), 1);
        ++ticksRun;
    }
    // Runs the migration to its end; the ticks at which a pair was discharged, each with where
    // the needle then pointed.
    std::vector<int> runToEnd(std::vector<QPointF>* tips = nullptr) {
        std::vector<int> dischargeTicks;
        while (timer().enabled() && ticksRun < 1000) {
            const int before = form.dischargedPairs;
            tick();
            if (form.dischargedPairs != before) {
                dischargeTicks.push_back(ticksRun);
                if (tips) tips->push_back(needleTip(form));
            }
        }
        return dischargeTicks;
    }
    // The scene a click on an option sets up: no pair discharged, every ion shown at its start,
    // the prompt shown and the needle at 0; the switch is left open.
    void expectFreshScene() {
        EXPECT_EQ(form.dischargedPairs, 0);
        EXPECT_TRUE(form.control("Label1", 4).visible);
        EXPECT_EQ(needleTip(form), QPointF(226, 106));
        EXPECT_EQ(bladeEnd(form), QPointF(312, 80));
        for (int i = 0; i < quensa::ionsPerRow; ++i)
            for (const char* name : {"Shape2", "Label2", "Shape3", "Label3"}) {
                EXPECT_TRUE(form.control(name, i).visible) << name << i;
                EXPECT_EQ(twips(form.control(name, i).left), quensa::ionStartTwips(i)) << name << i;
            }
    }
};

TEST_F(QuensaTest, StartsIdleWithEqualSpeedsAndThePrompt) {
    EXPECT_TRUE(form.control("Option1", 0).value);
    EXPECT_TRUE(form.control("Label1", 4).visible);
    EXPECT_FALSE(timer().enabled());
    EXPECT_EQ(bladeEnd(form), QPointF(312, 80));
    EXPECT_EQ(twips(form.control("Shape2", 1).left), 1282);
    EXPECT_EQ(twips(form.control("Label3", 17).left), 5010);
}

struct Variant {
    QPointF option;
    std::vector<int> dischargeTicks;
};

class QuensaRun : public QuensaTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(QuensaRun, PairsAreDischargedAtTheirTicksAndTheFourthEndsTheRun) {
    clickAt(GetParam().option);
    clickAt(hotArea);
    ASSERT_TRUE(timer().enabled());
    EXPECT_EQ(bladeEnd(form), QPointF(318, 96));
    EXPECT_FALSE(form.control("Label1", 4).visible);

    std::vector<QPointF> tips;
    EXPECT_EQ(runToEnd(&tips), GetParam().dischargeTicks);
    EXPECT_EQ(tips, (std::vector<QPointF>{{224, 96}, {219, 89}, {206, 88}, {196, 89}}));
    EXPECT_EQ(ticksRun, GetParam().dischargeTicks.back());
    EXPECT_EQ(form.dischargedPairs, 4);

    // Finished: the switch open again, both options free, the prompt still hidden.
    EXPECT_EQ(bladeEnd(form), QPointF(312, 80));
    EXPECT_TRUE(form.control("Option1", 0).enabled);
    EXPECT_TRUE(form.control("Option1", 1).enabled);
    EXPECT_FALSE(form.control("Label1", 4).visible);
    // Cations 0 to 3 went with anions 17 to 14; every sign stayed on its ion.
    for (int i = 0; i < quensa::ionsPerRow; ++i) {
        EXPECT_EQ(form.control("Shape2", i).visible, i > 3) << "cation " << i;
        EXPECT_EQ(form.control("Shape3", i).visible, i < 14) << "anion " << i;
        EXPECT_EQ(form.control("Label2", i).visible, form.control("Shape2", i).visible);
        EXPECT_EQ(form.control("Label3", i).left, form.control("Shape3", i).left);
        EXPECT_EQ(form.control("Label2", i).left, form.control("Shape2", i).left);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, QuensaRun,
                         ::testing::Values(Variant{equalOption, {16, 45, 92, 150}},
                                           Variant{threefoldOption, {16, 74, 147, 223}}));

TEST_F(QuensaTest, EachTickMovesTheRowsByWholeTwips) {
    clickAt(threefoldOption);
    clickAt(hotArea);
    tick();
    EXPECT_EQ(twips(form.control("Shape2", 0).left), 1050 - 3);
    EXPECT_EQ(twips(form.control("Shape3", 0).left), 1050 + 1);
    EXPECT_FALSE(form.control("Option1", 0).enabled); // the unselected option while running
    EXPECT_TRUE(form.control("Option1", 1).enabled);
    // After the first discharge (tick 16) cation 1 and anion 16 close up: 1 and 3 twips more.
    while (ticksRun < 17)
        tick();
    EXPECT_EQ(twips(form.control("Shape2", 1).left), 1282 - 17 * 3 - 2 * 1);
    EXPECT_EQ(twips(form.control("Shape3", 16).left), 1050 + 232 * 16 + 17 * 1 + 2 * 3);
}

TEST_F(QuensaTest, TheSwitchOnlyStartsAnIdleRun) {
    clickAt(hotArea);
    tick();
    const int cation0 = twips(form.control("Shape2", 0).left);
    clickAt(hotArea); // while running: nothing new
    tick();
    EXPECT_EQ(twips(form.control("Shape2", 0).left), cation0 - 3);
    runToEnd();
    clickAt(hotArea); // finished: the prompt is hidden, so nothing starts
    EXPECT_FALSE(timer().enabled());
    EXPECT_EQ(bladeEnd(form), QPointF(312, 80));
    click(form, 150, 80); // elsewhere on the window (Label1 captions other than 5 do nothing)
    click(form, 20, 220);
    EXPECT_FALSE(timer().enabled());
}

TEST_F(QuensaTest, AnOptionChangesNothingDuringARunAndResetsTheSceneAfterIt) {
    clickAt(hotArea);
    for (int i = 0; i < 20; ++i)
        tick();
    const float cation1 = form.control("Shape2", 1).left;
    clickAt(threefoldOption); // disabled: the click reaches the window
    clickAt(equalOption);     // already selected
    EXPECT_TRUE(form.control("Option1", 0).value);
    EXPECT_EQ(form.dischargedPairs, 1);
    EXPECT_EQ(form.control("Shape2", 1).left, cation1);
    EXPECT_FALSE(form.control("Shape2", 0).visible);

    runToEnd();
    clickAt(threefoldOption);
    EXPECT_TRUE(form.control("Option1", 1).value);
    expectFreshScene();
    // The new run takes the threefold speed.
    clickAt(hotArea);
    EXPECT_EQ(runToEnd(), (std::vector<int>{16 + 150, 74 + 150, 147 + 150, 223 + 150}));
}

// The teacher runs the same variant again: a click on the option that stayed selected resets.
TEST_P(QuensaRun, AClickOnTheSelectedOptionAfterARunResetsTheScene) {
    clickAt(GetParam().option);
    clickAt(hotArea);
    const std::vector<int> firstRun = runToEnd();
    ASSERT_EQ(form.dischargedPairs, 4);

    clickAt(GetParam().option); // already selected
    expectFreshScene();
    const int ticksBefore = ticksRun;
    clickAt(hotArea);
    std::vector<int> secondRun = runToEnd();
    for (int& t : secondRun)
        t -= ticksBefore;
    EXPECT_EQ(secondRun, firstRun);
}

TEST_F(QuensaTest, TheHandShowsOverTheSwitchOnly) {
    form.pointerMove(0, 0, hotArea.x(), hotArea.y());
    EXPECT_EQ(form.pointerAt(hotArea.x(), hotArea.y()), Pointer::Custom);
    const CustomPointer* hand = form.pointerImageAt(hotArea.x(), hotArea.y());
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->image.size(), QSize(32, 32));
    form.pointerMove(0, 0, 150, 200);
    EXPECT_EQ(form.pointerAt(hotArea.x(), hotArea.y()), Pointer::Default);
    form.pointerMove(0, 0, 350, 78); // the prompt is a caption too, but not the switch
    EXPECT_EQ(form.pointerAt(350, 78), Pointer::Default);
}

} // namespace
