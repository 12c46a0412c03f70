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

using Curve = double (*)(double);

// The curves as the diagrams state them, y of x; a phase point drawn in a lens must lie on them.
double vapour(double x) {
    return std::sqrt(std::abs(219759 - x * x + 110 * x)) - 90;
}
double ideal(double x) {
    return -x / 1.4 + 3250.0 / 7;
}
double positive(double x) {
    return 612 - std::sqrt(std::abs(-68575 - x * x + 1120 * x));
}
double negative(double x) {
    return std::sqrt(std::abs(1942401 - x * x - 1136 * x)) - 960;
}
double maxA(double x) {
    return 400 - std::sqrt(std::abs(-70516 - x * x + 700 * x));
}
double maxB(double x) {
    return std::sqrt(std::abs(344375 - x * x - 250 * x)) - 190;
}
double maxC(double x) {
    return std::sqrt(std::abs(-180864 - x * x + 916 * x)) + 40;
}
double minA(double x) {
    return 500 - maxA(x);
}
double minB(double x) {
    return 500 - maxB(x);
}
double minC(double x) {
    return 500 - maxC(x);
}
double dew(double x) {
    return 588 - std::sqrt(std::abs(215660 - x * x + 116 * x));
}
double bubble(double x) {
    return std::sqrt(std::abs(-75036 - x * x + 1088 * x)) - 88;
}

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
    Curve liquidOrFirst, second; // the curves phaseX1 and phaseX2 lie on
};

TEST_F(MiscibleDiagrams, ADragThroughALensDrawsPhasePointsOnTheirCurves) {
    const LensDrag cases[] = {
        {"1", {1, false}, 300, 300, ideal, vapour},
        {"2", {2, false}, 300, 300, positive, vapour},
        {"3", {3, false}, 300, 300, negative, vapour},
        {"4, A side", {4, false}, 250, 240, maxA, maxB},
        {"4, B side", {4, false}, 420, 195, maxA, maxC},
        {"5, A side", {5, false}, 250, 260, minA, minB},
        {"5, B side", {5, false}, 420, 305, minA, minC},
        {"12", {1, true}, 300, 250, bubble, dew},
        {"4 as the T-x view of 5", {5, true}, 250, 240, maxA, maxB},
    };
    for (const LensDrag& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.view);
        press(c.x, c.y - 4);
        move(c.x, c.y);
        const DiagramEngine::FlashState& flash = window.engine().flash;
        EXPECT_NEAR(c.liquidOrFirst(flash.phaseX1), c.y, 1.0);
        EXPECT_NEAR(c.second(flash.phaseX2), c.y, 1.0);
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
    Curve curve;
    float offset; // of the press from the curve, in pixels
    std::string text;
};

TEST_F(MiscibleDiagrams, ALeftClickNamesTheLineAtThePressWithinItsStrictBounds) {
    const LineCase cases[] = {
        {{1, false}, 300, ideal, 0, liquidPx},
        {{1, false}, 300, ideal, 2.9f, liquidPx},
        {{1, false}, 300, ideal, 3.1f, ""},
        {{1, false}, 300, vapour, -2.9f, vapourPx},
        {{1, false}, 131, ideal, 0, liquidPx},
        {{1, false}, 130, ideal, 0, ""},
        {{1, false}, 469, vapour, 0, vapourPx},
        {{1, false}, 470, vapour, 0, ""},
        {{2, false}, 300, positive, 0, liquidPx},
        {{2, false}, 300, vapour, 0, vapourPx},
        {{3, false}, 300, negative, 0, liquidPx},
        {{3, false}, 469, negative, 0, liquidPx},
        {{3, false}, 300, vapour, 0, vapourPx},
        // Code "4": curve A is not named for 350 <= downX <= 356, curve C from 356 on.
        {{4, false}, 200, maxB, 0, vapourPx},
        {{4, false}, 349, maxA, 0, liquidPx},
        {{4, false}, 350, maxA, 0, ""},
        {{4, false}, 356, maxA, 0, ""},
        {{4, false}, 357, maxA, 0, liquidPx},
        {{4, false}, 355, maxC, 0, ""},
        {{4, false}, 356, maxC, 0, vapourPx},
        {{4, false}, 469, maxC, 0, vapourPx},
        {{4, false}, 470, maxC, 0, ""},
        // Curve B's test starts at 130 in code "4" and at 126 in code "5".
        {{4, false}, 128, maxB, 0, ""},
        {{5, false}, 128, minB, 0, liquidPx},
        {{5, false}, 127, minB, 0, liquidPx},
        {{5, false}, 300, minA, 0, vapourPx},
        {{5, false}, 420, minC, 0, liquidPx},
        // The T-x views: "12", and the picture of the other code with the T-x texts.
        {{1, true}, 300, dew, 0, vapourTx},
        {{2, true}, 300, bubble, 0, liquidTx},
        {{1, true}, 131, dew, 0, vapourTx},
        {{1, true}, 130, dew, 0, ""},
        {{1, true}, 470, bubble, 0, ""},
        {{5, true}, 200, maxB, 0, "液相线,T = f(x(l))"},
        {{5, true}, 420, maxC, 0, liquidTx},
        {{5, true}, 300, maxA, 0, vapourTx},
        {{4, true}, 300, minA, 0, liquidTx},
        {{4, true}, 200, minB, 0, vapourTx},
    };
    for (const LineCase& c : cases) {
        const float y = static_cast<float>(c.curve(c.x)) + c.offset;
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
    click(300, static_cast<float>(vapour(300)));
    EXPECT_EQ(text(1), "固相线, T = f(x(s))");
    click(300, static_cast<float>(positive(300)));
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
