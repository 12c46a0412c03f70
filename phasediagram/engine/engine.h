// Helpers shared by the parts of the diagram engine: the tables of the shown diagram, region
// tests at a rounded pointer, plotting a curve and starting the animations.
#pragma once

#include "phasediagram/diagram_tables.h"
#include "phasediagram/main_window.h"

#include <cmath>

namespace phasediagram::engine {

inline constexpr forms::Colour white = 0x00FFFFFF;

// The tables of the diagram in modeCode; none for the empty code, tool codes and diagrams whose
// data is not built.
const DiagramTables* shownDiagram(const MainWindow& window);

// Whether region k (0..20) contains the point, rounded to whole pixels half to even as every
// region test of the window is.
bool regionContains(const MainWindow& window, int k, double x, double y);

// Plots a curve point by point with the current pen, in its own colour or, with
// composition-coloured set, in GradientColour of each point's x.
void plotCurve(MainWindow& window, const DiagramCurve& curve, bool compositionColoured);

// Whether a line piece holds at the point (x, y): the coordinate its range is on lies strictly
// inside the range, and the distance is strictly below the tolerance.
inline bool pieceHolds(const LinePiece& piece, double x, double y) {
    const double v = piece.rangeOn == Axis::X ? x : y;
    return piece.lo < v && v < piece.hi && std::abs(piece.residual(x, y)) < piece.tolerance;
}

// Enables Timer1(index): 1 tie-line sweep, 2 point flash, 3 line flash.
void startAnimation(MainWindow& window, int index);

// Writes the text of the current view kind into the text box 题(box), if the view kind has one.
void writeText(MainWindow& window, int box, const ViewTexts& text);

} // namespace phasediagram::engine
