// The gas-liquid diagrams of completely miscible liquids, codes "1" to "5" and the T-x lens "12":
// drags through the lenses, line and point naming, right-click areas per view kind.
#include "phasediagram/diagrams/built_in.h"
#include "tests/phasediagram/engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace phasediagram::testing {
namespace {

// Points on the curves, y at x, worked by hand from the curves as stated.
// The straight liquid line of "1": y = −x / 1.4 + 3250 / 7 = (3250 − 5·x) / 7.
constexpr float idealAt130 = 371.43f; // 2600 / 7
constexpr float idealAt131 = 370.71f; // 2595 / 7
constexpr float idealAt300 = 250.0f;  // 1750 / 7
// the vapour line of "1" to "3": y = √|219759 − x² + 110·x| − 90
constexpr float vapourAt300 = 313.43f; // √162759 − 90
constexpr float vapourAt469 = 136.69f; // √51388 − 90
constexpr float vapourAt470 = 134.85f; // √50559 − 90
// the liquid line of "2": y = 612 − √|−68575 − x² + 1120·x|
constexpr float positiveAt300 = 190.78f; // 612 − √177425
// the liquid line of "3": y = √|1942401 − x² − 1136·x| − 960
constexpr float negativeAt300 = 269.47f; // √1511601 − 960
constexpr float negativeAt469 = 130.71f; // √1189656 − 960
// curve A of "4": y = 400 − √|−70516 − x² + 700·x|
constexpr float maxAAt300 = 177.55f; // 400 − √49484
constexpr float maxAAt349 = 172.0f;  // 400 − √51983
constexpr float maxAAt350 = 172.0f;  // 400 − √51984
constexpr float maxAAt356 = 172.08f; // 400 − √51948
constexpr float maxAAt357 = 172.11f; // 400 − √51935
// curve B of "4": y = √|344375 − x² − 250·x| − 190
constexpr float maxBAt128 = 354.05f; // √295991 − 190
constexpr float maxBAt200 = 314.36f; // √254375 − 190
// curve C of "4": y = √|−180864 − x² + 916·x| + 40
constexpr float maxCAt355 = 175.24f; // √18291 + 40
constexpr float maxCAt356 = 176.0f;  // √18496 + 40
constexpr float maxCAt420 = 205.7f;  // √27456 + 40
constexpr float maxCAt469 = 209.64f; // √28779 + 40
constexpr float maxCAt470 = 209.58f; // √28756 + 40
// curve A of "5": y = √|−70516 − x² + 700·x| + 100
constexpr float minAAt300 = 322.45f; // √49484 + 100
// curve B of "5": y = 690 − √|344375 − x² − 250·x|
constexpr float minBAt127 = 145.49f; // 690 − √296496
constexpr float minBAt128 = 145.95f; // 690 − √295991
constexpr float minBAt200 = 185.64f; // 690 − √254375
// curve C of "5": y = 460 − √|−180864 − x² + 916·x|
constexpr float minCAt420 = 294.3f; // 460 − √27456
// the dew curve of "12": y = 588 − √|215660 − x² + 116·x|
constexpr float dewAt130 = 125.57f; // 588 − √213840
constexpr float dewAt131 = 125.73f; // 588 − √213695
constexpr float dewAt300 = 187.43f; // 588 − √160460
// the bubble curve of "12": y = √|−75036 − x² + 1088·x| − 88
constexpr float bubbleAt300 = 313.7f;  // √161364 − 88
constexpr float bubbleAt470 = 376.14f; // √215424 − 88

const std::string liquidPx = "液相线, p = f(x(l))";
const std::string vapourPx = "气相线, p = f(x(g))";
const std::string liquidTx = "液相线, T = f(x(l))";
const std::string vapourTx = "气相线, T = f(x(g))";

// A view of a diagram: the gas-liquid item chosen, then the view button clicked or not.
struct View {
    Integer item;
    bool tx;
};

class MiscibleDiagrams : public EngineTest {
  protected:
    void show(View view) {
        window.ShowGasLiquidDiagram(view.item);
        if (view.tx) toggle();
    }
    void toggle() { click(420, 460); } // the view button
    int changedInFrame(const QImage& before) const {
        const QImage after = window.render();
        int changed = 0;
        for (int x = 126; x <= 474; ++x)
            for (int y = 76; y <= 423; ++y)
                changed += before.pixel(x, y) != after.pixel(x, y);
        return changed;
    }
};

struct LensDrag {
    const char* what;
    View view;
    float x, y;
    double phaseX1, phaseX2; // worked by hand from the phase-point formulas at y
};

TEST_F(MiscibleDiagrams, ADragThroughALensDrawsPhasePointsOnTheirCurves) {
    const LensDrag cases[] = {
        // 650 − 1.4·300 = 230; the vapour point (214684 − 300² − 180·300)^(1/2) + 55 = √70684 + 55
        {"1", {1, false}, 300, 300, 230, 320.87},
        // 560 − √|−129519 − 300² + 1224·300| = 560 − √147681
        {"2", {2, false}, 300, 300, 175.71, 320.87},
        // √|1343425 − 300² − 1920·300| − 568 = √677425 − 568
        {"3", {3, false}, 300, 300, 255.06, 320.87},
        // 350 − √|−108016 − 240² + 800·240| = 350 − √26384; √|323900 − 240² − 380·240| − 125
        // = √175100 − 125
        {"4, A side", {4, false}, 250, 240, 187.57, 293.45},
        // √|−108016 − 195² + 800·195| + 350 = √9959 + 350; 458 − √|27300 − 195² + 80·195|
        // = 458 − √4875
        {"4, B side", {4, false}, 420, 195, 449.79, 388.18},
        // "5" reflects "4" about y 250: at 500 − y the radicands and so the points are the same.
        {"5, A side", {5, false}, 250, 260, 187.57, 293.45},
        {"5, B side", {5, false}, 420, 305, 449.79, 388.18},
        // 544 − √|213156 − 250² − 176·250| = 544 − √106656; √|−126720 − 250² + 1176·250| + 58
        // = √104780 + 58
        {"12", {1, true}, 300, 250, 217.42, 381.7},
        {"4 as the T-x view of 5", {5, true}, 250, 240, 187.57, 293.45},
    };
    for (const LensDrag& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.view);
        press(c.x, c.y - 4);
        move(c.x, c.y);
        const DiagramEngine::FlashState& flash = window.engine().flash;
        EXPECT_NEAR(flash.phaseX1, c.phaseX1, 0.5); // within half a pixel
        EXPECT_NEAR(flash.phaseX2, c.phaseX2, 0.5);
        const int y = static_cast<int>(c.y);
        EXPECT_EQ(at(static_cast<int>(c.x) + 3, y), forms::colours::silver);
        for (float px : {flash.phaseX1, flash.phaseX2})
            EXPECT_GT(countAround(static_cast<int>(std::lround(px)), y, 3, gradient(px)), 4);
        release(c.x, c.y);
    }
}

TEST_F(MiscibleDiagrams, TheLensOfTheTxViewMatchesItsStatedPhasePoints) {
    show({1, true});
    press(300, 200); // inside the lens, which runs from the dew curve (187.4 at x 300)
    move(300, 250);
    EXPECT_NEAR(window.engine().flash.phaseX1, 217.4, 0.05);
    EXPECT_NEAR(window.engine().flash.phaseX2, 381.7, 0.05);
    move(300, 330); // below the bubble curve (313.7): a plain point in the colour of x 300
    EXPECT_EQ(at(303, 330), gradient(300));
}

TEST_F(MiscibleDiagrams, DraggingOutsideTheLensDrawsThePointInItsComposition) {
    show({1, false});
    press(300, 200);
    move(300, 240); // above the liquid line (250 at x 300)
    EXPECT_EQ(at(303, 240), gradient(300));
    move(300, 330); // below the vapour line (313.4)
    EXPECT_EQ(at(303, 330), gradient(300));
}

struct LineCase {
    View view;
    float x;
    float curveY; // the curve's y at x
    float offset; // of the press from the curve, in pixels
    std::string text;
};

TEST_F(MiscibleDiagrams, ALeftClickNamesTheLineAtThePressWithinItsStrictBounds) {
    const LineCase cases[] = {
        {{1, false}, 300, idealAt300, 0, liquidPx},
        {{1, false}, 300, idealAt300, 2.9f, liquidPx},
        {{1, false}, 300, idealAt300, 3.1f, ""},
        {{1, false}, 300, vapourAt300, -2.9f, vapourPx},
        {{1, false}, 131, idealAt131, 0, liquidPx},
        {{1, false}, 130, idealAt130, 0, ""},
        {{1, false}, 469, vapourAt469, 0, vapourPx},
        {{1, false}, 470, vapourAt470, 0, ""},
        {{2, false}, 300, positiveAt300, 0, liquidPx},
        {{2, false}, 300, vapourAt300, 0, vapourPx},
        {{3, false}, 300, negativeAt300, 0, liquidPx},
        {{3, false}, 469, negativeAt469, 0, liquidPx},
        {{3, false}, 300, vapourAt300, 0, vapourPx},
        // Code "4": curve A is not named for 350 <= downX <= 356, curve C from 356 on.
        {{4, false}, 200, maxBAt200, 0, vapourPx},
        {{4, false}, 349, maxAAt349, 0, liquidPx},
        {{4, false}, 350, maxAAt350, 0, ""},
        {{4, false}, 356, maxAAt356, 0, ""},
        {{4, false}, 357, maxAAt357, 0, liquidPx},
        {{4, false}, 355, maxCAt355, 0, ""},
        {{4, false}, 356, maxCAt356, 0, vapourPx},
        {{4, false}, 469, maxCAt469, 0, vapourPx},
        {{4, false}, 470, maxCAt470, 0, ""},
        // Curve B's test starts at 130 in code "4" and at 126 in code "5".
        {{4, false}, 128, maxBAt128, 0, ""},
        {{5, false}, 128, minBAt128, 0, liquidPx},
        {{5, false}, 127, minBAt127, 0, liquidPx},
        {{5, false}, 300, minAAt300, 0, vapourPx},
        {{5, false}, 420, minCAt420, 0, liquidPx},
        // The T-x views: "12", and the picture of the other code with the T-x texts.
        {{1, true}, 300, dewAt300, 0, vapourTx},
        {{2, true}, 300, bubbleAt300, 0, liquidTx},
        {{1, true}, 131, dewAt131, 0, vapourTx},
        {{1, true}, 130, dewAt130, 0, ""},
        {{1, true}, 470, bubbleAt470, 0, ""},
        {{5, true}, 200, maxBAt200, 0, "液相线,T = f(x(l))"},
        {{5, true}, 420, maxCAt420, 0, liquidTx},
        {{5, true}, 300, maxAAt300, 0, vapourTx},
        {{4, true}, 300, minAAt300, 0, liquidTx},
        {{4, true}, 200, minBAt200, 0, vapourTx},
    };
    for (const LineCase& c : cases) {
        const float y = c.curveY + c.offset;
        SCOPED_TRACE(::testing::Message() << "item " << c.view.item << (c.view.tx ? " T-x" : "")
                                          << " at (" << c.x << ", " << y << ")");
        show(c.view);
        click(c.x, y);
        EXPECT_EQ(text(1), c.text);
        EXPECT_FALSE(running(2));
    }
}

TEST_F(MiscibleDiagrams, ANamedLineIsRedrawnThick) {
    show({1, false});
    const QImage before = window.render();
    click(300, 251); // Abs(251 - 250) < 3
    EXPECT_EQ(text(1), liquidPx);
    EXPECT_EQ(window.surface().drawWidth, 2);
    EXPECT_GT(changedAround(before, window.render(), 200, 321), 0); // -200/1.4 + 3250/7 = 321.4
}

struct SquareCase {
    View view;
    int x, y;
    std::string text;
};

TEST_F(MiscibleDiagrams, AClickOnAPointSquareNamesItAndItsPointBlinks) {
    const std::string boilingA = "P = 2[g(A),l(A)]; F = 0";
    const std::string boilingB = "P = 2[g(B),l(B)]; F = 0";
    const std::string azeotrope = "P=2[g(A+B),l(A+B)],x(g)=x(l)";
    const SquareCase cases[] = {
        {{1, false}, 125, 375, boilingA},  {{1, false}, 475, 125, boilingB},
        {{2, false}, 125, 375, boilingA},  {{3, false}, 125, 375, boilingA},
        {{3, false}, 475, 125, boilingB},  {{4, false}, 125, 355, boilingA},
        {{4, false}, 475, 210, boilingB},  {{4, false}, 353, 172, azeotrope},
        {{5, false}, 125, 145, boilingA},  {{5, false}, 475, 290, boilingB},
        {{5, false}, 353, 328, azeotrope}, {{1, true}, 125, 125, boilingA},
        {{2, true}, 475, 375, boilingB},   {{4, true}, 353, 328, azeotrope},
    };
    for (const SquareCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.view.item << (c.view.tx ? " T-x" : "")
                                          << " at (" << c.x << ", " << c.y << ")");
        show(c.view);
        click(static_cast<float>(c.x), static_cast<float>(c.y));
        EXPECT_EQ(text(1), c.text);
        ASSERT_TRUE(running(2));
        EXPECT_EQ(window.engine().flash.phaseX1, c.x);
        EXPECT_EQ(window.engine().flash.markY, c.y);
        tick(2);
        EXPECT_EQ(at(c.x, c.y), gradient(static_cast<float>(c.x))); // filled on the first tick
        click(300, 80); // the next press stops the flash
        EXPECT_FALSE(running(2));
    }
}

TEST_F(MiscibleDiagrams, NearTheAzeotropeOnlyTheSquareAnswers) {
    show({4, false});
    press(353, 172); // on curve A, but inside the gap of every line test
    release(300, 100);
    EXPECT_EQ(text(1), "");
    EXPECT_FALSE(running(2));
    // A drag onto the azeotrope's square outside both lenses flashes it.
    press(353, 160);
    move(354, 171);
    EXPECT_TRUE(running(2));
    EXPECT_EQ(window.engine().flash.markY, 172);
}

struct AreaCase {
    View view;
    float x, y;
    std::string text;
    bool olive; // the olive fill of a lens, else the gradient fill of a one-phase area
};

TEST_F(MiscibleDiagrams, ARightClickNamesTheAreaInTheWordingOfTheViewAndFillsIt) {
    const std::string lensPx = "P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]";
    const std::string lensTx = "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]";
    const AreaCase cases[] = {
        {{1, false}, 300, 150, "P=1[l(A+B)]; F=2(p,x)", false},
        {{1, false}, 300, 400, "P=1[g(A+B)]; F=2(p,x)", false},
        {{1, false}, 300, 300, lensPx, true},
        {{3, false}, 300, 290, lensPx, true},
        {{1, true}, 300, 150, "P=1[g(A+B)]; F=2(T,x)", false},
        {{1, true}, 300, 380, "P=1[l(A+B)]; F=2(T,x)", false},
        {{2, true}, 300, 250, lensTx, true},
        {{4, false}, 300, 120, "P=1[l(A+B)]; F=2(p,x)", false},
        {{4, false}, 420, 195, lensPx, true},
        {{5, false}, 300, 400, "P=1[g(A+B)]; F=2(p,x)", false},
        {{5, true}, 300, 120, "P=1[g(A+B)]; F=2(T,x)", false},
        {{5, true}, 250, 240, lensTx, true},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.view.item << (c.view.tx ? " T-x" : "")
                                          << " at (" << c.x << ", " << c.y << ")");
        show(c.view);
        const QImage before = window.render();
        click(c.x, c.y, forms::RightButton);
        EXPECT_EQ(text(1), c.text);
        EXPECT_GT(changedInFrame(before), 100);
        EXPECT_EQ(
            countAround(static_cast<int>(c.x), static_cast<int>(c.y), 8, forms::colours::olive) > 0,
            c.olive);
    }
}

TEST_F(MiscibleDiagrams, ARightClickInTheGapBetweenTwoAreasNamesNothing) {
    show({4, false});
    const QImage before = window.render();
    click(360, 171, forms::RightButton); // on curve A between the polygons of regions 1 and 7
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(changedInFrame(before), 0);
}

TEST_F(MiscibleDiagrams, TheSolidSolutionPictureNamesInTheLiquidSolidWording) {
    window.ShowLiquidSolidDiagram(5);
    EXPECT_EQ(window.engine().shown.modeCode, "2");
    click(300, 400, forms::RightButton);
    EXPECT_EQ(text(1), "P=1[s(A+B)]; F=2(T,x)");
    click(300, vapourAt300);
    EXPECT_EQ(text(1), "固相线, T = f(x(s))");
    click(300, positiveAt300);
    EXPECT_EQ(text(1), "液相线, T = f(x(l))");
    click(125, 375);
    EXPECT_EQ(text(1), "P = 2[l(A),s(A)]; F = 0");
}

// Code "5" is code "4" reflected about y = 250: the areas above and below trade numbers, and
// only the lower bound of the curve-B line test differs. The polygons are compared as point sets
// within 2 pixels, as the stated tables place two vertices of the upper area of "4" 2 pixels off
// the reflection of "5".
TEST(MaximumDeviationTables, CodeFiveIsCodeFourReflectedButForOneLineBound) {
    const DiagramTables& four = maximumDeviationDiagram();
    const DiagramTables& five = minimumDeviationDiagram();
    ASSERT_EQ(four.curves.size(), five.curves.size());
    for (std::size_t i = 0; i < four.curves.size(); ++i) {
        EXPECT_EQ(four.curves[i].first, five.curves[i].first);
        EXPECT_EQ(four.curves[i].last, five.curves[i].last);
        for (int x = four.curves[i].first; x <= four.curves[i].last; ++x)
            EXPECT_NEAR(five.curves[i].other(x), 500 - four.curves[i].other(x), 1e-9) << x;
    }
    ASSERT_EQ(four.markers.size(), five.markers.size());
    for (std::size_t i = 0; i < four.markers.size(); ++i) {
        EXPECT_EQ(five.markers[i].x, four.markers[i].x);
        EXPECT_EQ(five.markers[i].y, 500 - four.markers[i].y);
        EXPECT_EQ(five.markers[i].colour, four.markers[i].colour);
    }
    const auto regionOf = [](const DiagramTables& d, int number) {
        std::vector<QPoint> points;
        for (const DiagramRegion& r : d.regions)
            if (r.number == number) points = r.points;
        std::ranges::sort(points, {}, [](QPoint p) { return std::pair(p.x(), p.y()); });
        return points;
    };
    const std::pair<int, int> sameRegion[] = {{1, 2},   {2, 1},   {6, 6},  {7, 7},
                                              {11, 11}, {12, 12}, {13, 13}};
    for (auto [inFour, inFive] : sameRegion) {
        std::vector<QPoint> reflected = regionOf(four, inFour);
        for (QPoint& p : reflected)
            p.setY(500 - p.y());
        std::ranges::sort(reflected, {}, [](QPoint p) { return std::pair(p.x(), p.y()); });
        const std::vector<QPoint> stated = regionOf(five, inFive);
        ASSERT_EQ(stated.size(), reflected.size()) << inFour;
        for (std::size_t k = 0; k < stated.size(); ++k) {
            EXPECT_EQ(stated[k].x(), reflected[k].x()) << inFour;
            EXPECT_LE(std::abs(stated[k].y() - reflected[k].y()), 2) << inFour;
        }
    }
    ASSERT_EQ(four.phasePointFormulas.size(), five.phasePointFormulas.size());
    for (std::size_t i = 0; i < four.phasePointFormulas.size(); ++i)
        for (std::size_t k = 0; k < 2; ++k)
            for (double y : {172.5, 200.0, 240.0, 290.0})
                EXPECT_NEAR(five.phasePointFormulas[i].circles[k].x(500 - y),
                            four.phasePointFormulas[i].circles[k].x(y), 1e-6);
    for (std::size_t i = 0; i < four.specialPoints.size(); ++i)
        EXPECT_EQ(five.specialPoints[i].releaseFlash.y, 500 - four.specialPoints[i].releaseFlash.y);
    ASSERT_EQ(four.diagramLines.size(), five.diagramLines.size());
    for (std::size_t i = 0; i < four.diagramLines.size(); ++i) {
        const auto& piecesFour = four.diagramLines[i].pieces;
        const auto& piecesFive = five.diagramLines[i].pieces;
        ASSERT_EQ(piecesFour.size(), piecesFive.size());
        for (std::size_t k = 0; k < piecesFour.size(); ++k) {
            if (i == 1) { // curve B
                EXPECT_EQ(piecesFour[k].lo, 130);
                EXPECT_EQ(piecesFive[k].lo, 126);
            } else {
                EXPECT_EQ(piecesFive[k].lo, piecesFour[k].lo) << i;
            }
            EXPECT_EQ(piecesFive[k].hi, piecesFour[k].hi);
            EXPECT_NEAR(piecesFive[k].residual(300, 500 - 260.0), -piecesFour[k].residual(300, 260),
                        1e-9);
        }
    }
}

} // namespace
} // namespace phasediagram::testing
