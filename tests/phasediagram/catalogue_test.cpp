#include "phasediagram/pictures.h"
#include "tests/phasediagram/window_fixture.h"

#include <ostream>
#include <set>
#include <utility>

using namespace phasediagram;
using namespace phasediagram::testing;

namespace {

using forms::colours::cyan;
using forms::colours::white;
constexpr forms::Colour fillColourAtStart = 0x000040C0;
const std::string showTx = "显示温度-组成图";

enum class Masks { Water, Px, Tx, LiquidSolid };

struct Choice {
    const char* menu;
    int index;
    const char* code;
    const char* title;
    std::set<std::pair<std::string, int>> checked;
    forms::Integer viewKind;
    bool fullyMiscible;
    bool viewButton;
    Masks masks;
};

// viewKind of the water diagram is left as it was: the window starts at 0.
const Choice choices[] = {
    {"mnuDZF", -1, "0", "单组分  水的平衡相图", {{"mnuDZF", -1}}, 0, false, false, Masks::Water},
    {"mnuQY", 1, "1", "理想液态混合物  气液平衡相图", {{"mnuQY", 1}}, 0, true, true, Masks::Px},
    {"mnuQY", 2, "2", "一般正偏差  气液平衡相图", {{"mnuQY", 2}}, 0, true, true, Masks::Px},
    {"mnuQY", 3, "3", "一般负偏差  气液平衡相图", {{"mnuQY", 3}}, 0, true, false, Masks::Px},
    {"mnuQY", 4, "4", "最大正偏差  气液平衡相图", {{"mnuQY", 4}}, 0, true, true, Masks::Px},
    {"mnuQY", 5, "5", "最大负偏差  气液平衡相图", {{"mnuQY", 5}}, 0, true, true, Masks::Px},
    {"mnuQY", 7, "6", "液态部分互溶  液液平衡相图", {{"mnuQY", 7}}, 0, false, false, Masks::Tx},
    {"mnuQY",
     8,
     "7",
     "液态部分互溶  气相组成居中  气液相图",
     {{"mnuQY", 8}},
     0,
     false,
     false,
     Masks::Tx},
    {"mnuQY",
     9,
     "8",
     "液态部分互溶  气相组成在侧  气液相图",
     {{"mnuQY", 9}},
     0,
     false,
     false,
     Masks::Tx},
    {"mnuQY", 11, "9", "液态完全不互溶  气液平衡相图", {{"mnuQY", 11}}, 0, false, false, Masks::Tx},
    {"mnuYG",
     1,
     "9",
     "固态完全不互溶  液固平衡相图",
     {{"mnuYG", 1}},
     -1,
     false,
     false,
     Masks::LiquidSolid},
    {"mnuYG",
     2,
     "10",
     "生成稳定化合物  液固平衡相图",
     {{"mnuYG", 2}},
     -1,
     false,
     false,
     Masks::LiquidSolid},
    {"mnuYG",
     3,
     "11",
     "生成不稳定化合物  液固平衡相图",
     {{"mnuYG", 3}},
     -1,
     false,
     false,
     Masks::LiquidSolid},
    {"mnuYG",
     5,
     "2",
     "固态完全互溶  液固平衡相图",
     {{"mnuYG", 5}},
     -1,
     true,
     false,
     Masks::LiquidSolid},
    {"mnuYG",
     7,
     "7",
     "固态部分互溶  有一低共熔点  液固相图",
     {{"mnuYG", 7}},
     -1,
     false,
     false,
     Masks::LiquidSolid},
    {"mnuYG",
     8,
     "8",
     "固态部分互溶  有一转变温度  液固相图",
     {{"mnuYG", 8}},
     -1,
     false,
     false,
     Masks::LiquidSolid},
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.menu << "(" << c.index << ")";
}

struct CatalogueTest : WindowTest, ::testing::WithParamInterface<Choice> {
    void SetUp() override {
        WindowTest::SetUp();
        endTitle();
    }

    std::set<std::pair<std::string, int>> checkedItems() {
        std::set<std::pair<std::string, int>> checked;
        const std::pair<const char*, int> arrays[] = {{"mnuQY", 11}, {"mnuYG", 8}, {"mnuFig", 11}};
        for (const auto& [name, last] : arrays)
            for (int i = 1; i <= last; ++i)
                if (window.menu(name, i).checked) checked.insert({name, i});
        if (window.menu("mnuDZF").checked) checked.insert({"mnuDZF", -1});
        return checked;
    }

    void expectMasks(Masks masks) {
        forms::Control& box1 = window.control("题", 1);
        forms::Control& box2 = window.control("题", 2);
        forms::Control& box3 = window.control("题", 3);
        forms::Control& box4 = window.control("题", 4);
        forms::Control& box5 = window.control("题", 5);
        EXPECT_EQ(box3.height, 43);
        if (masks == Masks::Water) {
            EXPECT_FALSE(box1.visible);
            EXPECT_EQ(box2.backColour, white);
            EXPECT_EQ(std::tuple(box2.left, box2.top, box2.width, box2.height),
                      std::tuple(125.0f, 51.5f, 176.0f, 24.0f));
            EXPECT_EQ(box3.top, 120);
            EXPECT_TRUE(box4.visible);
            EXPECT_EQ(box4.width, 200);
            EXPECT_EQ(box4.caption, "");
            EXPECT_EQ(box5.left, 416);
            return;
        }
        const bool constantPressure = masks != Masks::Px;
        EXPECT_TRUE(box1.visible);
        EXPECT_EQ(box1.caption, "");
        EXPECT_EQ(box2.caption, "");
        EXPECT_EQ(box2.backColour, cyan);
        EXPECT_EQ(std::tuple(box2.left, box2.top, box2.width, box2.height),
                  std::tuple(constantPressure ? 176.0f : 156.0f, 52.0f, 17.0f, 22.0f));
        EXPECT_EQ(box3.top, constantPressure ? 160 : 120);
        EXPECT_FALSE(box4.visible);
        EXPECT_EQ(box5.left, 320);
    }
};

} // namespace

TEST_P(CatalogueTest, ChoiceResetsTheViewToItsDiagram) {
    const Choice& c = GetParam();
    // Start from another diagram with a different state, so that every value must be set.
    choose("mnuQY", c.menu == std::string("mnuQY") && c.index == 1 ? 2 : 1);
    window.engine().shown.whiteboardMode = forms::True;
    window.menu("mnuFig", 3).checked = true;
    choose(c.menu, c.index);

    EXPECT_EQ(window.engine().shown.modeCode, c.code);
    EXPECT_EQ(window.control("题", 0).caption, c.title);
    EXPECT_EQ(checkedItems(), c.checked);
    EXPECT_EQ(window.engine().shown.viewKind, c.viewKind);
    EXPECT_EQ(window.engine().shown.fullyMiscible, c.fullyMiscible ? forms::True : forms::False);
    EXPECT_EQ(window.engine().shown.whiteboardMode, forms::False);
    EXPECT_EQ(window.control("Command1").visible, c.viewButton);
    if (c.viewButton) {
        EXPECT_EQ(window.control("Command1").caption, showTx);
    }
    EXPECT_EQ(window.surface().fillColour, white);
    EXPECT_EQ(window.surface().drawWidth, 1);
    expectMasks(c.masks);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuItem, CatalogueTest, ::testing::ValuesIn(choices),
                         [](const ::testing::TestParamInfo<Choice>& info) {
                             return std::string(info.param.menu) +
                                    std::to_string(info.param.index < 0 ? 0 : info.param.index);
                         });

TEST_F(WindowTest, WaterViewKeepsTheViewKind) {
    endTitle();
    choose("mnuYG", 2);
    choose("mnuDZF");
    EXPECT_EQ(window.engine().shown.viewKind, -1);
}

TEST_F(WindowTest, ChoiceRedrawsFromTheBareBackground) {
    endTitle();
    const QImage background = backgroundPicture();
    window.surface().pset(20, 300, forms::rgb(0, 128, 0));
    window.surface().line(300, 20, 310, 30, forms::rgb(0, 128, 0));
    window.surface().setPicture(QImage()); // even a lost picture comes back
    window.ShowGasLiquidDiagram(6);        // a separator's index: the reset alone
    EXPECT_EQ(shown(20, 300), shownPixel(background, 20, 300));
    EXPECT_EQ(shown(305, 25), shownPixel(background, 305, 25));
    EXPECT_EQ(shown(125, 250), shownPixel(background, 125, 250));
    for (int x : {126, 250, 474}) {
        EXPECT_EQ(shown(x, 75), GradientColour(static_cast<float>(x)));
        EXPECT_EQ(shown(x, 424), GradientColour(static_cast<float>(x)));
    }
    EXPECT_EQ(window.engine().shown.modeCode, "");
    EXPECT_FALSE(window.control("Command1").visible);
}

TEST_F(WindowTest, LiquidSolidChoiceLeavesPenAndFillStyleAsTheyWere) {
    endTitle();
    window.surface().foreColour = forms::rgb(0, 128, 0);
    window.surface().drawStyle = 2;
    window.surface().drawMode = forms::DrawModeXorPen;
    window.surface().fillStyle = 4;
    window.surface().drawWidth = 3;
    window.ShowLiquidSolidDiagram(4); // a separator's index: prologue and tail alone
    EXPECT_EQ(window.surface().foreColour, forms::rgb(0, 128, 0));
    EXPECT_EQ(window.surface().drawStyle, 2);
    EXPECT_EQ(window.surface().drawMode, forms::DrawModeXorPen);
    EXPECT_EQ(window.surface().fillStyle, 4);
    EXPECT_EQ(window.surface().drawWidth, 1);
    EXPECT_EQ(window.surface().fillColour, fillColourAtStart);
    EXPECT_EQ(window.engine().shown.viewKind, -1);
}

TEST_F(WindowTest, GasLiquidAndWaterViewsHideTheCompoundLabel) {
    endTitle();
    const std::pair<const char*, int> others[] = {{"mnuDZF", -1}, {"mnuQY", 3}};
    for (const auto& [menu, index] : others) {
        choose("mnuYG", 2);
        EXPECT_TRUE(window.control("题", 6).visible);
        choose(menu, index);
        EXPECT_FALSE(window.control("题", 6).visible) << menu;
    }
}

TEST_F(WindowTest, ThousandDiagramChoicesLeaveOnlyPlaceholderRegions) {
    endTitle();
    for (int i = 0; i < 1000; ++i)
        window.ShowGasLiquidDiagram(i % 2 ? 6 : 10);
    for (int r = 1; r <= 20; ++r) {
        const ptInPoly& region = *window.engine().regions[static_cast<size_t>(r)];
        EXPECT_EQ(region.InPoly(1, 1), forms::True) << r;
        for (int x = 125; x <= 475; x += 25)
            for (int y = 75; y <= 425; y += 25)
                ASSERT_EQ(
                    region.InPoly(static_cast<forms::Integer>(x), static_cast<forms::Integer>(y)),
                    forms::False);
    }
    EXPECT_EQ(window.engine().sharedCounter, 21);
}

TEST(GradientColour, RunsFromBlueAtATowardsRedAtBWithHalvesToEven) {
    const std::pair<float, forms::Colour> examples[] = {
        {125, forms::rgb(4, 0, 248)},   {126, forms::rgb(4, 0, 248)},
        {135, forms::rgb(10, 0, 242)},  {200, forms::rgb(56, 0, 196)},
        {270, forms::rgb(105, 0, 147)}, {300, forms::rgb(126, 0, 126)},
        {465, forms::rgb(242, 0, 10)},  {475, forms::rgb(248, 0, 4)},
        {120, forms::rgb(0, 0, 252)},   {480, forms::rgb(252, 0, 0)}};
    for (const auto& [x, colour] : examples)
        EXPECT_EQ(GradientColour(x), colour) << x;
}
