#include "phasediagram/main_window.h"

#include "forms/program_folder.h"
#include "phasediagram/about/about_window.h"
#include "phasediagram/instructions/instructions_window.h"
#include "phasediagram/pictures.h"
#include "phasediagram/window_description.h"

#include <algorithm>

namespace phasediagram {

namespace {

constexpr forms::Colour viewButtonHoverColour = 0x00C0C000;
const char* const titleHint = "请在方框外任意处点击……";

template <typename Window> std::shared_ptr<forms::Form> makeWindow(forms::Services& services) {
    return std::make_shared<Window>(services);
}

} // namespace

MainWindow::MainWindow(forms::Services& services)
    : forms::Form(services, windowDescription(programIcon())) {
    control("Picture1", 0).picture = backgroundPicture();
    control("Picture1", 1).picture = handCursorImage();
    control("Picture1", 2).picture = eraserCursorImage();

    onLoad = [this] { InitMainWindow(); };
    onMouseDown = [this](const forms::MouseEvent& e) { StartDrag(e); };
    onMouseMove = [this](const forms::MouseEvent& e) { TrackPointer(e); };
    onMouseUp = [this](const forms::MouseEvent& e) { IdentifyElement(e); };
    onDblClick = [this] { WipeBoard(); };
    control("Command1").onMouseMove = [this](const forms::MouseEvent&) { HoverViewButton(); };
    for (int i = 0; i <= 3; ++i)
        timer("Timer1", i).onTimer = [this, i] { StepAnimation(i); };
    for (int i = 0; i <= 4; ++i)
        control("Picture1", i).onGotFocus = [this, i] { FillRegionDots(i); };

    menu("mnuDZF").onClick = [this] { ShowWaterDiagram(); };
    for (int i = 1; i <= 11; ++i)
        menu("mnuQY", i).onClick = [this, i] { ShowGasLiquidDiagram(static_cast<Integer>(i)); };
    for (int i = 1; i <= 8; ++i)
        menu("mnuYG", i).onClick = [this, i] { ShowLiquidSolidDiagram(static_cast<Integer>(i)); };
    for (int i = 0; i <= 5; ++i)
        menu("mnu", i).onClick = [this, i] { RunProgramMenu(i); };
    for (int i = 1; i <= 11; ++i)
        menu("mnuFig", i).onClick = [this, i] { whiteboard.SelectTool(i); };
}

forms::CustomPointer MainWindow::HandPointer() {
    return {control("Picture1", 1).picture, handHotSpot};
}

forms::CustomPointer MainWindow::EraserPointer() {
    return {control("Picture1", 2).picture, eraserHotSpot};
}

void MainWindow::InitMainWindow() {
    control("MediaPlayer1").player->setFileName(forms::programFile("\\Sound\\Back.mid"));
    surface().setPicture(control("Picture1", 0).picture);
    regions[0] = std::make_unique<ptInPoly>();
    const Integer frame[][2] = {{122, 75}, {478, 75}, {478, 425}, {122, 425}};
    for (Integer i = 1; i <= 4; ++i)
        regions[0]->SetPtValue(i, frame[i - 1][0], frame[i - 1][1]);
    regions[0]->RgnMake(4);
    DrawFrameEdges();
}

void MainWindow::StepAnimation(int index) {
    surface().fillStyle = 0;
    surface().drawWidth = 1;
    if (index == 0)
        RunTitleFadeStep();
    else
        StepEngineAnimation(index);
}

// The title "相   图" rises from white to blue and sinks back to white, then gives way to the
// hint; after the 101st tick the music stops and the menu opens by itself.
void MainWindow::RunTitleFadeStep() {
    sharedCounter = static_cast<Integer>(sharedCounter + 1);
    const int k = sharedCounter;
    forms::Control& title = control("图题", 0);
    if (k <= 25) {
        title.foreColour = forms::rgb(255 - 10 * k, 255 - 10 * k, 255);
    } else if (k <= 51) {
        const int level = std::min(255, 10 * k - 250);
        title.foreColour = forms::rgb(level, level, 255);
    } else {
        title.visible = false;
        control("图题", 1).caption = titleHint;
    }
    if (k > 100) {
        control("MediaPlayer1").player->setFileName("");
        control("图题", 1).visible = false;
        timer("Timer1", 0).setEnabled(false);
        popupMenu(menu("mnuXT"));
    }
}

void MainWindow::StartDrag(const forms::MouseEvent& event) {
    if (!timer("Timer1", 0).enabled()) sharedCounter = 0;
    control("题", 2).caption.clear();
    control("题", 1).caption.clear();
    control("MediaPlayer1").player->setFileName("");
    if (pointDragged == forms::False && timer("Timer1", 2).enabled())
        timer("Timer1", 2).setEnabled(false);
    BeginDrag(event);
    if (!control("图题", 0).visible &&
        !regions[0]->InPoly(forms::cint(event.x), forms::cint(event.y))) {
        timer("Timer1", 0).setEnabled(false);
        control("图题", 1).visible = false;
        popupMenu(menu("mnuXT"));
    }
}

void MainWindow::WipeBoard() {
    RestoreBackground();
    for (int index : {2, 3, 1})
        timer("Timer1", index).setEnabled(false);
    control("题", 1).caption.clear();
    // Two-component diagrams lose their code; the water code and the whiteboard tools keep theirs.
    static const std::string twoComponentCodes[] = {"1", "2", "3", "4",  "5",  "6",
                                                    "7", "8", "9", "10", "11", "12"};
    if (std::ranges::find(twoComponentCodes, modeCode) != std::end(twoComponentCodes))
        modeCode.clear();
}

void MainWindow::HoverViewButton() {
    pointer = forms::Pointer::Custom;
    customPointer = HandPointer();
    control("Command1").backColour = viewButtonHoverColour;
}

void MainWindow::RunProgramMenu(int index) {
    // The self-test window is not part of this program yet.
    if (index == 2) programWindows.open("说明", makeWindow<instructions::InstructionsWindow>);
    if (index == 3) programWindows.open("关于", makeWindow<about::AboutWindow>);
    if (index == 5) {
        programWindows.closeAll();
        unload();
    }
}

void MainWindow::RestoreBackground() {
    surface().setPicture(QImage());
    surface().setPicture(control("Picture1", 0).picture);
}

} // namespace phasediagram
