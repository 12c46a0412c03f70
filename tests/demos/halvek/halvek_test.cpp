#include "demos/halvek/evaporation_window.h"
#include "tests/demos/roundtrip/round_trip_driver.h"

#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;
using roundtrip::testing::RoundTripTest;
using roundtrip::testing::sameFromRow;

namespace {

constexpr int ticksPerLeg = halvek::EvaporationWindow::ticksPerLeg;

// The moving parts of the scene, as a user could measure them.
struct Scene {
    float pistonY1, pistonY2, spaceHeight, upperTop, upperHeight, lowerTop, lowerHeight;
};

constexpr Scene designScene{320, 320, 222, 348, 16, 356, 28};

struct VariantCase {
    const char* name;
    int variant;
    Scene evaporated; // after the 150 ticks of the forward leg
};

constexpr VariantCase variantCases[] = {
    {"VapourBetweenTheLiquids", 0, {110, 110, 12, 378, 1, 371, 13}},
    {"VapourBesideTheLiquids", 1, {170, 170, 72, 354, 1, 351.5f, 32.5f}},
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

struct HalvekTest : RoundTripTest<halvek::EvaporationWindow> {
    HalvekTest()
        : RoundTripTest({.command = {252, 36}, .options = {{0, {100, 24}}, {1, {100, 48}}}}) {}

    Scene scene() {
        return {form.control("Line1").y1,         form.control("Line1").y2,
                form.control("Text1", 1).height,  form.control("Shape1", 3).top,
                form.control("Shape1", 3).height, form.control("Shape1", 4).top,
                form.control("Shape1", 4).height};
    }
};

void expectScene(const Scene& actual, const Scene& expected, float tolerance) {
    EXPECT_NEAR(actual.pistonY1, expected.pistonY1, tolerance);
    EXPECT_NEAR(actual.pistonY2, expected.pistonY2, tolerance);
    EXPECT_NEAR(actual.spaceHeight, expected.spaceHeight, tolerance);
    EXPECT_NEAR(actual.upperTop, expected.upperTop, tolerance);
    EXPECT_NEAR(actual.upperHeight, expected.upperHeight, tolerance);
    EXPECT_NEAR(actual.lowerTop, expected.lowerTop, tolerance);
    EXPECT_NEAR(actual.lowerHeight, expected.lowerHeight, tolerance);
}

struct HalvekVariantTest : HalvekTest, ::testing::WithParamInterface<VariantCase> {
    int variant() const { return GetParam().variant; }
    int other() const { return 1 - GetParam().variant; }
    void SetUp() override {
        HalvekTest::SetUp();
        chooseVariant(variant());
    }
};

} // namespace

TEST_F(HalvekTest, OpensWithTheMiddleVariantSelectedAndNothingRunning) {
    EXPECT_EQ(form.caption, "恒压下共轭溶液的可逆蒸发 *** Vosk ***");
    EXPECT_FALSE(form.maxButton);
    EXPECT_TRUE(form.control("Option1", 0).value);
    EXPECT_FALSE(form.control("Option1", 1).value);
    EXPECT_EQ(legCaption(), "可逆蒸发");
    EXPECT_FALSE(leg(0).enabled());
    EXPECT_FALSE(leg(1).enabled());
    EXPECT_EQ(leg(0).interval(), 50);
    EXPECT_EQ(leg(1).interval(), 50);
    expectScene(scene(), designScene, 0);
}

TEST_F(HalvekTest, ChoosingAVariantChangesNothingBelowTheOptions) {
    const QImage before = form.render();
    chooseVariant(1);
    EXPECT_TRUE(form.control("Option1", 1).value);
    EXPECT_TRUE(sameFromRow(before, form.render(), 64));
}

TEST_F(HalvekTest, SceneShowsLayersUnderThePistonAndVapourAboveIt) {
    const QImage start = form.render();
    EXPECT_EQ(shownPixel(start, 100, 352), 0x00FFC0C0u);    // upper layer over the lower one
    EXPECT_EQ(shownPixel(start, 130, 375), colours::blue);  // lower layer
    EXPECT_EQ(shownPixel(start, 100, 200), colours::white); // the text box above the piston
    EXPECT_EQ(shownPixel(start, 100, 320), 0x0080C0FFu);    // piston

    clickCommand();
    ticks(form, leg(0), ticksPerLeg);
    const QImage evaporated = form.render();
    EXPECT_EQ(shownPixel(evaporated, 100, 110), 0x0080C0FFu);   // piston at y 110
    EXPECT_EQ(shownPixel(evaporated, 100, 200), colours::cyan); // vapour under it
    EXPECT_EQ(shownPixel(evaporated, 130, 366), colours::cyan); // vapour where the layers were
    EXPECT_EQ(shownPixel(evaporated, 130, 376), colours::blue); // what is left of the lower layer
}

TEST_P(HalvekVariantTest, EvaporationEndsAtTheTabledScene) {
    clickCommand();
    EXPECT_TRUE(leg(0).enabled());
    EXPECT_FALSE(optionEnabled(other()));
    EXPECT_TRUE(optionEnabled(variant()));
    ticks(form, leg(0), ticksPerLeg);
    expectScene(scene(), GetParam().evaporated, 0.01f);
    EXPECT_FALSE(form.control("Shape1", 3).visible);
    EXPECT_EQ(legCaption(), "可逆冷凝");
    EXPECT_FALSE(leg(0).enabled());
    EXPECT_FALSE(leg(1).enabled());
    EXPECT_TRUE(form.control("Command1").enabled);
    EXPECT_FALSE(optionEnabled(other())); // still frozen between the legs
}

TEST_P(HalvekVariantTest, EachLegEndsOnItsHundredFiftiethTickNotBefore) {
    clickCommand();
    ticks(form, leg(0), ticksPerLeg - 1);
    EXPECT_EQ(legCaption(), "可逆蒸发");
    EXPECT_TRUE(leg(0).enabled());
    EXPECT_TRUE(form.control("Shape1", 3).visible);
    ticks(form, leg(0), 1);
    EXPECT_EQ(legCaption(), "可逆冷凝");
    EXPECT_FALSE(leg(0).enabled());

    clickCommand();
    EXPECT_TRUE(form.control("Shape1", 3).visible);
    ticks(form, leg(1), ticksPerLeg - 1);
    EXPECT_EQ(legCaption(), "可逆冷凝");
    EXPECT_TRUE(leg(1).enabled());
    EXPECT_FALSE(optionEnabled(other()));
    ticks(form, leg(1), 1);
    EXPECT_EQ(legCaption(), "可逆蒸发");
    EXPECT_FALSE(leg(1).enabled());
    EXPECT_TRUE(optionEnabled(0));
    EXPECT_TRUE(optionEnabled(1));
}

TEST_P(HalvekVariantTest, ClicksDuringALegChangeNothing) {
    for (int legIndex : {0, 1}) {
        SCOPED_TRACE(legIndex);
        clickCommand();
        ticks(form, leg(legIndex), 70);
        const Scene before = scene();
        const std::int64_t due = form.nextDue();
        clickCommand();
        chooseVariant(other());   // disabled
        chooseVariant(variant()); // already selected
        EXPECT_EQ(form.nextDue(), due);
        expectScene(scene(), before, 0);
        EXPECT_TRUE(form.control("Option1", variant()).value);
        EXPECT_FALSE(form.control("Option1", other()).value);
        EXPECT_TRUE(form.control("Shape1", 3).visible);
        // The leg still ends after its 150 ticks.
        ticks(form, leg(legIndex), ticksPerLeg - 71);
        EXPECT_TRUE(leg(legIndex).enabled());
        ticks(form, leg(legIndex), 1);
        EXPECT_FALSE(leg(legIndex).enabled());
    }
    expectScene(scene(), designScene, 0.01f);
}

TEST_P(HalvekVariantTest, AFullCycleRestoresTheDesignSceneAndAllowsTheOtherVariant) {
    clickCommand();
    ticks(form, leg(0), ticksPerLeg);
    clickCommand();
    ticks(form, leg(1), ticksPerLeg);
    expectScene(scene(), designScene, 0.01f);
    EXPECT_TRUE(form.control("Shape1", 3).visible);
    EXPECT_EQ(legCaption(), "可逆蒸发");
    EXPECT_TRUE(optionEnabled(0));
    EXPECT_TRUE(optionEnabled(1));

    chooseVariant(other());
    EXPECT_TRUE(form.control("Option1", other()).value);
    clickCommand();
    ticks(form, leg(0), ticksPerLeg);
    expectScene(scene(), variantCases[other()].evaporated, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Variants, HalvekVariantTest, ::testing::ValuesIn(variantCases),
                         [](const auto& info) { return std::string(info.param.name); });
