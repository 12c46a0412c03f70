// The diagram engine driven on its own, through a fake host that records what the engine asks of
// its window: texts, timers and the fill pictures' focus.
#include "tests/phasediagram/engine_fixture.h"

#include <map>

namespace phasediagram::testing {
namespace {

class FakeHost : public EngineHost {
  public:
    forms::Surface& surface() override { return surface_; }
    void writeText(int box, const std::string& text) override { texts[box] = text; }
    bool timerEnabled(int index) override { return timers[index]; }
    void enableTimer(int index, bool enabled) override { timers[index] = enabled; }
    void focusPicture(int index) override { focused.push_back(index); }

    std::map<int, std::string> texts;
    std::map<int, bool> timers;
    std::vector<int> focused;

  private:
    forms::Surface surface_{600, 500, forms::colours::white};
};

class EngineAlone : public ::testing::Test {
  protected:
    EngineAlone() {
        engine.diagrams["S"] = &sampleDiagram();
        engine.shown.modeCode = "S";
        engine.MakeFrameRegion();
        engine.ResetRegions();
        engine.DrawDiagramRows();
    }
    static forms::MouseEvent left(float x, float y) { return {forms::LeftButton, 0, x, y}; }
    Colour at(int x, int y) { return host.surface().pixel(x, y); }

    FakeHost host;
    DiagramEngine engine{host};
};

TEST_F(EngineAlone, DrawsTheRowsAndBuildsTheRegions) {
    // Curve 1 passes (200, 360); the marker at (300, 340) has a red rim.
    EXPECT_EQ(at(200, 360), GradientColour(200));
    EXPECT_EQ(at(303, 340), forms::rgb(255, 0, 0));
    EXPECT_EQ(engine.sharedCounter, 13); // the fresh-region loop ends one past its bound
    EXPECT_TRUE(engine.regionContains(6, 250, 250));
    EXPECT_FALSE(engine.regionContains(6, 310, 250));
    EXPECT_FALSE(engine.regionContains(3, 1.4, 1)); // fresh and unbuilt: hits nothing
}

TEST_F(EngineAlone, ADragStepDrawsThePhasePointsAndTheGreySystemPoint) {
    ASSERT_TRUE(engine.BeginDrag(left(250, 230)));
    engine.TrackPointer(left(250, 250));
    EXPECT_EQ(engine.flash.phaseX1, 175);
    EXPECT_EQ(engine.flash.phaseX2, 325);
    EXPECT_EQ(at(253, 250), forms::colours::silver);
    EXPECT_EQ(at(178, 250), GradientColour(175));
    EXPECT_EQ(engine.drag.prevY, 250);
}

TEST_F(EngineAlone, ARunningAnimationRefusesTheDragAndAReleaseNamesThroughTheHost) {
    host.timers[timer_index::lineFlash] = true;
    EXPECT_FALSE(engine.BeginDrag(left(210, 359)));
    host.timers[timer_index::lineFlash] = false;
    ASSERT_TRUE(engine.BeginDrag(left(210, 359)));
    engine.IdentifyElement(left(210, 359));
    EXPECT_EQ(host.texts[1], "line A");
    EXPECT_EQ(engine.drag.dragging, forms::False);
    // A click on square 11 starts the point flash through the host's timer.
    ASSERT_TRUE(engine.BeginDrag(left(200, 200)));
    engine.IdentifyElement(left(200, 200));
    EXPECT_EQ(host.texts[1], "point one");
    EXPECT_TRUE(host.timers[timer_index::pointFlash]);
}

TEST_F(EngineAlone, ARightClickHandsTheAreaToTheFillPicture) {
    engine.IdentifyElement({forms::RightButton, 0, 300, 100});
    EXPECT_EQ(host.texts[1], "upper");
    ASSERT_EQ(host.focused, std::vector<int>{picture_index::gradientFill});
    EXPECT_EQ(engine.sharedCounter, 1);
    engine.FillRegionDots(picture_index::gradientFill);
    // Dots on the grid of odd pixels from (125, 75), inside the band only.
    EXPECT_EQ(at(301, 101), GradientColour(301));
    EXPECT_EQ(at(301, 161), forms::colours::white);
}

} // namespace
} // namespace phasediagram::testing
