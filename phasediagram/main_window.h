// The phase-diagram window 相图: its description, its state and its handlers.
#pragma once

#include "forms/form.h"
#include "forms/numeric.h"
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/program_windows.h"
#include "phasediagram/pt_in_poly.h"
#include "phasediagram/whiteboard/whiteboard.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace phasediagram {

using forms::Boolean;
using forms::Integer;
using forms::Single;

class MainWindow : public forms::Form {
  public:
    explicit MainWindow(forms::Services& services);

    // --- window state, shared by every handler of the window ---
    // 0 is the frame region; 1..20 the regions of the shown diagram.
    std::array<std::unique_ptr<ptInPoly>, 21> regions;
    Boolean dragging = forms::False;
    Boolean whiteboardMode = forms::False;
    Boolean fullyMiscible = forms::False;
    Integer viewKind = 0; // 0 p-x view, 1 T-x view, -1 liquid-solid view
    Boolean pointDragged = forms::False;
    Single downX = 0, downY = 0;
    Single prevX = 0, prevY = 0;
    std::string modeCode;
    Integer sharedCounter = 0;
    Single plotX = 0, plotY = 0;
    Single sysPointX = 0, phaseX1 = 0, phaseX2 = 0, phaseX3 = 0, markY = 0;
    // The modeless windows that the program menu opens.
    ProgramWindows programWindows{services()};
    // The whiteboard's tools and the colour dialog's colour.
    whiteboard::Whiteboard whiteboard{*this};

    // --- handlers of the window shell and the catalogue ---
    void InitMainWindow();
    void StepAnimation(int index);
    void StartDrag(const forms::MouseEvent& event);
    void WipeBoard();
    void HoverViewButton();
    void RunProgramMenu(int index);
    void ShowWaterDiagram();
    void ShowGasLiquidDiagram(Integer index);
    void ShowLiquidSolidDiagram(Integer index);
    static forms::Colour GradientColour(Single x);
    void DrawFrameEdges();

    // --- mask rows over the background captions, and the pointer images ---
    void ApplyWaterMasks();
    void ApplyTwoComponentMasks(Single patchLeft, Single axisMaskTop);
    void ApplyPxMasks();
    // The T-x row: the p-x row with 温 and p/Pa covered instead of 压 and T/K.
    void ApplyTxMasks();
    void ApplyLiquidSolidMasks();
    // The pointing hand of Picture1(1) (over the frame and the view button) and the eraser of
    // Picture1(2), each with its hot spot.
    forms::CustomPointer HandPointer();
    forms::CustomPointer EraserPointer();

    // --- the diagram engine: drawing from the diagram tables, drag, naming, animations ---
    // The rows of every diagram the engine draws, drags and names, by diagram code.
    std::map<std::string, const DiagramTables*> diagramTables = builtInDiagrams();
    // Draws the curves and markers of the diagram in modeCode and builds its regions.
    void DrawDiagramRows();
    // The drag start of a press inside the frame (the in-frame branch of StartDrag).
    void BeginDrag(const forms::MouseEvent& event);
    void TrackPointer(const forms::MouseEvent& event);
    void IdentifyElement(const forms::MouseEvent& event);
    // Ticks of Timer1(1) to Timer1(3): tie-line sweep, point flash, line flash.
    void StepEngineAnimation(int index);
    void FillRegionDots(int index);

  private:
    // Steps of the reset that every diagram choice runs first.
    void ClearCheckMarks();
    void ResetRegions();
    void RestoreBackground();
    void RunTitleFadeStep();
};

} // namespace phasediagram
