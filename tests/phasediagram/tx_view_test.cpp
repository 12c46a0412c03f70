// The view button: the T-x views of the completely miscible diagrams and the way back.
#include "tests/phasediagram/engine_fixture.h"

#include <string>

namespace phasediagram::testing {
namespace {

const std::string showTx = "显示温度-组成图";
const std::string showPx = "显示压力-组成图";

// What a user sees of a view besides the window's drawing, and the drawing itself.
struct Snapshot {
    QImage drawing;
    std::string title, button, code;
    Integer viewKind;
    bool buttonVisible;
    float axisMaskTop, patchLeft;
    std::vector<bool> checked; // mnuQY(1)..(5)

    bool operator==(const Snapshot&) const = default;
};

class TxView : public EngineTest {
  protected:
    void toggle() { click(420, 460); }
    Snapshot snapshot() {
        Snapshot s{window.surface().persistent(),
                   window.control("题", 0).caption,
                   window.control("Command1").caption,
                   window.engine().shown.modeCode,
                   window.engine().shown.viewKind,
                   window.control("Command1").visible,
                   window.control("题", 3).top,
                   window.control("题", 2).left,
                   {}};
        for (int i = 1; i <= 5; ++i)
            s.checked.push_back(window.menu("mnuQY", i).checked);
        return s;
    }
    Snapshot fresh(Integer item) {
        window.ShowGasLiquidDiagram(item);
        return snapshot();
    }
};

TEST_F(TxView, ARoundTripLeavesTheViewOfAFreshChoice) {
    for (Integer item : {1, 2, 4, 5}) {
        SCOPED_TRACE(item);
        const Snapshot before = fresh(item);
        toggle();
        toggle();
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(window.engine().sharedCounter, 13);
    }
}

struct TxCase {
    Integer item;
    std::string code, title;
    Integer pictureOf; // the item whose fresh p-x drawing the T-x view shows, 0 for the lens "12"
};

TEST_F(TxView, TheButtonShowsTheTxPictureOfTheCheckedItem) {
    const TxCase cases[] = {
        {1, "12", "理想液态混合物  气液平衡相图", 0},
        {2, "12", "一般正偏差  气液平衡相图", 0},
        {4, "5", "最大正偏差  气液平衡相图", 5},
        {5, "4", "最大负偏差  气液平衡相图", 4},
    };
    for (const TxCase& c : cases) {
        SCOPED_TRACE(c.item);
        const QImage otherPicture = c.pictureOf ? fresh(c.pictureOf).drawing : QImage();
        window.ShowGasLiquidDiagram(c.item);
        toggle();
        const Snapshot s = snapshot();
        EXPECT_EQ(s.code, c.code);
        EXPECT_EQ(s.title, c.title);
        EXPECT_EQ(s.button, showPx);
        EXPECT_TRUE(s.buttonVisible);
        EXPECT_EQ(s.viewKind, view_kind::tx);
        EXPECT_EQ(s.axisMaskTop, 160);
        EXPECT_EQ(s.patchLeft, 176);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(s.checked[static_cast<std::size_t>(i - 1)], i == c.item) << i;
        EXPECT_EQ(window.engine().shown.fullyMiscible, forms::True);
        if (c.pictureOf) {
            EXPECT_TRUE(s.drawing == otherPicture);
        }
    }
}

TEST_F(TxView, TheLensOfTheTxViewRunsFromABoilingPointToBs) {
    window.ShowGasLiquidDiagram(1);
    toggle();
    // Dew curve 187.4 and bubble curve 313.7 at x 300; near the ends, where the white discs of
    // the boiling points lie over them, the dew curve at (140, 127.2) and the bubble curve at
    // (460, 374.4).
    EXPECT_EQ(at(300, 187), gradient(300));
    EXPECT_EQ(at(300, 314), gradient(300));
    EXPECT_EQ(at(140, 127), gradient(140));
    EXPECT_EQ(at(460, 374), gradient(460));
    EXPECT_EQ(at(125, 125), white);
    EXPECT_GT(countAround(125, 125, 4, forms::colours::blue), 8);
    EXPECT_GT(countAround(475, 375, 4, forms::colours::red), 8);
    // The p-x liquid line of code "1" (250 at x 300) is gone.
    EXPECT_EQ(at(300, 250), white);
    EXPECT_EQ(window.engine().sharedCounter, 13);
}

TEST_F(TxView, TheButtonStopsAClickStartedFlashAndEmptiesTheText) {
    window.ShowGasLiquidDiagram(1);
    click(125, 375);
    ASSERT_TRUE(running(2));
    ASSERT_NE(text(1), "");
    toggle();
    EXPECT_FALSE(running(2));
    EXPECT_EQ(text(1), "");
}

TEST_F(TxView, AnotherChoiceInTheTxViewComesBackInThePxView) {
    window.ShowGasLiquidDiagram(1);
    toggle();
    window.ShowGasLiquidDiagram(3); // no T-x view: the button hides
    Snapshot s = snapshot();
    EXPECT_EQ(s.code, "3");
    EXPECT_FALSE(s.buttonVisible);
    EXPECT_EQ(s.viewKind, view_kind::px);
    EXPECT_EQ(s.axisMaskTop, 120);
    EXPECT_EQ(s.patchLeft, 156);
    window.ShowGasLiquidDiagram(1);
    toggle();
    window.ShowGasLiquidDiagram(4);
    EXPECT_TRUE(snapshot() == fresh(4));
    EXPECT_EQ(window.control("Command1").caption, showTx);
    toggle(); // and the next click shows the T-x view again
    EXPECT_EQ(window.engine().shown.modeCode, "5");
    EXPECT_EQ(window.engine().shown.viewKind, view_kind::tx);
}

// The whiteboard tools clear every diagram check mark but leave the button: a click then
// wipes the drawing to the bare frame and flips the view without drawing a diagram.
TEST_F(TxView, WithoutACheckedDiagramTheButtonOnlyWipesAndFlips) {
    const QImage bareFrame = fresh(6).drawing; // a separator: the frame edges alone
    window.ShowGasLiquidDiagram(1);
    window.menu("mnuQY", 1).checked = false;
    window.engine().shown.modeCode = "GUM";
    toggle();
    EXPECT_TRUE(window.surface().persistent() == bareFrame);
    EXPECT_EQ(window.control("Command1").caption, showPx);
    EXPECT_EQ(window.engine().shown.viewKind, view_kind::tx);
    EXPECT_EQ(window.engine().shown.modeCode, "GUM");
    EXPECT_EQ(window.engine().sharedCounter, 21);
    // The fill reads the counter as an area: one past the regions fills nothing.
    window.FillRegionDots(picture_index::gradientFill);
    EXPECT_TRUE(window.surface().persistent() == bareFrame);
    toggle();
    EXPECT_EQ(window.control("Command1").caption, showTx);
    EXPECT_EQ(window.engine().shown.modeCode, "GUM");
}

} // namespace
} // namespace phasediagram::testing
