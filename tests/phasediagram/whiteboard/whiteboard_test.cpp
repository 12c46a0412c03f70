#include "phasediagram/phase_diagram_window.h"
#include "phasediagram/whiteboard/whiteboard.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace phasediagram;
using namespace forms::testing;

namespace {

constexpr forms::Colour red = forms::colours::red;
constexpr forms::Colour white = forms::colours::white;
constexpr forms::Colour storedPen = 0x00FF0000;  // the window's stored pen colour (blue)
constexpr forms::Colour storedFill = 0x000040C0; // and fill colour
constexpr forms::Colour green = forms::rgb(0, 128, 0);
constexpr forms::Colour yellow = forms::rgb(255, 255, 0);
const QRect frame(122, 75, 357, 351);

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

std::vector<QPoint> changedPixels(const QImage& before, const QImage& after) {
    std::vector<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed.emplace_back(x, y);
    return changed;
}

// The window 相图 after its title screen, with no diagram, on fake services.
struct Board {
    FakeServices fakes;
    PhaseDiagramWindow window{fakes.services};
    QImage blank;

    explicit Board(bool endTitle = true) {
        window.load();
        if (endTitle) ticks(window, window.timer("Timer1", 0), 101);
        blank = window.render();
    }
    void choose(const std::string& name, int index = -1) {
        fakes.popupMenu.script.push_back(FakePopupMenu::pick(name, index));
        click(window, 50, 300);
    }
    void press(QPointF p) { window.pointerPress(forms::LeftButton, 0, p.x(), p.y()); }
    void move(QPointF p) { window.pointerMove(forms::LeftButton, 0, p.x(), p.y()); }
    void release(QPointF p) { window.pointerRelease(forms::LeftButton, 0, p.x(), p.y()); }
    void drag(QPointF from, std::initializer_list<QPointF> moves, QPointF to) {
        press(from);
        for (QPointF p : moves)
            move(p);
        release(to);
    }
    forms::Colour shown(QPointF p) const { return shownPixel(window.render(), p.x(), p.y()); }
    std::vector<QPoint> changed() const { return changedPixels(blank, window.render()); }
};

struct WhiteboardTest : ::testing::Test, Board {
    void tool(int index) { choose("mnuFig", index); }
    // Every pixel that changed lies on the segment a–b.
    void expectChangesOnlyOn(QPointF a, QPointF b) {
        const std::vector<QPoint> pixels = changed();
        EXPECT_FALSE(pixels.empty());
        for (const QPoint p : pixels)
            EXPECT_LE(distanceToSegment(p, a, b), 1.0) << p.x() << "," << p.y();
    }
};

TEST_F(WhiteboardTest, ToolItemsSetTheCodeAndTheOnlyCheckMarkAndKeepTheDiagram) {
    choose("mnuDZF");
    const QImage diagram = window.surface().persistent();
    for (int index = 1; index <= 7; ++index) {
        tool(index);
        EXPECT_EQ(window.engine().shown.modeCode, whiteboard::toolCodes[index - 1]);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(window.menu("mnuFig", i).checked, i == index) << index << " " << i;
    }
    EXPECT_EQ(window.engine().shown.whiteboardMode, forms::True);
    EXPECT_FALSE(window.menu("mnuDZF").checked);
    EXPECT_EQ(window.control("题", 0).caption, "");
    EXPECT_EQ(window.surface().persistent(), diagram);
}

TEST_F(WhiteboardTest, ADiagramChoiceEndsTheWhiteboardAndWipesTheStrokes) {
    tool(5);
    drag({200, 200}, {{300, 300}}, {300, 300});
    ASSERT_EQ(shown({250, 250}), red);
    choose("mnuDZF");
    EXPECT_EQ(window.engine().shown.whiteboardMode, forms::False);
    EXPECT_EQ(window.engine().shown.modeCode, "0");
    EXPECT_FALSE(window.menu("mnuFig", 5).checked);
    EXPECT_EQ(shown({250, 250}), white);
}

TEST_F(WhiteboardTest, DoubleClickWipesTheStrokesAndKeepsTheTool) {
    tool(5);
    drag({200, 200}, {{300, 300}}, {300, 300});
    doubleClick(window, 50, 300);
    EXPECT_EQ(shown({250, 250}), white);
    EXPECT_EQ(window.engine().shown.modeCode, "SECTOR");
    drag({200, 200}, {{300, 300}}, {300, 300});
    EXPECT_EQ(shown({250, 250}), red);
}

TEST_F(WhiteboardTest, LineMovedBackAndForthLeavesOnlyTheFinalLine) {
    tool(1);
    const QPointF down(200, 200);
    press(down);
    for (QPointF p : {QPointF(400, 250), QPointF(250, 380), QPointF(390, 120)})
        move(p);
    // Only the current rubber band shows while the button is held.
    expectChangesOnlyOn(down, {390, 120});

    // Released away from the last move: the band goes and one line in the pen colour stays.
    const QPointF end(330, 330);
    release(end);
    expectChangesOnlyOn(down, end);
    for (QPointF p : {down, QPointF(265, 265), end})
        EXPECT_EQ(shown(p), red) << p.x();
    EXPECT_EQ(window.surface().drawMode, forms::DrawModeCopyPen);
}

TEST(WhiteboardShapes, BoxAndCircleRubberBandsLeaveOnlyTheFinalShape) {
    const QPointF down(200, 200), end(340, 280);
    struct Case {
        int tool;
        std::function<void(forms::Surface&)> finalShape;
    };
    const Case cases[] = {
        {3, [&](forms::Surface& s) { s.box(down.x(), down.y(), end.x(), end.y()); }},
        {4, [&](forms::Surface& s) {
             // Radius the drag length, aspect 80 / (140 + 0.1).
             s.circle(down.x(), down.y(), static_cast<float>(std::hypot(140, 80)), std::nullopt,
                      static_cast<float>(80 / 140.1));
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Board board;
        board.choose("mnuFig", c.tool);
        const QImage picture = board.window.surface().persistent();
        board.press(down);
        for (QPointF p : {QPointF(420, 400), QPointF(150, 100), QPointF(380, 150)}) {
            board.move(p);
            EXPECT_EQ(board.window.surface().persistent(), picture) << "picture untouched";
        }
        EXPECT_NE(board.window.render(), board.blank); // the band shows
        board.release(end);
        EXPECT_TRUE(board.window.surface().autoRedraw);

        Board atOnce; // the same shape drawn once, with the pen the drag used
        atOnce.window.surface().foreColour = red;
        atOnce.window.surface().fillStyle = 1;
        c.finalShape(atOnce.window.surface());
        EXPECT_EQ(board.window.render(), atOnce.window.render());
        EXPECT_EQ(board.shown({270, 240}), white); // no fill before a fill colour is chosen
        EXPECT_EQ(board.shown({200, 280}), c.tool == 3 ? red : white);
    }
}

TEST_F(WhiteboardTest, CircleDegeneratesAlongEitherAxis) {
    tool(4);
    // Sideways: aspect 0, a horizontal segment whose half-length is the drag length.
    drag({300, 200}, {{360, 200}}, {360, 200});
    for (QPointF p : {QPointF(241, 200), QPointF(300, 200), QPointF(359, 200)})
        EXPECT_EQ(shown(p), red) << p.x();
    for (QPointF p : {QPointF(300, 198), QPointF(300, 202), QPointF(365, 200), QPointF(235, 200)})
        EXPECT_EQ(shown(p), white) << p.x() << "," << p.y();

    // Straight down by 50: aspect 500, vertical semi-axis 50, horizontal semi-axis 0.1.
    drag({200, 250}, {{200, 300}}, {200, 300});
    for (QPointF p : {QPointF(200, 201), QPointF(200, 299)})
        EXPECT_EQ(shown(p), red) << p.y();
    for (QPointF p : {QPointF(198, 250), QPointF(202, 250), QPointF(200, 305), QPointF(200, 195)})
        EXPECT_EQ(shown(p), white) << p.x() << "," << p.y();
}

TEST_F(WhiteboardTest, ConeEllipsesGrowOnTheVerticalThroughThePress) {
    tool(6);
    drag({300, 150}, {{300, 210}, {300, 270}, {300, 330}}, {300, 330});
    // Each flat ellipse lies at the pointer's height, centred on x = 300, with a horizontal
    // semi-axis of a third of the drag length and a vertical one of a ninth.
    for (int y : {210, 270, 330}) {
        const int rx = (y - 150) / 3;
        const QPointF top(300, qRound(y - rx / 3.0));
        for (QPointF p : {QPointF(300 - rx, y), QPointF(300 + rx, y), top})
            EXPECT_EQ(shown(p), red) << p.x() << "," << p.y();
        for (QPointF p : {QPointF(300, y), QPointF(300 + rx + 3, y), QPointF(300 - rx - 3, y)})
            EXPECT_EQ(shown(p), white) << p.x() << "," << p.y();
    }
    EXPECT_EQ(window.surface().drawWidth, whiteboard::coneWidth);
}

TEST_F(WhiteboardTest, CurveDrawsOnlyInsideTheFrameAndJoinsWhereItComesBack) {
    tool(2);
    drag({200, 300}, {{250, 300}, {250, 450}, {40, 300}, {300, 350}}, {300, 350});
    EXPECT_EQ(shown({225, 300}), red);
    EXPECT_EQ(shown({275, 325}), red); // straight from the last point inside to the re-entry
    for (const QPoint p : changed())
        EXPECT_TRUE(frame.contains(p)) << p.x() << "," << p.y();
    EXPECT_EQ(window.engine().drag.prevX, 300);
}

TEST_F(WhiteboardTest, SectorDrawsARayToEveryMove) {
    tool(5);
    drag({300, 300}, {{400, 300}, {300, 150}, {200, 200}}, {200, 200});
    for (QPointF p : {QPointF(350, 300), QPointF(300, 225), QPointF(250, 250)})
        EXPECT_EQ(shown(p), red) << p.x() << "," << p.y();
}

TEST_F(WhiteboardTest, EraserIsFifteenPixelsWideInTheBackColourAndKeepsTheColours) {
    fakes.dialogs.colourAnswers = {green, yellow};
    tool(9);
    tool(10);
    tool(5);
    drag({200, 300}, {{200, 80}}, {200, 80}); // a green ray up the middle
    tool(7);
    const QPointF edgeDot(300, 75); // a dot of the frame's dotted top edge
    ASSERT_NE(shown(edgeDot), white);
    press({150, 150});
    EXPECT_EQ(window.customPointer.image, window.EraserPointer().image);
    move({250, 150});
    move({250, 82});
    move({350, 82});
    release({350, 82});
    // Across the ray the stroke is 15 pixels wide: 7 on each side of its middle.
    for (int y = 143; y <= 157; ++y)
        EXPECT_EQ(shown({200, static_cast<qreal>(y)}), white) << y;
    EXPECT_EQ(shown({200, 142}), green);
    EXPECT_EQ(shown({200, 158}), green);
    EXPECT_EQ(shown(edgeDot), white); // the background's frame edge is painted over too
    EXPECT_EQ(window.surface().foreColour, green);
    EXPECT_EQ(window.surface().fillColour, yellow);
    EXPECT_EQ(window.customPointer.image, window.HandPointer().image);
}

// The pen item's dialog answer, if the item is used (an empty answer cancels), and the colour a
// stroke takes after it.
struct PenCase {
    const char* name;
    bool used;
    std::optional<forms::Colour> answer;
    forms::Colour stroke;
};

TEST(WhiteboardPen, PenItemSetsTheStrokeColourAndEndsTheRedDefault) {
    const PenCase cases[] = {
        {"no colour item", false, std::nullopt, red},
        {"green chosen", true, green, green},
        {"cancelled", true, std::nullopt, storedPen},
        {"black chosen", true, forms::colours::black, red},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.choose("mnuFig", 5);
        if (c.used) {
            board.fakes.dialogs.colourAnswers.push_back(c.answer);
            board.choose("mnuFig", 9);
            EXPECT_EQ(board.fakes.dialogs.colourRequests, std::vector<forms::Colour>{storedPen});
        }
        board.drag({200, 200}, {{300, 200}}, {300, 200});
        EXPECT_EQ(board.shown({250, 200}), c.stroke);
    }
}

TEST_F(WhiteboardTest, FillItemFillsShapesUntilNoFillAndTheDiagramDragStillRuns) {
    EXPECT_FALSE(window.menu("mnuFig", 11).enabled);
    fakes.dialogs.colourAnswers = {yellow};
    tool(10);
    EXPECT_EQ(fakes.dialogs.colourRequests, std::vector<forms::Colour>{storedFill});
    EXPECT_TRUE(window.menu("mnuFig", 11).enabled);
    tool(3);
    drag({200, 200}, {{300, 300}}, {300, 300});
    EXPECT_EQ(shown({250, 250}), yellow);
    EXPECT_EQ(shown({200, 250}), storedPen); // a colour was chosen: the red default is over

    tool(11);
    EXPECT_FALSE(window.menu("mnuFig", 11).enabled);
    drag({320, 200}, {{420, 300}}, {420, 300});
    EXPECT_EQ(shown({370, 250}), white);
    EXPECT_EQ(shown({320, 250}), storedPen);
}

TEST_F(WhiteboardTest, AfterAColourItemADiagramDragStillDrawsWithoutMovingThePointFlag) {
    choose("mnuDZF");
    fakes.dialogs.colourAnswers = {std::nullopt};
    tool(9);
    EXPECT_EQ(window.engine().shown.modeCode, "0");
    EXPECT_EQ(window.engine().shown.whiteboardMode, forms::True);
    const QImage before = window.render();
    press({300, 150});
    move({300, 160});
    EXPECT_NE(window.render(), before);
    EXPECT_EQ(window.engine().drag.pointDragged, forms::False);
    release({300, 160});
}

// The title screen opens the menu by itself; a user may be holding a LINE drag at that moment and
// pick the pen colour. The menu and the dialog take the release.
TEST(WhiteboardInterrupted, AColourDialogFromAMenuMidDragEndsTheDragAndItsRubberBand) {
    Board board(false);
    PhaseDiagramWindow& window = board.window;
    ticks(window, window.timer("Timer1", 0), 100);
    window.whiteboard.SelectTool(1);
    const QImage picture = window.surface().persistent();
    board.press({200, 200});
    board.move({300, 250});
    ASSERT_NE(window.surface().persistent(), picture); // the rubber band shows

    board.fakes.popupMenu.script.push_back(FakePopupMenu::pick("mnuFig", 9));
    board.fakes.dialogs.colourAnswers = {green};
    ticks(window, window.timer("Timer1", 0), 1); // tick 101 opens the menu
    ASSERT_EQ(board.fakes.dialogs.colourRequests.size(), 1u);

    EXPECT_EQ(window.engine().drag.dragging, forms::False);
    EXPECT_EQ(window.surface().persistent(), picture);
    board.move({350, 300});
    board.release({350, 300});
    EXPECT_EQ(window.surface().persistent(), picture); // no step and no final line
}

} // namespace
