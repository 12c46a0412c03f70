// The whiteboard of 相图: drawing tools over the shown diagram, a pen colour and a fill colour
// from the colour dialog. The tools ride on the window's drag: a press inside the frame, one tool
// step per move inside it, and a release that draws the final shape.
#pragma once

#include "forms/colour.h"
#include "forms/numeric.h"

#include <QPointF>
#include <optional>
#include <string>

namespace phasediagram {

class PhaseDiagramWindow;

namespace whiteboard {

// The tool codes kept in modeCode, by the index of their item mnuFig(1..7).
inline constexpr const char* toolCodes[] = {"LINE",   "CURVE", "BOX", "CIRCLE",
                                            "SECTOR", "CONE",  "GUM"};
bool isToolCode(const std::string& code);

// mnuFig items that are not tools.
inline constexpr int penColourItem = 9;
inline constexpr int fillColourItem = 10;
inline constexpr int noFillItem = 11;

// The pen of every stroke while no colour has been chosen (or black was chosen).
inline constexpr forms::Colour defaultPen = forms::colours::red;
inline constexpr int eraserWidth = 15;
inline constexpr int coneWidth = 2;

class Whiteboard {
  public:
    explicit Whiteboard(PhaseDiagramWindow& window) : window_(window) {}

    // Click of mnuFig(index): a tool, a colour item or the no-fill item.
    void SelectTool(int index);
    // A drag starts: no rubber band of an earlier stroke is on screen any more.
    void StartStroke() { band_.reset(); }
    // The whiteboard part of a drag step's prologue: red pen and no fill while the colour
    // dialog's colour is 0.
    void PreparePen();
    // One step of the tool in modeCode at a move inside the frame (before prevX, prevY move on).
    void StepTool(forms::Single x, forms::Single y);
    // The final shape of the tool in modeCode at the release; nothing for other codes.
    void FinishTool(forms::Single x, forms::Single y);

    // The colour dialog's colour: 0 until a colour item is first used, then the colour last put
    // into or chosen in the dialog. Shared by the pen and the fill item.
    forms::Colour dialogColour = 0;

  private:
    // Ends a drag under way: its rubber band goes, and the window holds no button or pointer.
    void AbandonStroke();
    // Opens the colour dialog on a colour; the colour chosen, or the same one after cancel.
    forms::Colour ChooseColour(forms::Colour current);
    void RemoveLineBand();
    void ClearShapeBand();
    void DrawEllipseTo(forms::Single x, forms::Single y);

    PhaseDiagramWindow& window_;
    // The far end of the LINE rubber band on screen, drawn from the press point with the XOR pen.
    std::optional<QPointF> band_;
};

} // namespace whiteboard
} // namespace phasediagram
