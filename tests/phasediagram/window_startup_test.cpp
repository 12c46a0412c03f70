#include "forms/program_folder.h"
#include "tests/phasediagram/window_fixture.h"

using namespace phasediagram;
using namespace phasediagram::testing;

namespace {

constexpr forms::Colour blue = 0x00FF0000;
constexpr forms::Colour red = 0x000000FF;

const std::string creditLine = "Kelvaro  编制";
const std::string hint = "请在方框外任意处点击……";

} // namespace

TEST_F(WindowTest, LoadStartsTheMusicAndShowsTheEmptyFrame) {
    EXPECT_EQ(player().calls,
              std::vector<std::string>{"FileName=" + forms::programFile("\\Sound\\Back.mid")});
    EXPECT_EQ(window.focused(), &window.control("Picture1", 2));
    EXPECT_EQ(window.caption, "");
    // The frame's blue and red side edges come with the picture; the window draws the dotted top
    // and bottom edges in composition colours.
    EXPECT_EQ(shown(125, 250), blue);
    EXPECT_EQ(shown(475, 250), red);
    for (int x : {126, 300, 474}) {
        EXPECT_EQ(shown(x, 75), GradientColour(static_cast<float>(x))) << x;
        EXPECT_EQ(shown(x, 424), GradientColour(static_cast<float>(x))) << x;
    }
    EXPECT_EQ(window.surface().fillStyle, 1); // transparent until the first tick
}

TEST_F(WindowTest, FrameRegionHoldsTheFrameWithItsLeftAndTopEdges) {
    const ptInPoly& frame = *window.engine().regions[0];
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{123, 76, true},  {300, 300, true}, {121, 300, false}, {300, 426, false},
                          {122, 75, true},  {477, 424, true}, {478, 300, false}, {300, 425, false},
                          {300, 74, false}, {122, 424, true}};
    for (const Case& c : cases)
        EXPECT_EQ(frame.InPoly(static_cast<forms::Integer>(c.x), static_cast<forms::Integer>(c.y)),
                  c.inside ? forms::True : forms::False)
            << c.x << "," << c.y;
}

TEST_F(WindowTest, TitleRisesToBlueAndFadesBackToWhite) {
    struct Step {
        int tick;
        forms::Colour colour;
    };
    const Step steps[] = {{1, forms::rgb(245, 245, 255)},
                          {25, forms::rgb(5, 5, 255)},
                          {26, forms::rgb(10, 10, 255)},
                          {50, forms::rgb(250, 250, 255)},
                          {51, forms::rgb(255, 255, 255)}};
    for (const Step& step : steps) {
        fadeTo(step.tick);
        EXPECT_EQ(window.control("图题", 0).foreColour, step.colour) << "tick " << step.tick;
        EXPECT_TRUE(window.control("图题", 0).visible);
        EXPECT_EQ(window.control("图题", 1).caption, creditLine);
    }
    EXPECT_EQ(window.now(), 5100);
    EXPECT_EQ(window.surface().fillStyle, 0); // every tick leaves the fill style solid
}

TEST_F(WindowTest, TitleShowsInItsColourOnTheWindow) {
    fadeTo(25);
    const QImage image = window.render();
    int titlePixels = 0;
    for (int y = 144; y < 209; ++y)
        for (int x = 184; x < 417; ++x)
            if (shownPixel(image, x, y) == forms::rgb(5, 5, 255)) ++titlePixels;
    EXPECT_GT(titlePixels, 200); // the two characters, drawn solid in the title's blue
}

TEST_F(WindowTest, HintReplacesTitleFromTick52) {
    fadeTo(52);
    EXPECT_FALSE(window.control("图题", 0).visible);
    EXPECT_TRUE(window.control("图题", 1).visible);
    EXPECT_EQ(window.control("图题", 1).caption, hint);
    fadeTo(100);
    EXPECT_EQ(window.control("图题", 1).caption, hint);
    EXPECT_TRUE(fakes.popupMenu.shown.empty());
    EXPECT_EQ(player().fileName(), forms::programFile("\\Sound\\Back.mid"));
}

TEST_F(WindowTest, Tick101StopsTheMusicAndOpensTheMenuOnce) {
    window.pointerMove(0, 0, 40, 460);
    fadeTo(101);
    EXPECT_EQ(player().calls.back(), "FileName=");
    ASSERT_EQ(fakes.popupMenu.shown.size(), 1u);
    EXPECT_EQ(fakes.popupMenu.shown[0].menu, "mnuXT");
    EXPECT_EQ(fakes.popupMenu.shown[0].at, QPoint(40, 460));
    EXPECT_FALSE(window.control("图题", 1).visible);
    EXPECT_FALSE(fade().enabled());
    advance(window, 60000);
    EXPECT_EQ(fakes.popupMenu.shown.size(), 1u);
}

TEST_F(WindowTest, PressOutsideTheFrameBeforeTick52OnlySilencesTheMusic) {
    fadeTo(30);
    click(window, outsideFrame.x(), outsideFrame.y(), forms::RightButton);
    EXPECT_EQ(player().fileName(), "");
    EXPECT_TRUE(fakes.popupMenu.shown.empty());
    EXPECT_TRUE(fade().enabled());
    EXPECT_EQ(window.engine().sharedCounter, 30); // the running fade keeps its count
    fadeTo(31);
    EXPECT_EQ(window.control("图题", 0).foreColour, forms::rgb(60, 60, 255));
}

TEST_F(WindowTest, PressOutsideTheFrameDuringTheHintOpensTheMenuAndEndsTheTitle) {
    fadeTo(52);
    click(window, outsideFrame.x(), outsideFrame.y(), forms::RightButton);
    EXPECT_EQ(player().fileName(), "");
    ASSERT_EQ(fakes.popupMenu.shown.size(), 1u);
    EXPECT_EQ(fakes.popupMenu.shown[0].at, outsideFrame);
    EXPECT_FALSE(fade().enabled());
    EXPECT_FALSE(window.control("图题", 1).visible);
    advance(window, 60000);
    EXPECT_EQ(window.engine().sharedCounter, 52);
    EXPECT_EQ(fakes.popupMenu.shown.size(), 1u);
    // Once the fade is off, every press starts the shared count afresh.
    click(window, outsideFrame.x(), outsideFrame.y());
    EXPECT_EQ(window.engine().sharedCounter, 0);
    EXPECT_EQ(fakes.popupMenu.shown.size(), 2u);
}

TEST_F(WindowTest, PressInsideTheFrameNeverOpensTheMenu) {
    fadeTo(10);
    click(window, insideFrame.x(), insideFrame.y());
    EXPECT_EQ(player().fileName(), "");
    EXPECT_TRUE(window.control("图题", 0).visible);
    fadeTo(60);
    click(window, insideFrame.x(), insideFrame.y(), forms::RightButton);
    EXPECT_TRUE(fakes.popupMenu.shown.empty());
    EXPECT_TRUE(fade().enabled());
}

TEST_F(WindowTest, EveryPressClearsThePhaseRuleTexts) {
    endTitle();
    window.control("题", 1).caption = "f = 2";
    window.control("题", 2).caption = "f = 1";
    click(window, outsideFrame.x(), outsideFrame.y());
    EXPECT_EQ(window.control("题", 1).caption, "");
    EXPECT_EQ(window.control("题", 2).caption, "");
}

TEST_F(WindowTest, PressStopsAPointFlashStartedByAClick) {
    endTitle();
    window.timer("Timer1", 2).setEnabled(true);
    click(window, outsideFrame.x(), outsideFrame.y());
    EXPECT_FALSE(window.timer("Timer1", 2).enabled());
}

TEST_F(WindowTest, ExitEndsTheProgramFromTheMenuAndByCtrlQ) {
    endTitle();
    choose("mnu", 5);
    EXPECT_TRUE(window.unloaded());

    FakeServices otherFakes;
    PhaseDiagramWindow other{otherFakes.services};
    other.load();
    EXPECT_TRUE(other.shortcut("Ctrl+Q"));
    EXPECT_TRUE(other.unloaded());
}

TEST_F(WindowTest, OtherProgramItemsLeaveTheWindowAsItWas) {
    endTitle();
    for (int index : {0, 1, 2, 3, 4})
        choose("mnu", index);
    EXPECT_FALSE(window.unloaded());
}

TEST_F(WindowTest, HoverOverTheViewButtonShowsTheHandAndLightsTheButton) {
    endTitle();
    choose("mnuQY", 1);
    ASSERT_TRUE(window.control("Command1").visible);
    window.pointerMove(0, 0, 400, 460);
    EXPECT_EQ(window.control("Command1").backColour, forms::Colour{0x00C0C000});
    EXPECT_EQ(window.pointer, forms::Pointer::Custom);
    EXPECT_EQ(window.customPointer.hotSpot, QPoint(12, 1));
    EXPECT_EQ(window.customPointer.image.size(), QSize(32, 32));
}
