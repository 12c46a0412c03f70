// The diagram catalogue: the reset that every diagram choice runs, the mask rows, the title,
// check marks and view button of each choice, and the frame edges in composition colours.
#include "phasediagram/phase_diagram_window.h"

#include <cmath>
#include <utility>

namespace phasediagram {

namespace {

using forms::colours::cyan;
using forms::colours::white;

struct DiagramChoice {
    Integer index;     // menu item
    const char* code;  // diagram code in modeCode
    const char* title; // text of the title strip
};

const DiagramChoice gasLiquidChoices[] = {
    {1, "1", "理想液态混合物  气液平衡相图"},
    {2, "2", "一般正偏差  气液平衡相图"},
    {3, "3", "一般负偏差  气液平衡相图"},
    {4, "4", "最大正偏差  气液平衡相图"},
    {5, "5", "最大负偏差  气液平衡相图"},
    {7, "6", "液态部分互溶  液液平衡相图"},
    {8, "7", "液态部分互溶  气相组成居中  气液相图"},
    {9, "8", "液态部分互溶  气相组成在侧  气液相图"},
    {11, "9", "液态完全不互溶  气液平衡相图"},
};

// Liquid-solid items drawn by the liquid-solid handler itself: the diagrams of a compound C, whose
// label 题(6) stands centred under C's x in C's composition colour.
struct CompoundChoice {
    Integer index;
    const char* code;
    const char* title;
    Single labelLeft;
    Single compoundX;
};

const CompoundChoice liquidSolidChoices[] = {
    {2, "10", "生成稳定化合物  液固平衡相图", 258, 270},
    {3, "11", "生成不稳定化合物  液固平衡相图", 188, 200},
};

// Liquid-solid items that show a gas-liquid picture under a liquid-solid title.
struct ReusedPicture {
    Integer index;
    Integer gasLiquidIndex;
    const char* title;
};

const ReusedPicture reusedPictures[] = {
    {1, 11, "固态完全不互溶  液固平衡相图"},
    {5, 2, "固态完全互溶  液固平衡相图"},
    {7, 8, "固态部分互溶  有一低共熔点  液固相图"},
    {8, 9, "固态部分互溶  有一转变温度  液固相图"},
};

template <typename Row, size_t N> const Row* findRow(const Row (&rows)[N], Integer index) {
    for (const Row& row : rows)
        if (row.index == index) return &row;
    return nullptr;
}

bool isMiscibleCode(const std::string& code) {
    return code == "1" || code == "2" || code == "3" || code == "4" || code == "5";
}

bool isTxCode(const std::string& code) {
    return code == "6" || code == "7" || code == "8" || code == "9";
}

} // namespace

// The dotted top and bottom edges of the frame, in composition colours.
void PhaseDiagramWindow::DrawFrameEdges() {
    for (Single plotX = 126; plotX <= 474; plotX += 1) {
        surface().pset(plotX, 75, GradientColour(plotX));
        surface().pset(plotX, 424, GradientColour(plotX));
    }
}

void PhaseDiagramWindow::ClearCheckMarks() {
    static const std::pair<const char*, int> checkableArrays[] = {
        {"mnuYG", 8}, {"mnuFig", 7}, {"mnuQY", 11}};
    Integer& counter = engine_.sharedCounter;
    for (const auto& [name, last] : checkableArrays)
        for (counter = 1; counter <= last; ++counter)
            menu(name, counter).checked = false;
    menu("mnuDZF").checked = false;
}

// What every diagram choice starts with: no check marks, the whiteboard and the miscible flag
// off, and an empty frame.
void PhaseDiagramWindow::StartDiagramChoice() {
    ClearCheckMarks();
    engine_.shown.whiteboardMode = forms::False;
    engine_.shown.fullyMiscible = forms::False;
    ClearDiagramFrame();
}

// The frame a picture is drawn into: no hit regions, the background restored with the frame's
// dotted edges, and a 1-pixel pen.
void PhaseDiagramWindow::ClearDiagramFrame() {
    engine_.ResetRegions();
    RestoreBackground();
    surface().drawWidth = 1;
    DrawFrameEdges();
}

void PhaseDiagramWindow::ApplyWaterMasks() {
    control("题", 1).visible = false;
    forms::Control& box2 = control("题", 2);
    box2.backColour = white;
    box2.left = 125;
    box2.top = 51.5f;
    box2.width = 176;
    box2.height = 24;
    control("题", 3).top = 120;
    control("题", 3).height = 43;
    control("题", 4).visible = true;
    control("题", 4).width = 200;
    control("题", 4).caption.clear();
    control("题", 5).left = 416;
    // The compound label of a liquid-solid diagram shown before has no place under water's axis.
    control("题", 6).visible = false;
}

// The masks of the two-component views: the phase-rule box over the right caption box, a cyan
// patch over one character of the left one (at x 156 it hides 压, at 176 温), the vertical caption
// masked from y 120 (hiding T/K) or 160 (hiding p/Pa), and x_B shown under the axis.
void PhaseDiagramWindow::ApplyTwoComponentMasks(Single patchLeft, Single axisMaskTop) {
    control("题", 1).visible = true;
    control("题", 1).caption.clear();
    forms::Control& box2 = control("题", 2);
    box2.caption.clear();
    box2.backColour = cyan;
    box2.left = patchLeft;
    box2.top = 52;
    box2.width = 17;
    box2.height = 22;
    control("题", 3).top = axisMaskTop;
    control("题", 3).height = 43;
    control("题", 4).visible = false;
    control("题", 5).left = 320;
}

void PhaseDiagramWindow::ApplyPxMasks() {
    ApplyTwoComponentMasks(156, 120);
    control("题", 6).visible = false;
}

void PhaseDiagramWindow::PlaceAxisMasks(Integer viewKind) {
    const bool px = viewKind == view_kind::px;
    control("题", 3).top = px ? 120 : 160;
    control("题", 2).left = px ? 156 : 176;
}

const char* PhaseDiagramWindow::GasLiquidTitle(Integer index) {
    const DiagramChoice* choice = findRow(gasLiquidChoices, index);
    return choice ? choice->title : "";
}

void PhaseDiagramWindow::ApplyLiquidSolidMasks() {
    // The compound label stays as the diagram's case left it.
    ApplyTwoComponentMasks(176, 160);
}

void PhaseDiagramWindow::ShowWaterDiagram() {
    StartDiagramChoice();
    menu("mnuDZF").checked = true;
    ApplyWaterMasks();
    control("Command1").visible = false;
    engine_.shown.modeCode = waterCode;
    control("题", 0).caption = "单组分  水的平衡相图";
    surface().fillColour = white;
    engine_.DrawDiagramRows();
}

void PhaseDiagramWindow::ShowGasLiquidDiagram(Integer index) {
    StartDiagramChoice();
    engine_.shown.viewKind = view_kind::px;
    ApplyPxMasks();
    control("Command1").visible = false;
    surface().fillColour = white;

    if (const DiagramChoice* choice = findRow(gasLiquidChoices, index)) {
        engine_.shown.modeCode = choice->code;
        if (isTxCode(choice->code)) PlaceAxisMasks(view_kind::tx);
        control("题", 0).caption = choice->title;
        menu("mnuQY", index).checked = true;
        if (isMiscibleCode(choice->code)) engine_.shown.fullyMiscible = forms::True;
        engine_.DrawDiagramRows();
    }

    // The view button offers the T-x view of the diagrams that have one.
    for (Integer withTxView : gasLiquidWithTxView)
        if (menu("mnuQY", withTxView).checked) {
            control("Command1").visible = true;
            control("Command1").caption = showTxViewCaption;
        }
}

void PhaseDiagramWindow::ShowLiquidSolidDiagram(Integer index) {
    // A reused gas-liquid picture starts the choice itself.
    const ReusedPicture* reused = findRow(reusedPictures, index);
    if (!reused) StartDiagramChoice();

    if (reused) {
        ShowGasLiquidDiagram(reused->gasLiquidIndex);
        control("题", 0).caption = reused->title;
        menu("mnuQY", reused->gasLiquidIndex).checked = false;
        menu("mnuYG", index).checked = true;
    } else if (const CompoundChoice* choice = findRow(liquidSolidChoices, index)) {
        engine_.shown.modeCode = choice->code;
        control("题", 0).caption = choice->title;
        menu("mnuYG", index).checked = true;
        forms::Control& label = control("题", 6);
        label.visible = true;
        label.left = choice->labelLeft;
        label.foreColour = GradientColour(choice->compoundX);
        engine_.DrawDiagramRows();
    }

    control("Command1").visible = false;
    engine_.shown.viewKind = view_kind::liquidSolid;
    ApplyLiquidSolidMasks();
}

} // namespace phasediagram
