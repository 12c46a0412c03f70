// Diagram "0": the pressure-temperature diagram of water. Temperature grows to the right,
// pressure upwards; the solid, liquid and gas areas meet at the triple point (230, 347), and the
// vaporisation curve ends at the critical point (450, 150).
#include "phasediagram/diagrams/built_in.h"

#include <cmath>

namespace phasediagram {

namespace {

using forms::rgb;

// The vaporisation curve below and above the triple point is one circle,
// (x - 63)^2 + (y + 60)^2 = 440^2; the sublimation curve is an arc about (0, 190).
double vap(double y) {
    return std::sqrt(std::abs(190000 - y * y - y * 120));
}
double sub(double y) {
    return std::sqrt(std::abs(41184 - y * y + y * 380));
}
double melt(double y) {
    return y * 3 / 25 + 188;
}

double meltingX(double y) {
    return melt(y);
}
double vaporisationY(double x) {
    return std::sqrt(std::abs(440.0 * 440.0 - x * x + x * 126 - 63.0 * 63.0)) - 60;
}
double sublimationX(double y) {
    return sub(y);
}
double supercooledX(double y) {
    return vap(y) + 63;
}

constexpr forms::Colour solidDragColour = 0x00C0C000;
constexpr forms::Colour liquidDragColour = 0x00FF0000;
constexpr forms::Colour gasDragColour = 0x008080FF;
constexpr forms::Colour solidFillColour = 0x00FFFF80;
constexpr forms::Colour liquidFillColour = 0x00FF8080;
constexpr forms::Colour gasFillColour = 0x008080FF;

// The phase-rule texts of the water view do not depend on the view kind.
DiagramTables makeWaterDiagram() {
    DiagramTables water;
    water.freshRegions = 12;
    water.curves = {
        {Axis::Y, 85, 346, meltingX, {}, {}, {}},
        {Axis::X, 233, 450, vaporisationY, {}, {}, {}},
        {Axis::Y, 348, 420, sublimationX, {}, {}, {}},
        {Axis::Y, 348, 370, supercooledX, {}, {.drawStyle = 3}, {.drawStyle = 0}},
    };
    water.markers = {
        {230, 347, rgb(50, 0, 200)},
        {450, 150, rgb(200, 0, 50)},
    };
    water.regions = {
        {1, {{126, 77}, {195, 77}, {228, 339}, {223, 354}, {189, 393}, {152, 424}, {126, 424}}},
        {2,
         {{195, 77},
          {231, 339},
          {235, 343},
          {300, 310},
          {365, 260},
          {410, 209},
          {451, 147},
          {451, 77}}},
        {3,
         {{451, 147},
          {405, 217},
          {360, 262},
          {300, 310},
          {234, 345},
          {231, 350},
          {226, 351},
          {203, 380},
          {180, 402},
          {156, 424},
          {451, 424}}},
        {11, {{225, 343}, {233, 343}, {232, 349}, {225, 349}}},
        {12, {{444, 145}, {453, 145}, {453, 153}, {444, 152}}},
    };
    water.drag = DragRule::Free;
    water.touchCurves = {
        {Axis::Y, 353, 420, [](double x, double y) { return x - sub(y); }, 1},
        {Axis::Y, 150, 347, [](double x, double y) { return x - vap(y) - 63; }, 1},
        // The melting test compares its difference in single precision.
        {Axis::Y, 76, 348, [](double x, double y) { return double(float(x - melt(y))); }, 1},
    };
    water.specialPoints = {
        {11, FlashPoint{230, 350}, {230, 347}, anyView("P= 3(s,l,g); F = 0")},
        {12, std::nullopt, {450, 150}, anyView("临界点")},
    };
    water.diagramLines = {
        {{{Axis::Y, 76, 345, [](double x, double y) { return double(float(x - melt(y))); }, 5}},
         {1},
         anyView("P= 2(s,l); F=1[p=f(T)]")},
        {{{Axis::X, 233, 447, [](double x, double y) { return x - vap(y) - 63; }, 5}},
         {2},
         anyView("P= 2(l,g); F=1[p=f(T)]")},
        {{{Axis::Y, 353, 370, [](double x, double y) { return x - vap(y) - 63; }, 5}},
         {4},
         anyView("P=2[l(过冷),g];F=1")},
        {{{Axis::Y, 353, 420, [](double x, double y) { return x - sub(y); }, 3}},
         {3},
         anyView("P= 2[s,g]; F=1[p=f(T)]")},
    };
    water.diagramAreas = {
        {1,
         anyView("P = 1(s); F = 2(T,p)"),
         FillKind::Own,
         {125, 228, 76, 424, solidFillColour},
         solidDragColour},
        {2,
         anyView("P = 1(l); F = 2(T,p)"),
         FillKind::Own,
         {195, 451, 75, 343, liquidFillColour},
         liquidDragColour},
        {3,
         anyView("P = 1(g); F = 2(T,p)"),
         FillKind::Own,
         {150, 451, 140, 424, gasFillColour},
         gasDragColour},
    };
    water.textBox = 2;
    water.rightClickPenWidth = 2;
    return water;
}

} // namespace

const DiagramTables& waterDiagram() {
    static const DiagramTables water = makeWaterDiagram();
    return water;
}

} // namespace phasediagram
