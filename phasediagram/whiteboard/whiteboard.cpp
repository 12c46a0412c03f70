#include "phasediagram/whiteboard/whiteboard.h"

#include "phasediagram/phase_diagram_window.h"

#include <algorithm>
#include <cmath>

namespace phasediagram::whiteboard {

namespace {

using forms::Single;

constexpr int toolCount = 7;
constexpr int solidFill = 0;
constexpr int noFill = 1;

// The diagram menus whose check marks every whiteboard item clears.
void clearDiagramChecks(PhaseDiagramWindow& window) {
    for (int i = 1; i <= 8; ++i)
        window.menu("mnuYG", i).checked = false;
    for (int i = 1; i <= 11; ++i)
        window.menu("mnuQY", i).checked = false;
    window.menu("mnuDZF").checked = false;
}

double distance(Single x1, Single y1, Single x2, Single y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

bool isToolCode(const std::string& code) {
    return std::ranges::find(toolCodes, code) != std::end(toolCodes);
}

void Whiteboard::SelectTool(int index) {
    window_.engine().shown.whiteboardMode = forms::True;
    window_.control("题", 0).caption.clear();
    clearDiagramChecks(window_);
    forms::Surface& surface = window_.surface();
    if (index >= 1 && index <= toolCount) {
        window_.engine().shown.modeCode = toolCodes[index - 1];
        for (int i = 1; i <= toolCount; ++i)
            window_.menu("mnuFig", i).checked = false;
        window_.menu("mnuFig", index).checked = true;
    } else if (index == penColourItem) {
        AbandonStroke();
        surface.foreColour = ChooseColour(surface.foreColour);
    } else if (index == fillColourItem) {
        AbandonStroke();
        surface.fillStyle = solidFill;
        surface.fillColour = ChooseColour(surface.fillColour);
        window_.menu("mnuFig", noFillItem).enabled = true;
    } else if (index == noFillItem) {
        window_.menu("mnuFig", noFillItem).enabled = false;
        surface.fillStyle = noFill;
    }
}

forms::Colour Whiteboard::ChooseColour(forms::Colour current) {
    dialogColour = current;
    if (forms::DialogService* dialogs = window_.services().dialogs)
        if (const auto chosen = dialogs->chooseColour(window_, current)) dialogColour = *chosen;
    return dialogColour;
}

// The menu that offered the colour item may have opened in the middle of a drag (the title
// screen opens it by itself) and taken the release: the drag ends here, so no later move draws
// from its press point.
void Whiteboard::AbandonStroke() {
    RemoveLineBand();
    ClearShapeBand();
    window_.engine().drag.dragging = forms::False;
    window_.releasePointer();
}

void Whiteboard::PreparePen() {
    if (dialogColour != 0) return;
    window_.surface().fillStyle = noFill;
    window_.surface().foreColour = defaultPen;
}

void Whiteboard::RemoveLineBand() {
    if (!band_) return;
    forms::Surface& surface = window_.surface();
    const int mode = surface.drawMode;
    surface.drawMode = forms::DrawModeXorPen;
    surface.line(window_.engine().drag.downX, window_.engine().drag.downY,
                 static_cast<Single>(band_->x()), static_cast<Single>(band_->y()));
    surface.drawMode = mode;
    band_.reset();
}

// BOX and CIRCLE draw their rubber bands on the screen layer, with persistent drawing off.
void Whiteboard::ClearShapeBand() {
    forms::Surface& surface = window_.surface();
    if (surface.autoRedraw) return;
    surface.cls();
    surface.autoRedraw = true;
}

void Whiteboard::DrawEllipseTo(Single x, Single y) {
    const Single downX = window_.engine().drag.downX, downY = window_.engine().drag.downY;
    const auto radius = static_cast<float>(distance(downX, downY, x, y));
    const auto aspect = static_cast<float>(std::abs(y - downY) / (std::abs(x - downX) + 0.1));
    window_.surface().circle(downX, downY, radius, std::nullopt, aspect);
}

void Whiteboard::StepTool(Single x, Single y) {
    forms::Surface& surface = window_.surface();
    const std::string& tool = window_.engine().shown.modeCode;
    const Single downX = window_.engine().drag.downX, downY = window_.engine().drag.downY;
    const Single prevX = window_.engine().drag.prevX, prevY = window_.engine().drag.prevY;
    if (tool == "LINE") {
        surface.drawMode = forms::DrawModeXorPen;
        RemoveLineBand();
        surface.line(downX, downY, x, y);
        band_ = QPointF(x, y);
    } else if (tool == "CIRCLE" || tool == "BOX") {
        surface.autoRedraw = false;
        surface.cls();
        if (tool == "BOX")
            surface.box(downX, downY, x, y);
        else
            DrawEllipseTo(x, y);
    } else if (tool == "CURVE") {
        surface.line(prevX, prevY, x, y);
    } else if (tool == "SECTOR") {
        surface.line(downX, downY, x, y);
    } else if (tool == "CONE") {
        surface.drawWidth = coneWidth;
        const auto radius = static_cast<float>(distance(downX, downY, x, y));
        surface.circle(downX, y, radius / 3, std::nullopt, 1.0f / 3);
    } else if (tool == "GUM") {
        surface.drawWidth = eraserWidth;
        surface.line(prevX, prevY, x, y, surface.backColour());
    }
}

// The last rubber band goes before the final shape is drawn, so only the final shape stays,
// wherever the release lies.
void Whiteboard::FinishTool(Single x, Single y) {
    forms::Surface& surface = window_.surface();
    const std::string& tool = window_.engine().shown.modeCode;
    if (tool == "LINE") {
        RemoveLineBand();
        surface.drawMode = forms::DrawModeCopyPen;
        surface.line(window_.engine().drag.downX, window_.engine().drag.downY, x, y);
    } else if (tool == "CIRCLE") {
        ClearShapeBand();
        surface.autoRedraw = true;
        DrawEllipseTo(x, y);
    } else if (tool == "BOX") {
        ClearShapeBand();
        surface.autoRedraw = true;
        surface.box(window_.engine().drag.downX, window_.engine().drag.downY, x, y);
    }
    band_.reset();
}

} // namespace phasediagram::whiteboard
