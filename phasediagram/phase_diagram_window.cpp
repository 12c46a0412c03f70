#include "phasediagram/phase_diagram_window.h"

#include "forms/program_folder.h"
#include "phasediagram/about/about_window.h"
#include "phasediagram/instructions/instructions_window.h"
#include "phasediagram/pictures.h"
#include "phasediagram/selftest/self_test_window.h"
#include "phasediagram/window_description.h"

#include <algorithm>
#include <future>

namespace phasediagram {

namespace {

const char* const titleHint = "请在方框外任意处点击……";
// The title fade: 25 ticks to blue, 26 back to white, then the hint until tick 101.
constexpr int fadeToBlueTicks = 25;
constexpr int fadeToWhiteTicks = 51;
constexpr int titleTicks = 100;

template <typename Window> std::shared_ptr<forms::Form> makeWindow(forms::Services& services) {
    return std::make_shared<Window>(services);
}

} // namespace

void PhaseDiagramWindow::Host::writeText(int box, const std::string& text) {
    window_.control("题", box).caption = text;
}

bool PhaseDiagramWindow::Host::timerEnabled(int index) {
    return window_.timer("Timer1", index).enabled();
}

void PhaseDiagramWindow::Host::enableTimer(int index, bool enabled) {
    window_.timer("Timer1", index).setEnabled(enabled);
}

void PhaseDiagramWindow::Host::focusPicture(int index) {
    window_.setFocus(window_.control("Picture1", index));
}

PhaseDiagramWindow::PhaseDiagramWindow(forms::Services& services)
    : PhaseDiagramWindow(services, std::async(std::launch::async, backgroundPicture)) {}

PhaseDiagramWindow::PhaseDiagramWindow(forms::Services& services, std::future<QImage> background)
    : forms::Form(services, windowDescription(programIcon())) {
    control("Picture1", picture_index::background).picture = background.get();
    control("Picture1", picture_index::handPointer).picture = handCursorImage();
    control("Picture1", picture_index::eraserPointer).picture = eraserCursorImage();

    onLoad = [this] { InitMainWindow(); };
    onMouseDown = [this](const forms::MouseEvent& e) { StartDrag(e); };
    onMouseMove = [this](const forms::MouseEvent& e) { TrackPointer(e); };
    onMouseUp = [this](const forms::MouseEvent& e) { IdentifyElement(e); };
    onDblClick = [this] { WipeBoard(); };
    onContextMenu = [this] { OpenMenuFromKeyboard(); };
    control("Command1").onMouseMove = [this](const forms::MouseEvent&) { HoverViewButton(); };
    control("Command1").onClick = [this] { ToggleTxView(); };
    for (int i = timer_index::titleFade; i <= timer_index::lineFlash; ++i)
        timer("Timer1", i).onTimer = [this, i] { StepAnimation(i); };
    for (int i = picture_index::background; i <= picture_index::oliveFill; ++i)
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

forms::CustomPointer PhaseDiagramWindow::HandPointer() {
    return {control("Picture1", picture_index::handPointer).picture, handHotSpot};
}

forms::CustomPointer PhaseDiagramWindow::EraserPointer() {
    return {control("Picture1", picture_index::eraserPointer).picture, eraserHotSpot};
}

void PhaseDiagramWindow::InitMainWindow() {
    control("MediaPlayer1").player->setFileName(forms::programFile("\\Sound\\Back.mid"));
    surface().setPicture(control("Picture1", picture_index::background).picture);
    engine_.MakeFrameRegion();
    DrawFrameEdges();
}

void PhaseDiagramWindow::StepAnimation(int index) {
    surface().fillStyle = 0;
    surface().drawWidth = 1;
    if (index == timer_index::titleFade)
        RunTitleFadeStep();
    else
        engine_.StepAnimation(index);
}

// The title "相   图" rises from white to blue and sinks back to white, then gives way to the
// hint; after the 101st tick the music stops and the menu opens by itself.
void PhaseDiagramWindow::RunTitleFadeStep() {
    Integer& counter = engine_.sharedCounter;
    counter = static_cast<Integer>(counter + 1);
    const int k = counter;
    forms::Control& title = control("图题", 0);
    if (k <= fadeToBlueTicks) {
        title.foreColour = forms::rgb(255 - 10 * k, 255 - 10 * k, 255);
    } else if (k <= fadeToWhiteTicks) {
        const int level = std::min(255, 10 * k - 250);
        title.foreColour = forms::rgb(level, level, 255);
    } else {
        title.visible = false;
        control("图题", 1).caption = titleHint;
    }
    if (k > titleTicks) {
        control("MediaPlayer1").player->setFileName("");
        control("图题", 1).visible = false;
        timer("Timer1", timer_index::titleFade).setEnabled(false);
        popupMenu(menu("mnuXT"));
    }
}

void PhaseDiagramWindow::StartDrag(const forms::MouseEvent& event) {
    if (!timer("Timer1", timer_index::titleFade).enabled()) engine_.sharedCounter = 0;
    control("题", 2).caption.clear();
    control("题", 1).caption.clear();
    control("MediaPlayer1").player->setFileName("");
    if (engine_.drag.pointDragged == forms::False &&
        timer("Timer1", timer_index::pointFlash).enabled())
        timer("Timer1", timer_index::pointFlash).setEnabled(false);
    if (engine_.BeginDrag(event)) {
        whiteboard.StartStroke();
        pointer = forms::Pointer::Cross;
        if (engine_.shown.modeCode == "GUM") {
            pointer = forms::Pointer::Custom;
            customPointer = EraserPointer();
        }
    }
    if (!control("图题", 0).visible && !engine_.inFrame(event.x, event.y)) OpenProgramMenu();
}

// The keyboard's way to the menu, open when a press outside the frame would open it: once the
// title has disappeared. Like that press it ends the title screen, music included.
void PhaseDiagramWindow::OpenMenuFromKeyboard() {
    if (control("图题", 0).visible) return;
    control("MediaPlayer1").player->setFileName("");
    OpenProgramMenu();
}

// Ends the title screen for good and opens the pop-up menu at the pointer.
void PhaseDiagramWindow::OpenProgramMenu() {
    timer("Timer1", timer_index::titleFade).setEnabled(false);
    control("图题", 1).visible = false;
    popupMenu(menu("mnuXT"));
}

// Outside the frame the pointer is the arrow and the view button loses its hover colour; inside,
// the hand shows until a drag starts, and a drag goes on under whatever pointer it has.
void PhaseDiagramWindow::TrackPointer(const forms::MouseEvent& event) {
    if (!engine_.inFrame(event.x, event.y)) {
        pointer = forms::Pointer::Default;
        forms::Control& viewButton = control("Command1");
        if (viewButton.backColour == viewButtonHoverColour)
            viewButton.backColour = viewButtonColour;
        return;
    }
    if (engine_.drag.dragging == forms::False) {
        if (pointer != forms::Pointer::Custom) {
            pointer = forms::Pointer::Custom;
            customPointer = HandPointer();
        }
        return;
    }
    // The whiteboard's part of a drag step: its pen while a colour item is in use, and the
    // tool's own step in place of a diagram's.
    if (event.button == forms::LeftButton) {
        if (engine_.shown.whiteboardMode != forms::False) whiteboard.PreparePen();
        if (whiteboard::isToolCode(engine_.shown.modeCode)) whiteboard.StepTool(event.x, event.y);
    }
    engine_.TrackPointer(event);
}

void PhaseDiagramWindow::IdentifyElement(const forms::MouseEvent& event) {
    if (event.button != forms::RightButton && engine_.drag.dragging != forms::False) {
        pointer = forms::Pointer::Custom;
        customPointer = HandPointer();
        whiteboard.FinishTool(event.x, event.y);
    }
    engine_.IdentifyElement(event);
}

// Every picture that takes the focus passes it on to the eraser picture at once; the two fill
// pictures run their dot fill first.
void PhaseDiagramWindow::FillRegionDots(int index) {
    setFocus(control("Picture1", picture_index::eraserPointer));
    engine_.FillRegionDots(index);
}

void PhaseDiagramWindow::WipeBoard() {
    RestoreBackground();
    for (int index : {timer_index::pointFlash, timer_index::lineFlash, timer_index::tieLineSweep})
        timer("Timer1", index).setEnabled(false);
    control("题", 1).caption.clear();
    // Two-component diagrams lose their code; the water code and the whiteboard tools keep theirs.
    std::string& modeCode = engine_.shown.modeCode;
    if (modeCode != waterCode && engine_.diagrams.contains(modeCode)) modeCode.clear();
}

void PhaseDiagramWindow::HoverViewButton() {
    pointer = forms::Pointer::Custom;
    customPointer = HandPointer();
    control("Command1").backColour = viewButtonHoverColour;
}

void PhaseDiagramWindow::RunProgramMenu(int index) {
    if (index == 0)
        programWindows.open("自测", [this](forms::Services& services) {
            return std::make_shared<selftest::SelfTestWindow>(services, HandPointer());
        });
    if (index == 2) programWindows.open("说明", makeWindow<instructions::InstructionsWindow>);
    if (index == 3) programWindows.open("关于", makeWindow<about::AboutWindow>);
    if (index == 5) {
        programWindows.closeAll();
        unload();
    }
}

void PhaseDiagramWindow::RestoreBackground() {
    surface().setPicture(QImage());
    surface().setPicture(control("Picture1", picture_index::background).picture);
}

} // namespace phasediagram
