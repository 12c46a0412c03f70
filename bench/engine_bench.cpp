// The diagram engine's handlers against the frame budget: drawing each diagram, one click of the
// view button, one drag step per drag rule and diagram, and one area fill.
#include "tests/phasediagram/ready_window.h"

#include <benchmark/benchmark.h>
#include <iterator>
#include <string>

namespace {

using phasediagram::PhaseDiagramWindow;

// Each built diagram, shown from its menu item and, for the T-x views, one click of the view
// button.
struct DiagramView {
    const char* code;
    void (*show)(PhaseDiagramWindow&);
};
const DiagramView diagramViews[] = {
    {"0", [](PhaseDiagramWindow& w) { w.ShowWaterDiagram(); }},
    {"1", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(1); }},
    {"2", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(2); }},
    {"3", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(3); }},
    {"4", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(4); }},
    {"5", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(5); }},
    {"6", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(7); }},
    {"7", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(8); }},
    {"8", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(9); }},
    {"9", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(11); }},
    {"10", [](PhaseDiagramWindow& w) { w.ShowLiquidSolidDiagram(2); }},
    {"11", [](PhaseDiagramWindow& w) { w.ShowLiquidSolidDiagram(3); }},
    {"12",
     [](PhaseDiagramWindow& w) {
         w.ShowGasLiquidDiagram(1);
         w.ToggleTxView();
     }},
};

void drawDiagram(benchmark::State& state) {
    const DiagramView& view = diagramViews[state.range(0)];
    phasediagram::testing::WaterWindow w;
    view.show(w.window);
    state.SetLabel(std::string("code ") + view.code);
    for (auto _ : state)
        w.window.engine().DrawDiagramRows();
}
BENCHMARK(drawDiagram)->DenseRange(0, std::size(diagramViews) - 1)->Unit(benchmark::kMicrosecond);

// A whole menu choice: the reset, the masks, the picture from the background, the rows and the
// regions, for each of the sixteen items.
struct MenuItem {
    const char* menu;
    forms::Integer index;
};
const MenuItem menuItems[] = {
    {"mnuDZF", -1}, {"mnuQY", 1}, {"mnuQY", 2}, {"mnuQY", 3},  {"mnuQY", 4}, {"mnuQY", 5},
    {"mnuQY", 7},   {"mnuQY", 8}, {"mnuQY", 9}, {"mnuQY", 11}, {"mnuYG", 1}, {"mnuYG", 2},
    {"mnuYG", 3},   {"mnuYG", 5}, {"mnuYG", 7}, {"mnuYG", 8},
};

void chooseDiagram(benchmark::State& state) {
    const MenuItem& item = menuItems[state.range(0)];
    phasediagram::testing::WaterWindow w;
    const std::string menu = item.menu;
    state.SetLabel(menu + "(" + std::to_string(item.index) + ")");
    for (auto _ : state) {
        if (menu == "mnuDZF")
            w.window.ShowWaterDiagram();
        else if (menu == "mnuQY")
            w.window.ShowGasLiquidDiagram(item.index);
        else
            w.window.ShowLiquidSolidDiagram(item.index);
    }
}
BENCHMARK(chooseDiagram)->DenseRange(0, std::size(menuItems) - 1)->Unit(benchmark::kMicrosecond);

// One click of the view button: wipe, redraw and rebuild the regions of the other view.
void toggleTxView(benchmark::State& state) {
    phasediagram::testing::WaterWindow w;
    const auto item = static_cast<forms::Integer>(state.range(0));
    w.window.ShowGasLiquidDiagram(item);
    state.SetLabel("mnuQY(" + std::to_string(item) + ")");
    for (auto _ : state)
        w.window.ToggleTxView();
}
BENCHMARK(toggleTxView)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void waterDragStep(benchmark::State& state) {
    phasediagram::testing::WaterWindow w;
    w.window.StartDrag({forms::LeftButton, 0, 300, 200});
    if (w.window.engine().drag.dragging != forms::True)
        state.SkipWithError("the drag did not start");
    float y = 200;
    for (auto _ : state) {
        y = y >= 300 ? 200 : y + 1;
        w.window.TrackPointer({forms::LeftButton, 0, 301, y});
    }
}
BENCHMARK(waterDragStep)->Unit(benchmark::kMicrosecond);

// One vertical drag step through the two-phase areas of a diagram, at press x downX.
struct DragLine {
    const char* code;
    void (*show)(PhaseDiagramWindow&);
    float downX;
};
const DragLine dragLines[] = {
    {"6", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(7); }, 300},
    {"7", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(8); }, 230},
    {"8", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(9); }, 350},
    {"9", [](PhaseDiagramWindow& w) { w.ShowGasLiquidDiagram(11); }, 300},
    {"10", [](PhaseDiagramWindow& w) { w.ShowLiquidSolidDiagram(2); }, 200},
    {"11", [](PhaseDiagramWindow& w) { w.ShowLiquidSolidDiagram(3); }, 250},
};

void diagramDragStep(benchmark::State& state) {
    const DragLine& line = dragLines[state.range(0)];
    phasediagram::testing::WaterWindow w;
    line.show(w.window);
    state.SetLabel(std::string("code ") + line.code);
    w.window.StartDrag({forms::LeftButton, 0, line.downX, 160});
    float y = 160;
    for (auto _ : state) {
        y = y >= 420 ? 160 : y + 1;
        w.window.TrackPointer({forms::LeftButton, 0, line.downX, y});
    }
}
BENCHMARK(diagramDragStep)->DenseRange(0, std::size(dragLines) - 1)->Unit(benchmark::kMicrosecond);

void waterAreaFill(benchmark::State& state) {
    phasediagram::testing::WaterWindow w;
    for (auto _ : state)
        w.window.IdentifyElement({forms::RightButton, 0, 300, 400});
}
BENCHMARK(waterAreaFill)->Unit(benchmark::kMicrosecond);

// The gradient fill of the solid area, the largest grid of the two dot fills.
void gradientFill(benchmark::State& state) {
    phasediagram::testing::WaterWindow w;
    for (auto _ : state) {
        w.window.engine().sharedCounter = 1;
        w.window.FillRegionDots(3);
    }
}
BENCHMARK(gradientFill)->Unit(benchmark::kMicrosecond);

} // namespace
