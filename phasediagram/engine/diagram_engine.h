// The diagram engine of 相图: draws a diagram from its table rows and builds its hit regions,
// runs the system-point drag, names areas, lines and points, and runs the animations that take a
// drag over. It owns the diagram state of the window and reaches the window only through
// EngineHost, so it can be driven without one.
//
// Where each rule lives: drawing and regions in diagram_engine.cpp, the drag in drag.cpp, naming
// and the dot fills in naming.cpp, the tie-line sweep and the flashes in animations.cpp.
#pragma once

#include "forms/events.h"
#include "forms/numeric.h"
#include "phasediagram/engine/diagram_tables.h"
#include "phasediagram/engine/engine_host.h"
#include "phasediagram/engine/pt_in_poly.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace phasediagram {

using forms::Boolean;
using forms::Integer;
using forms::Single;

// The composition colour of x: blue at A's edge, red at B's edge.
forms::Colour GradientColour(Single x);

// The frame of the diagram, as region 0 and the fills see it.
namespace frame {
inline constexpr Integer left = 122, top = 75, right = 478, bottom = 425;
} // namespace frame

class DiagramEngine {
  public:
    // The press point and the interlock between the drag and the animations.
    struct DragState {
        // `dragging`: the only interlock between the drag and the three animations; each
        // animation tick holds it False and the animation sets it True again when it ends.
        Boolean dragging = forms::False;
        // `pointDragged`: a drag has moved since its press; a flash it starts counts its ticks.
        Boolean pointDragged = forms::False;
        Single downX = 0, downY = 0; // `downX`, `downY`: the press point
        Single prevX = 0, prevY = 0; // `prevX`, `prevY`: the last pointer position of the drag
        // A step of this drag has drawn a circle, so the pen stands on the drag's last point.
        bool circleDrawn = false;
    };

    // The points the animations blink and move.
    struct FlashState {
        Single sysPointX = 0;                         // `sysPointX`: the system point's x
        Single phaseX1 = 0, phaseX2 = 0, phaseX3 = 0; // `phaseX1`..`phaseX3`: phase points' x
        Single markY = 0;                             // `markY`: the height they share
    };

    // Which diagram is shown and how its texts read.
    struct ShownDiagram {
        std::string modeCode; // `modeCode`: the diagram code, or a whiteboard tool's code
        Integer viewKind = view_kind::px; // `viewKind`
        // `fullyMiscible`: the engine names the areas of the fully miscible diagrams itself.
        Boolean fullyMiscible = forms::False;
        Boolean whiteboardMode = forms::False; // `whiteboardMode`
    };

    static constexpr int regionCount = 21;
    // `regions`: 0 is the frame region; 1..20 the regions of the shown diagram.
    using Regions = std::array<std::unique_ptr<ptInPoly>, regionCount>;

    explicit DiagramEngine(EngineHost& host);

    DragState drag;
    FlashState flash;
    ShownDiagram shown;
    Regions regions;
    // `sharedCounter`: the window's loops, the tick counts of the title fade and the flashes, and
    // the area number handed to the dot fills all use this one counter.
    Integer sharedCounter = 0;
    // The rows of every diagram the engine draws, drags and names, by diagram code.
    std::map<std::string, const DiagramTables*> diagrams;

    EngineHost& host() { return host_; }

    // The tables of the diagram in modeCode; none for the empty code, tool codes and diagrams
    // whose rows are not built.
    const DiagramTables* shownTables() const;
    // Whether region k (0..20) contains the point, rounded to whole pixels half to even as every
    // region test of the window is.
    bool regionContains(int k, double x, double y) const;
    bool inFrame(double x, double y) const { return regionContains(0, x, y); }

    // Region 0: the frame rectangle.
    void MakeFrameRegion();
    // Every region 1..20 becomes the placeholder triangle in the top-left corner, which hits
    // nothing on the diagram; the regions replaced are released.
    void ResetRegions();
    // Draws the curves and markers of the diagram in modeCode and builds its regions.
    void DrawDiagramRows();

    // The drag start of a left press inside the frame; false when no drag starts.
    bool BeginDrag(const forms::MouseEvent& event);
    // One drag step of a move inside the frame while a drag is on.
    void TrackPointer(const forms::MouseEvent& event);
    // Names the area under a right release, or the line or point of a left drag that ends.
    void IdentifyElement(const forms::MouseEvent& event);
    // Ticks of Timer1(1) to Timer1(3): tie-line sweep, point flash, line flash.
    void StepAnimation(int index);
    // The GotFocus of Picture1(3) and Picture1(4): the dot fill of the area in sharedCounter.
    void FillRegionDots(int index);

    // Plots a curve point by point with the current pen, in its own colour or, with
    // composition-coloured set, in GradientColour of each point's x.
    void plotCurve(const DiagramCurve& curve, bool compositionColoured);
    // Writes the text of the current view kind into 题(box), if the view kind has one.
    void writeText(int box, const ViewTexts& text);
    void startAnimation(int index) { host_.enableTimer(index, true); }

  private:
    void stepSweep();
    void stepPointFlash();
    void stepLineFlash();

    EngineHost& host_;
};

// Whether a line piece holds at the point (x, y): the coordinate its range is on lies strictly
// inside the range, and the distance is strictly below the tolerance.
bool pieceHolds(const LinePiece& piece, double x, double y);

} // namespace phasediagram
