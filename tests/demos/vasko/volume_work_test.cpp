// vasko driven as a user would: variants chosen and Command1 clicked with the mouse, legs run
// on the virtual clock, and what shows checked in control properties and rendered pixels.
#include "demos/vasko/pictures.h"
#include "demos/vasko/stage_tables.h"
#include "demos/vasko/volume_work_window.h"
#include "tests/demos/roundtrip/round_trip_driver.h"

#include <QRect>
#include <gtest/gtest.h>
#include <vector>

using namespace forms;
using namespace forms::testing;
using forms::colours::blue;
using forms::colours::red;
using forms::colours::white;
using roundtrip::testing::RoundTripTest;
using vasko::VolumeWorkWindow;

namespace {

struct HatchCount {
    int red = 0, blue = 0, other = 0;
};

HatchCount countColours(const QImage& image, QRect area) {
    HatchCount count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const Colour c = shownPixel(image, x, y);
            if (c == red)
                ++count.red;
            else if (c == blue)
                ++count.blue;
            else if (c != white)
                ++count.other;
        }
    return count;
}

struct VaskoTest : RoundTripTest<VolumeWorkWindow> {
    VaskoTest()
        : RoundTripTest({.command = {640, 140},
                         .options = {{vasko::oneStep, {470, 28}},
                                     {vasko::twoStep, {614, 28}},
                                     {vasko::threeStep, {470, 52}},
                                     {vasko::reversible, {614, 52}}}}) {}

    // A whole run: clicks whenever the apparatus waits, until the return leg has ended.
    int runToEnd() {
        int clicks = 0;
        do {
            clickCommand();
            ++clicks;
            runLeg(leg(0).enabled() ? 0 : 1);
        } while (c("Command1").enabled && clicks < 10);
        return clicks;
    }
};

TEST(Isotherm, FollowsTheCircleAboutTheDiagramsCorner) {
    struct Case {
        double x, y, tolerance;
    };
    const Case cases[] = {
        {192, 191.9, 0.05},   // V1, where p1 meets the isotherm
        {384, 350.4, 0.05},   // V2, near p2
        {530, 378, 1e-9},     // straight under the centre: radius 400 less 22
        {259, 272.2, 0.05},   // the two-step stage bound lies on level 272
        {1000, 224.78, 0.01}, // beyond the circle the magnitude under the root is used
    };
    for (const Case& k : cases)
        EXPECT_NEAR(VolumeWorkWindow::IsothermY(k.x), k.y, k.tolerance) << k.x;
}

TEST_F(VaskoTest, StartsWithOneStepSelectedAndTheWeightsOnThePan) {
    EXPECT_TRUE(c("Option1", vasko::oneStep).value);
    EXPECT_EQ(c("Command1").caption, "启动膨胀");
    EXPECT_TRUE(c("Command1").enabled);
    EXPECT_EQ(form.stateX, 192);
    EXPECT_EQ(form.panHeight(), 384);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c("Shape3", i).top, 367) << i; // lower edges on the pan, not the design 362
        EXPECT_EQ(c("Shape3", i).left, vasko::blackWeightLefts[i]);
        EXPECT_TRUE(c("Shape3", i).visible);
        EXPECT_EQ(c("Shape4", i).top, 175);
    }
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(c("Picture1", i).visible) << i;
    EXPECT_EQ(c("Picture1", 7).height, 194);
    EXPECT_FALSE(leg(0).enabled());
}

TEST_F(VaskoTest, TwoStepExpansionPausesAtPan317AndRunsOnFromX259) {
    chooseVariant(vasko::twoStep);
    clickCommand();
    EXPECT_EQ(c("Shape3", 0).left, 426 + 158);
    EXPECT_EQ(c("Shape3", 1).left, 444);
    ticks(form, leg(0), 66);
    EXPECT_EQ(form.panHeight(), 318);
    EXPECT_EQ(form.stateX, 258);
    const QImage beforePause = form.surface().persistent().copy();
    EXPECT_GT(countColours(beforePause, QRect(200, 280, 50, 100)).red, 0);

    ticks(form, leg(0), 1); // the pause tick
    EXPECT_EQ(form.panHeight(), 317);
    EXPECT_EQ(form.stateX, 259);
    EXPECT_FALSE(leg(0).enabled());
    EXPECT_TRUE(c("Command1").enabled);
    EXPECT_EQ(c("Command1").caption, "启动膨胀");
    EXPECT_TRUE(c("Label1", 18).visible);
    EXPECT_FALSE(c("Picture1", 0).visible);
    EXPECT_FALSE(c("Option1", vasko::oneStep).enabled);
    // The pause tick hatches nothing: below the isotherm the diagram is unchanged.
    const QRect underCurve(140, 276, 277, 116);
    EXPECT_EQ(form.surface().persistent().copy(underCurve), beforePause.copy(underCurve));
    advance(form, 5000); // nothing runs while the apparatus waits
    EXPECT_EQ(form.panHeight(), 317);

    clickCommand();
    const QImage afterClick = form.render();
    for (int y = 276; y <= 348; y += 8)
        EXPECT_EQ(shownPixel(afterClick, 259, y), red) << y;
    EXPECT_EQ(shownPixel(afterClick, 259, 260), white); // the line starts at level 272
    EXPECT_EQ(c("Shape3", 1).left, 444 + 158);
    EXPECT_EQ(c("Shape3", 2).left, 462 + 158);
    EXPECT_EQ(c("Shape3", 5).left, 524 + 158);
    EXPECT_TRUE(leg(0).enabled());

    runLeg(0);
    EXPECT_EQ(form.panHeight(), 192);
    EXPECT_EQ(c("Command1").caption, "启动压缩");
    // The weights taken off stay where they were taken off.
    EXPECT_EQ(c("Shape3", 0).top, 367);
    EXPECT_EQ(c("Shape3", 1).top, 300);
    // Stage 2 hatches under level 352 from x 259; above it, beside stage 1, stays clear.
    const QImage done = form.render();
    EXPECT_GT(countColours(done, QRect(262, 356, 120, 30)).red, 0);
    EXPECT_EQ(countColours(done, QRect(300, 290, 60, 50)).red, 0);
    EXPECT_EQ(shownPixel(done, 320, 352), red); // the top edge of stage 2
}

TEST_F(VaskoTest, ThreeStepCompressionPausesAt286And344WithoutLabels) {
    chooseVariant(vasko::threeStep);
    while (c("Command1").caption == "启动膨胀") {
        clickCommand();
        runLeg(0);
    }
    ASSERT_EQ(form.panHeight(), 192);
    clickCommand();
    EXPECT_EQ(c("Shape4", 0).left, 584 - 158);
    EXPECT_EQ(c("Shape4", 5).left, 682 - 158);
    EXPECT_EQ(c("Shape4", 1).left, 602);
    EXPECT_EQ(shownPixel(form.render(), 384, 320), blue);

    struct Stop {
        float pan, stateX;
        int weightBack; // a black weight the next click puts back
        float weightLeft;
    };
    const Stop stops[] = {{286, 290, 1, 444}, {344, 232, 2, 462}};
    // The stage labels the expansion showed stay as they are: the return shows none.
    const auto labelsShown = [this] {
        return std::vector<bool>{c("Label1", 17).visible, c("Label1", 18).visible,
                                 c("Label1", 19).visible};
    };
    EXPECT_EQ(labelsShown(), (std::vector<bool>{true, false, true}));
    for (const Stop& stop : stops) {
        runLeg(1);
        EXPECT_EQ(form.panHeight(), stop.pan);
        EXPECT_EQ(form.stateX, stop.stateX);
        EXPECT_TRUE(c("Command1").enabled);
        EXPECT_EQ(c("Command1").caption, "启动压缩");
        EXPECT_FALSE(c("Picture1", 1).visible);
        EXPECT_EQ(labelsShown(), (std::vector<bool>{true, false, true}));
        // The put-on weight waits at the height where the expansion left it.
        EXPECT_EQ(c("Shape3", stop.weightBack).top, stop.pan - 17);
        clickCommand();
        EXPECT_EQ(c("Shape3", stop.weightBack).left, stop.weightLeft);
    }
    // Stage 2 hatched blue at level 245 from the state point 232 to x 290, where the step line
    // of the first pause stands.
    const QImage image = form.render();
    EXPECT_EQ(shownPixel(image, 260, 245), blue);
    EXPECT_EQ(shownPixel(image, 290, 270), blue);
    EXPECT_GT(countColours(image, QRect(236, 250, 50, 40)).blue, 0);
    EXPECT_EQ(countColours(image, QRect(296, 250, 80, 40)).blue, 0);
    runLeg(1);
    EXPECT_EQ(form.panHeight(), 384);
    EXPECT_TRUE(c("Picture1", 4).visible);
}

TEST_F(VaskoTest, EveryVariantRunsBackToItsStartAndShowsItsResult) {
    struct Case {
        int variant;
        int clicks;
        int picture;
        QImage (*drawing)(); // what the result picture shows
    };
    const Case cases[] = {{vasko::oneStep, 2, 2, vasko::oneStepResultPicture},
                          {vasko::twoStep, 4, 3, vasko::twoStepResultPicture},
                          {vasko::threeStep, 6, 4, vasko::threeStepResultPicture},
                          {vasko::reversible, 2, 5, vasko::reversibleResultPicture}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variant);
        chooseVariant(k.variant);
        ASSERT_TRUE(c("Option1", k.variant).value);
        EXPECT_EQ(runToEnd(), k.clicks);
        EXPECT_EQ(form.stateX, 192);
        EXPECT_EQ(c("Line1", 2).y1, 384);
        EXPECT_EQ(c("Line1", 2).y2, 384);
        EXPECT_EQ(c("Line1", 1).y2, 384);
        EXPECT_EQ(c("Line1", 0).x2, 520);
        EXPECT_EQ(c("Shape1", 2).width, 110);
        EXPECT_EQ(c("Shape1", 4).left, 200);
        EXPECT_EQ(c("Shape1", 5).left, 518);
        EXPECT_EQ(c("Label1", 1).left, 184);
        EXPECT_EQ(c("Picture1", 7).height, 194);
        for (int p = 2; p <= 5; ++p)
            EXPECT_EQ(c("Picture1", p).visible, p == k.picture) << p;
        EXPECT_EQ(c("Picture1", k.picture).picture, k.drawing());
        EXPECT_FALSE(c("Picture1", 1).visible);
        EXPECT_FALSE(c("Command1").enabled);
        EXPECT_EQ(c("Command1").caption, "启动压缩");
        for (int v : {1, 2, 3, 4})
            EXPECT_TRUE(c("Option1", v).enabled) << v;
        // Six weights on the pan again, all at its height.
        int onPan = 0;
        for (const char* name : {"Shape3", "Shape4"})
            for (int i = 0; i < 6; ++i)
                if (c(name, i).left < 525) {
                    ++onPan;
                    EXPECT_EQ(c(name, i).top, 367) << name << i;
                }
        EXPECT_EQ(onPan, 6);
    }
}

TEST_F(VaskoTest, ReversibleSandHeapShrinksAsThePanRises) {
    chooseVariant(vasko::reversible);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(c("Shape3", i).visible);
    EXPECT_TRUE(c("Picture1", 6).visible);
    clickCommand();
    struct Case {
        int ticks;         // forward ticks so far
        float height, top; // of the heap; it sits on the pan
        float coverHeight; // the column shows from the pan down
    };
    const Case cases[] = {{1, 383.0f * 13 / 192 - 13, 384 - 1 - (383.0f * 13 / 192 - 13), 193},
                          {96, 6.5f, 281.5f, 98},
                          {192, 0, 192, 2}};
    int done = 0;
    for (const Case& k : cases) {
        ticks(form, leg(0), k.ticks - done);
        done = k.ticks;
        EXPECT_FLOAT_EQ(c("Picture1", 6).height, k.height) << k.ticks;
        EXPECT_FLOAT_EQ(c("Picture1", 6).top, k.top) << k.ticks;
        EXPECT_EQ(c("Picture1", 7).height, k.coverHeight) << k.ticks;
    }
    clickCommand();
    ticks(form, leg(1), 96);
    EXPECT_FLOAT_EQ(c("Picture1", 6).height, 6.5f);
    EXPECT_EQ(c("Picture1", 7).height, 98);
}

TEST_F(VaskoTest, ReversibleWorkIsHatchedUnderTheIsothermInTheLegColour) {
    chooseVariant(vasko::reversible);
    clickCommand();
    runLeg(0);
    const QImage expanded = form.render();
    // Under the curve, red hatch; the curve itself red; above it nothing.
    EXPECT_GT(countColours(expanded, QRect(260, 300, 60, 60)).red, 0);
    const int x = 300;
    const int curve = static_cast<int>(VolumeWorkWindow::IsothermY(x) + 0.5);
    EXPECT_EQ(shownPixel(expanded, x, curve), red);
    EXPECT_EQ(countColours(expanded, QRect(x - 10, curve - 30, 20, 20)).red, 0);

    clickCommand();
    runLeg(1);
    const QImage compressed = form.render();
    const HatchCount under = countColours(compressed, QRect(260, 300, 60, 60));
    EXPECT_GT(under.blue, 0);
    EXPECT_GT(under.red, 0); // the compression hatches over the expansion
    EXPECT_EQ(shownPixel(compressed, x, curve), blue);
}

TEST_F(VaskoTest, OneStepHatchesRedUnderP2AndBlueUnderP1) {
    clickCommand();
    runLeg(0);
    const QImage expanded = form.render();
    const HatchCount low = countColours(expanded, QRect(200, 356, 180, 30));
    EXPECT_GT(low.red, 100);
    EXPECT_EQ(low.blue, 0);
    EXPECT_EQ(countColours(expanded, QRect(200, 300, 180, 40)).red, 0);
    EXPECT_EQ(shownPixel(expanded, 192, 260), red); // the step line at V1

    clickCommand();
    runLeg(1);
    const QImage compressed = form.render();
    const HatchCount high = countColours(compressed, QRect(200, 200, 180, 140));
    EXPECT_GT(high.blue, 500);
    EXPECT_EQ(high.red, 0);
    const HatchCount both = countColours(compressed, QRect(200, 356, 180, 30));
    EXPECT_GT(both.red, 0);
    EXPECT_GT(both.blue, 0);
    EXPECT_EQ(shownPixel(compressed, 300, 192), blue); // the top edge at p1
    // An upward red hatch line rises to the right, a downward blue one falls.
    for (int y = 360; y < 384; ++y)
        for (int x = 220; x < 360; ++x) {
            const Colour here = shownPixel(compressed, x, y);
            if (here == blue) {
                EXPECT_NE(shownPixel(compressed, x + 1, y + 1), white) << x << "," << y;
            }
        }
}

TEST_F(VaskoTest, EachStageHatchesUnderItsLevelBetweenItsEnds) {
    // Per variant and leg: the x span and level of every stage's work area.
    struct Area {
        int from, to, level;
    };
    struct Case {
        int variant;
        int leg;
        std::vector<Area> areas;
    };
    const Case cases[] = {
        {vasko::oneStep, 0, {{192, 384, 352}}},
        {vasko::oneStep, 1, {{192, 384, 192}}},
        {vasko::twoStep, 0, {{192, 259, 272}, {259, 384, 352}}},
        {vasko::twoStep, 1, {{259, 384, 272}, {192, 259, 192}}},
        {vasko::threeStep, 0, {{192, 232, 245}, {232, 290, 298}, {290, 384, 352}}},
        {vasko::threeStep, 1, {{290, 384, 298}, {232, 290, 245}, {192, 232, 192}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "variant " << k.variant << " leg " << k.leg);
        if (k.leg == 0) chooseVariant(k.variant);
        // Run the leg through its pauses.
        do {
            clickCommand();
            runLeg(k.leg);
        } while (form.panHeight() != (k.leg == 0 ? 192 : 384));
        const QImage image = form.render();
        const Colour colour = k.leg == 0 ? red : blue;
        for (const Area& a : k.areas) {
            SCOPED_TRACE(a.level);
            const int middle = (a.from + a.to) / 2;
            // The top edge (on the drawing: the dotted guides of p1 and p2 lie over it).
            EXPECT_EQ(form.surface().pixel(middle, a.level), colour);
            const HatchCount above =
                countColours(image, QRect(a.from + 3, a.level - 6, a.to - a.from - 6, 3));
            EXPECT_EQ(k.leg == 0 ? above.red : above.blue, 0);
            const HatchCount inside = countColours(
                image, QRect(a.from + 3, a.level + 3, a.to - a.from - 6, 386 - a.level - 3));
            EXPECT_GT(k.leg == 0 ? inside.red : inside.blue, (a.to - a.from) / 2);
        }
        if (k.leg == 1) {
            // A new variant with the pan at the bottom starts from a clear diagram.
            chooseVariant(k.variant == vasko::oneStep ? vasko::twoStep : vasko::oneStep);
            const HatchCount cleared = countColours(form.render(), QRect(150, 180, 250, 200));
            EXPECT_EQ(cleared.red + cleared.blue, 0);
        }
    }
}

TEST_F(VaskoTest, ChoosingTheShownVariantAfterARunResetsItForTheNextRun) {
    runToEnd();
    ASSERT_TRUE(c("Picture1", 2).visible);
    chooseVariant(vasko::oneStep);
    EXPECT_FALSE(c("Picture1", 2).visible);
    EXPECT_TRUE(c("Command1").enabled);
    EXPECT_EQ(c("Command1").caption, "启动膨胀");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c("Shape3", i).left, vasko::blackWeightLefts[i]);
        EXPECT_EQ(c("Shape4", i).left, vasko::redWeightLefts[i]);
        EXPECT_EQ(c("Shape4", i).top, 175);
    }
    const HatchCount cleared = countColours(form.render(), QRect(150, 180, 250, 200));
    EXPECT_EQ(cleared.red + cleared.blue, 0);
    EXPECT_EQ(runToEnd(), 2);
}

TEST_F(VaskoTest, BadClicksNeitherRestartNorResetARun) {
    chooseVariant(vasko::twoStep);
    clickCommand();
    ticks(form, leg(0), 20);
    // The locked button, the frozen variants and the selected one.
    clickCommand();
    for (int v : {vasko::oneStep, vasko::threeStep, vasko::reversible, vasko::twoStep})
        chooseVariant(v);
    EXPECT_TRUE(c("Option1", vasko::twoStep).value);
    EXPECT_EQ(form.stateX, 212);
    EXPECT_EQ(c("Shape3", 0).left, 426 + 158);
    runLeg(0); // to the pause
    const QImage atPause = form.render();
    chooseVariant(vasko::twoStep);
    chooseVariant(vasko::oneStep);
    EXPECT_TRUE(c("Label1", 18).visible);
    EXPECT_EQ(form.render(), atPause);
    clickCommand();
    runLeg(0);
    clickCommand();
    ticks(form, leg(1), 10);
    clickCommand();
    chooseVariant(vasko::oneStep);
    EXPECT_EQ(form.panHeight(), 202);
    EXPECT_TRUE(leg(1).enabled());
    runLeg(1);
    EXPECT_EQ(form.panHeight(), 317);
    clickCommand();
    runLeg(1);
    EXPECT_EQ(form.panHeight(), 384);
    EXPECT_TRUE(c("Picture1", 3).visible);
}

} // namespace
