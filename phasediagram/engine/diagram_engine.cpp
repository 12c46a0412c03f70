// Drawing a diagram from its rows (dotted curves, markers) and building its hit regions.
#include "phasediagram/engine/diagram_engine.h"

#include "phasediagram/diagrams/built_in.h"

#include <cmath>

namespace phasediagram {

// Red is round(0.7x − 84) and blue is round(336 − 0.7x), both rounded half to even. x = 120 gives
// (0, 0, 252), x = 300 gives (126, 0, 126) and x = 480 gives (252, 0, 0).
forms::Colour GradientColour(Single x) {
    const double scaled = 0.7 * static_cast<double>(x);
    const int red = static_cast<int>(forms::roundHalfEven(scaled - 84));
    const int blue = static_cast<int>(forms::roundHalfEven(336 - scaled));
    return forms::rgb(red, 0, blue);
}

// Water's melting test at y = 200 computes melt = 212, so x = 212.5 leaves 0.5 < 1 and holds,
// while x = 213 leaves 1 and fails, because the test is strict.
bool pieceHolds(const LinePiece& piece, double x, double y) {
    const double v = piece.rangeOn == Axis::X ? x : y;
    return piece.lo < v && v < piece.hi && std::abs(piece.residual(x, y)) < piece.tolerance;
}

// The region slots start empty, so every region test misses until MakeFrameRegion, ResetRegions or
// DrawDiagramRows fills them.
DiagramEngine::DiagramEngine(EngineHost& host) : diagrams(builtInDiagrams()), host_(host) {}

// Returns null when modeCode has no entry in diagrams, as for the empty code or a tool code.
const DiagramTables* DiagramEngine::shownTables() const {
    const auto found = diagrams.find(shown.modeCode);
    return found == diagrams.end() ? nullptr : found->second;
}

bool DiagramEngine::regionContains(int k, double x, double y) const {
    const auto& region = regions.at(static_cast<std::size_t>(k));
    return region && region->InPoly(forms::cint(x), forms::cint(y)) != forms::False;
}

// The corners go in as vertices 1..4 in the order top-left, top-right, bottom-right, bottom-left,
// and the region is closed with the count 4.
void DiagramEngine::MakeFrameRegion() {
    regions[0] = std::make_unique<ptInPoly>();
    const Integer corners[][2] = {
        {frame::left, frame::top},
        {frame::right, frame::top},
        {frame::right, frame::bottom},
        {frame::left, frame::bottom},
    };
    for (Integer i = 1; i <= 4; ++i)
        regions[0]->SetPtValue(i, corners[i - 1][0], corners[i - 1][1]);
    regions[0]->RgnMake(4);
}

// Region 0 is left untouched. The loop leaves sharedCounter at regionCount (21), which any later
// user of the counter must allow for.
void DiagramEngine::ResetRegions() {
    for (sharedCounter = 1; sharedCounter < regionCount; ++sharedCounter) {
        auto placeholder = std::make_unique<ptInPoly>();
        placeholder->SetPtValue(1, 1, 1);
        placeholder->SetPtValue(2, 2, 1);
        placeholder->SetPtValue(3, 2, 2);
        placeholder->RgnMake(3);
        regions[static_cast<std::size_t>(sharedCounter)] = std::move(placeholder);
    }
}

// Only locals are used here, so unlike the window's version no plotX or plotY is left behind.
void DiagramEngine::plotCurve(const DiagramCurve& curve, bool compositionColoured) {
    forms::Surface& surface = host_.surface();
    for (int v = curve.first; v <= curve.last; ++v) {
        const Single other = forms::toSingle(curve.other(v));
        const Single x = curve.loop == Axis::X ? static_cast<Single>(v) : other;
        const Single y = curve.loop == Axis::X ? other : static_cast<Single>(v);
        const forms::Colour colour =
            compositionColoured || !curve.colour ? GradientColour(x) : *curve.colour;
        surface.pset(x, y, colour);
    }
}

void DiagramEngine::writeText(int box, const ViewTexts& text) {
    if (const auto& wording = text.forView(shown.viewKind)) host_.writeText(box, *wording);
}

namespace {

void applyPen(forms::Surface& surface, const PenChange& change) {
    if (change.drawStyle) surface.drawStyle = *change.drawStyle;
    if (change.drawWidth) surface.drawWidth = *change.drawWidth;
    if (change.fillStyle) surface.fillStyle = *change.fillStyle;
    if (change.fillColour) surface.fillColour = *change.fillColour;
}

} // namespace

// Markers are filled with whatever FillColor and FillStyle the last curve's pen changes left. The
// fresh-region loop starts at 1, so the frame region 0 survives.
void DiagramEngine::DrawDiagramRows() {
    const DiagramTables* diagram = shownTables();
    if (!diagram) return;
    forms::Surface& surface = host_.surface();
    for (const DiagramCurve& curve : diagram->curves) {
        applyPen(surface, curve.before);
        plotCurve(curve, false);
        applyPen(surface, curve.after);
    }
    for (const Marker& marker : diagram->markers)
        surface.circle(static_cast<float>(marker.x), static_cast<float>(marker.y),
                       static_cast<float>(marker.radius), marker.colour);
    // The fresh regions are counted with sharedCounter, which the loop leaves one above its bound.
    for (sharedCounter = 1; sharedCounter <= diagram->freshRegions; ++sharedCounter)
        regions.at(static_cast<std::size_t>(sharedCounter)) = std::make_unique<ptInPoly>();
    // A row number of 21 or more makes at() throw std::out_of_range.
    for (const DiagramRegion& row : diagram->regions) {
        auto& region = regions.at(static_cast<std::size_t>(row.number));
        if (!region) region = std::make_unique<ptInPoly>();
        Integer i = 0;
        for (const QPoint& point : row.points)
            region->SetPtValue(++i, static_cast<Integer>(point.x()),
                               static_cast<Integer>(point.y()));
        region->RgnMake(i);
    }
}

} // namespace phasediagram
