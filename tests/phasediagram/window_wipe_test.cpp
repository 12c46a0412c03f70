#include "phasediagram/pictures.h"
#include "tests/phasediagram/window_fixture.h"

using namespace phasediagram;
using namespace phasediagram::testing;

namespace {

struct WipeTest : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        endTitle();
    }
    void doubleClickOutside() { doubleClick(window, outsideFrame.x(), outsideFrame.y()); }
};

} // namespace

TEST_F(WipeTest, DoubleClickWipesEveryDrawingAndTheFrameEdges) {
    choose("mnuQY", 3);
    window.surface().pset(20, 300, forms::rgb(0, 128, 0));
    doubleClickOutside();
    const QImage background = backgroundPicture();
    for (const QPoint p : {QPoint(20, 300), QPoint(126, 75), QPoint(300, 75), QPoint(474, 424)})
        EXPECT_EQ(shown(p.x(), p.y()), shownPixel(background, p.x(), p.y()))
            << p.x() << "," << p.y();
}

TEST_F(WipeTest, WaterCodeStaysAndTwoComponentCodesGo) {
    choose("mnuDZF");
    doubleClickOutside();
    EXPECT_EQ(window.engine().shown.modeCode, "0");

    choose("mnuQY", 3);
    doubleClickOutside();
    EXPECT_EQ(window.engine().shown.modeCode, "");

    window.engine().shown.modeCode = "12";
    window.WipeBoard();
    EXPECT_EQ(window.engine().shown.modeCode, "");
}

TEST_F(WipeTest, StopsTheAnimationsAndKeepsTitleChecksAndMasks) {
    choose("mnuQY", 7);
    for (int index : {1, 2, 3})
        window.timer("Timer1", index).setEnabled(true);
    window.control("题", 1).caption = "f = 1";
    window.WipeBoard();
    for (int index : {1, 2, 3})
        EXPECT_FALSE(window.timer("Timer1", index).enabled()) << index;
    EXPECT_EQ(window.control("题", 1).caption, "");
    EXPECT_EQ(window.control("题", 0).caption, "液态部分互溶  液液平衡相图");
    EXPECT_TRUE(window.menu("mnuQY", 7).checked);
    EXPECT_EQ(window.control("题", 3).top, 160);
}
