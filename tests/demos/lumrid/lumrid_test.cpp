#include "demos/lumrid/pictures.h"
#include "demos/lumrid/surface_work_window.h"
#include "tests/demos/roundtrip/round_trip_driver.h"

#include <gtest/gtest.h>
#include <vector>

using namespace forms;
using namespace forms::testing;
using forms::colours::blue;
using forms::colours::red;
using forms::colours::white;
using roundtrip::testing::RoundTripTest;
using roundtrip::testing::sameFromRow;

namespace {

constexpr int ticksPerLeg = 192;

struct Place {
    const char* name;
    int index;
    float left, top;
};

struct VariantCase {
    const char* name;
    int variant;
    int forwardInterval, returnInterval;
    float contractionLevel, expansionLevel;
    std::vector<Place> contracted; // weights and grains when the pan is at the top
    std::vector<Place> expanded;   // and when the run is complete
    int resultPicture;
    QImage (*resultDrawing)(); // what the result picture shows
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

const VariantCase variantCases[] = {
    {"Irreversible",
     0,
     50,
     50,
     336,
     224,
     {{"Shape3", 0, 620, 368},
      {"Shape3", 1, 646, 368},
      {"Shape3", 3, 427, 176},
      {"Shape3", 4, 522, 176},
      {"Shape3", 2, 539, 189},
      {"Shape4", 0, 622, 175},
      {"Shape4", 4, 592, 189}},
     {{"Shape3", 0, 620, 368},
      {"Shape3", 1, 646, 368},
      {"Shape3", 3, 427, 368},
      {"Shape3", 4, 522, 368},
      {"Shape3", 2, 539, 381},
      {"Shape4", 0, 464, 367},
      {"Shape4", 1, 486, 367},
      {"Shape4", 2, 446, 367},
      {"Shape4", 3, 504, 367},
      {"Shape4", 4, 592, 189},
      {"Shape4", 5, 596, 189}},
     2,
     lumrid::irreversibleResultPicture},
    {"Reversible",
     1,
     100,
     100,
     280,
     280,
     {{"Shape3", 0, 462, 176},
      {"Shape3", 1, 488, 176},
      {"Shape3", 3, 427, 176},
      {"Shape3", 4, 522, 176},
      {"Shape3", 2, 554, 381},
      {"Shape4", 4, 592, 189}},
     {{"Shape3", 0, 462, 368},
      {"Shape3", 1, 488, 368},
      {"Shape3", 3, 427, 368},
      {"Shape3", 4, 522, 368},
      {"Shape3", 2, 554, 381},
      {"Shape4", 0, 622, 175},
      {"Shape4", 3, 662, 175},
      {"Shape4", 4, 512, 381},
      {"Shape4", 5, 516, 381}},
     3,
     lumrid::reversibleResultPicture},
};

struct LumridTest : RoundTripTest<lumrid::SurfaceWorkWindow> {
    LumridTest()
        : RoundTripTest({.command = {640, 44}, .options = {{0, {470, 36}}, {1, {470, 60}}}}) {}

    void expectPlaces(const std::vector<Place>& places) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(p.name) + "(" + std::to_string(p.index) + ")");
            EXPECT_FLOAT_EQ(c(p.name, p.index).left, p.left);
            EXPECT_FLOAT_EQ(c(p.name, p.index).top, p.top);
        }
    }
    // The apparatus at one end of the film's travel: x is the wire's Left and the pan height.
    void expectApparatusAt(float x) {
        EXPECT_FLOAT_EQ(form.stateX, x);
        EXPECT_FLOAT_EQ(c("Picture1", 1).left, x);
        EXPECT_FLOAT_EQ(c("Picture1", 4).left, x + 4);
        EXPECT_FLOAT_EQ(c("Picture1", 4).width, 417 - x);
        EXPECT_FLOAT_EQ(c("Picture1", 5).left, x + 2);
        EXPECT_FLOAT_EQ(c("Picture1", 5).width, 464 - x);
        EXPECT_FLOAT_EQ(c("Line1", 2).y1, x);
        EXPECT_FLOAT_EQ(c("Line1", 2).y2, x);
        EXPECT_FLOAT_EQ(c("Line1", 1).y2, x);
    }
};

struct LumridVariantTest : LumridTest, ::testing::WithParamInterface<VariantCase> {
    const VariantCase& param() const { return GetParam(); }
    void SetUp() override {
        LumridTest::SetUp();
        chooseVariant(param().variant);
    }
    void contract() {
        clickCommand();
        advance(form, std::int64_t{ticksPerLeg} * param().forwardInterval);
    }
    void expand() {
        clickCommand();
        advance(form, std::int64_t{ticksPerLeg} * param().returnInterval);
    }
};

// Counts the pixels of a colour in a row between two x (inclusive).
int countInRow(const QImage& image, int y, int fromX, int toX, Colour colour) {
    int n = 0;
    for (int x = fromX; x <= toX; ++x)
        n += shownPixel(image, x, y) == colour;
    return n;
}

// Whether the hatch of a colour in a rectangle runs upward (rising to the right) or downward:
// neighbours of its pixels along one diagonal share the colour, along the other they do not.
bool hatchRises(const QImage& image, QRect area, Colour colour, bool rising) {
    int along = 0, across = 0;
    for (int y = area.top() + 1; y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            if (shownPixel(image, x, y) != colour) continue;
            const int dy = rising ? -1 : 1;
            along += shownPixel(image, x + 1, y + dy) == colour;
            across += shownPixel(image, x + 1, y - dy) == colour;
        }
    return along > 0 && along > 4 * across;
}

} // namespace

TEST_F(LumridTest, OpensWithTheIrreversibleVariantResetAndNothingRunning) {
    EXPECT_EQ(form.caption, "表 面 功 的 可 逆 性  *** 物理化学课件 ***");
    EXPECT_TRUE(c("Option1", 0).value);
    EXPECT_EQ(legCaption(), "开始收缩");
    EXPECT_TRUE(c("Command1", -1).enabled);
    EXPECT_FALSE(leg(0).enabled());
    EXPECT_FALSE(leg(1).enabled());
    EXPECT_EQ(leg(0).interval(), 100);
    EXPECT_EQ(leg(1).interval(), 100);
    EXPECT_FALSE(c("Picture1", 2).visible);
    EXPECT_FALSE(c("Picture1", 3).visible);
    expectApparatusAt(384);
    expectPlaces({{"Shape3", 0, 462, 368},
                  {"Shape3", 1, 488, 368},
                  {"Shape3", 3, 427, 368},
                  {"Shape3", 4, 522, 368},
                  {"Shape3", 2, 539, 381},
                  {"Shape4", 0, 622, 175},
                  {"Shape4", 5, 596, 189}});
}

TEST_F(LumridTest, ChoosingAVariantBeforeAnyRunChangesNothingBelowTheOptions) {
    const QImage before = form.render();
    chooseVariant(1);
    chooseVariant(1);
    EXPECT_TRUE(c("Option1", 1).value);
    EXPECT_EQ(legCaption(), "开始收缩");
    EXPECT_TRUE(sameFromRow(before, form.render(), 80));
}

TEST_P(LumridVariantTest, ContractionLiftsThePanToTheTopInItsInterval) {
    clickCommand();
    EXPECT_EQ(leg(0).interval(), param().forwardInterval);
    EXPECT_FALSE(c("Command1", -1).enabled);
    EXPECT_FALSE(c("Option1", 1 - param().variant).enabled);
    advance(form, std::int64_t{ticksPerLeg} * param().forwardInterval - 1);
    EXPECT_TRUE(leg(0).enabled()); // 191 ticks so far
    EXPECT_EQ(legCaption(), "开始收缩");
    advance(form, 1);
    EXPECT_FALSE(leg(0).enabled());
    EXPECT_EQ(legCaption(), "开始扩张");
    EXPECT_TRUE(c("Command1", -1).enabled);
    EXPECT_FALSE(c("Option1", 1 - param().variant).enabled);
    EXPECT_FLOAT_EQ(form.workLevel, param().contractionLevel);
    expectApparatusAt(192);
    expectPlaces(param().contracted);
}

TEST_P(LumridVariantTest, ExpansionBringsTheApparatusBackAndShowsTheResult) {
    contract();
    clickCommand();
    EXPECT_EQ(leg(1).interval(), param().returnInterval);
    EXPECT_EQ(leg(0).interval(), param().forwardInterval);
    advance(form, std::int64_t{ticksPerLeg} * param().returnInterval - 1);
    EXPECT_TRUE(leg(1).enabled());
    EXPECT_FALSE(c("Picture1", param().resultPicture).visible);
    advance(form, 1);
    EXPECT_FALSE(leg(1).enabled());
    EXPECT_FLOAT_EQ(form.workLevel, param().expansionLevel);
    expectApparatusAt(384);
    expectPlaces(param().expanded);
    EXPECT_TRUE(c("Picture1", param().resultPicture).visible);
    EXPECT_EQ(c("Picture1", param().resultPicture).picture, param().resultDrawing());
    EXPECT_FALSE(c("Picture1", 5 - param().resultPicture).visible);
    // A new run needs a variant choice.
    EXPECT_EQ(legCaption(), "开始扩张");
    EXPECT_FALSE(c("Command1", -1).enabled);
    EXPECT_TRUE(c("Option1", 0).enabled);
    EXPECT_TRUE(c("Option1", 1).enabled);
}

TEST_P(LumridVariantTest, HatchesEachLegUnderItsLevel) {
    const int up = static_cast<int>(param().contractionLevel);
    const int down = static_cast<int>(param().expansionLevel);
    contract();
    QImage shown = form.render();
    // The 2-px top edge from x 384 leftwards to 192 (its lower row lies under the dotted level
    // line).
    EXPECT_EQ(shownPixel(shown, 300, up - 1), red);
    EXPECT_EQ(shownPixel(shown, 194, up - 1), red);
    EXPECT_EQ(countInRow(shown, up - 8, 150, 395, red), 0);
    EXPECT_TRUE(hatchRises(shown, QRect(200, up + 4, 180, 380 - up - 4), red, true));
    EXPECT_GT(countInRow(shown, 370, 200, 380, white), 0); // a hatch, not a solid fill

    expand();
    shown = form.render();
    EXPECT_EQ(shownPixel(shown, 300, down - 1), blue); // drawn over whatever lay there
    EXPECT_TRUE(hatchRises(shown, QRect(200, down + 4, 180, 380 - down - 4), blue, false));
    EXPECT_GT(countInRow(shown, 370, 200, 380, blue), 0);
    EXPECT_EQ(countInRow(shown, down - 8, 150, 395, blue), 0);
}

TEST_P(LumridVariantTest, ClicksDuringARunNeitherRestartNorReset) {
    clickCommand();
    advance(form, 40 * param().forwardInterval);
    const float wire = c("Picture1", 1).left;
    const std::int64_t due = form.nextDue();
    clickCommand();                     // disabled while the leg runs
    chooseVariant(1 - param().variant); // disabled
    chooseVariant(param().variant);     // already selected
    EXPECT_EQ(form.nextDue(), due);
    EXPECT_FLOAT_EQ(c("Picture1", 1).left, wire);
    EXPECT_EQ(legCaption(), "开始收缩");
    EXPECT_FALSE(c("Command1", -1).enabled);
    EXPECT_TRUE(c("Option1", param().variant).value);

    advance(form, std::int64_t{ticksPerLeg} * param().forwardInterval);
    chooseVariant(param().variant); // between the legs: still no reset
    EXPECT_EQ(legCaption(), "开始扩张");
    expectPlaces(param().contracted);
}

TEST_P(LumridVariantTest, ChoosingAVariantAfterARunResetsTheSceneForTheNextRun) {
    for (int next : {param().variant, 1 - param().variant}) {
        SCOPED_TRACE(next);
        contract();
        expand();
        chooseVariant(next);
        EXPECT_TRUE(c("Option1", next).value);
        EXPECT_EQ(legCaption(), "开始收缩");
        EXPECT_TRUE(c("Command1", -1).enabled);
        EXPECT_FALSE(c("Picture1", 2).visible);
        EXPECT_FALSE(c("Picture1", 3).visible);
        const QImage shown = form.render();
        EXPECT_EQ(countInRow(shown, 370, 200, 380, red), 0);
        EXPECT_EQ(countInRow(shown, 370, 200, 380, blue), 0);
        expectPlaces({{"Shape3", 0, 462, 368},
                      {"Shape3", 1, 488, 368},
                      {"Shape3", 2, 539, 381},
                      {"Shape4", 0, 622, 175},
                      {"Shape4", 2, 604, 175},
                      {"Shape4", 4, 592, 189},
                      {"Shape4", 5, 596, 189}});
        if (next != param().variant) chooseVariant(param().variant);
    }
}

TEST_F(LumridTest, AnIntervalStaysWithItsTimerUntilTheNextStart) {
    clickCommand();
    advance(form, ticksPerLeg * 50);
    clickCommand();
    advance(form, ticksPerLeg * 50);
    chooseVariant(1);
    clickCommand();
    EXPECT_EQ(leg(0).interval(), 100);
    EXPECT_EQ(leg(1).interval(), 50);
    advance(form, ticksPerLeg * 100);
    clickCommand();
    EXPECT_EQ(leg(1).interval(), 100);
}

INSTANTIATE_TEST_SUITE_P(Variants, LumridVariantTest, ::testing::ValuesIn(variantCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LumridVariantTest, TheWorkAreaSurvivesShrinkingAndRestoringTheWindow) {
    contract();
    const QImage before = form.render();
    const int up = static_cast<int>(param().contractionLevel);
    // The red work area is there.
    ASSERT_TRUE(hatchRises(before, QRect(200, up + 4, 180, 380 - up - 4), red, true));
    const float width = form.width, height = form.height;
    form.resizeTo(width / 3, height / 3);
    EXPECT_EQ(form.render().width(), before.width() / 3);
    form.resizeTo(width, height);
    EXPECT_EQ(form.render(), before); // pixel for pixel
}

TEST_P(LumridVariantTest, TheShownWindowFollowsEveryTickFromDamageAlone) {
    QImage shown;
    repaintChanges(shown, form);
    clickCommand();
    for (int tick = 1; tick <= ticksPerLeg; ++tick) {
        ticks(form, leg(0), 1);
        repaintChanges(shown, form);
        if (tick % 24 == 0) {
            ASSERT_EQ(shown, form.render()) << "tick " << tick;
        }
    }
}
