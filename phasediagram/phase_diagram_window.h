// The phase-diagram window 相图: the window shell (title, pointers, view button, menus), the
// diagram catalogue, and the diagram engine that draws, drags and names.
#pragma once

#include "forms/form.h"
#include "forms/numeric.h"
#include "phasediagram/diagrams/built_in.h"
#include "phasediagram/engine/diagram_engine.h"
#include "phasediagram/program_windows.h"
#include "phasediagram/whiteboard/whiteboard.h"

#include <future>
#include <string>

namespace phasediagram {

// Captions of the view button Command1: each names the view that its next click shows.
inline constexpr const char* showTxViewCaption = "显示温度-组成图";
inline constexpr const char* showPxViewCaption = "显示压力-组成图";
// The gas-liquid items (mnuQY) whose diagram has a T-x view, in the order the button tries them.
inline constexpr Integer gasLiquidWithTxView[] = {1, 2, 4, 5};

class PhaseDiagramWindow : public forms::Form {
  public:
    explicit PhaseDiagramWindow(forms::Services& services);

    DiagramEngine& engine() { return engine_; }
    const DiagramEngine& engine() const { return engine_; }

    // --- handlers of the window shell (phase_diagram_window.cpp) ---
    void InitMainWindow();
    void StepAnimation(int index);
    void StartDrag(const forms::MouseEvent& event);
    // The context-menu key or Shift+F10.
    void OpenMenuFromKeyboard();
    void TrackPointer(const forms::MouseEvent& event);
    void IdentifyElement(const forms::MouseEvent& event);
    void FillRegionDots(int index);
    void WipeBoard();
    void HoverViewButton();
    void RunProgramMenu(int index);

    // --- the diagram catalogue (catalogue.cpp) ---
    void ShowWaterDiagram();
    void ShowGasLiquidDiagram(Integer index);
    void ShowLiquidSolidDiagram(Integer index);
    void DrawFrameEdges();
    // The title of a gas-liquid item (mnuQY); empty for items without a diagram.
    static const char* GasLiquidTitle(Integer index);

    // --- the view button (tx_view.cpp) ---
    // The Click of Command1: switches between the p-x and the T-x view of the checked item.
    void ToggleTxView();

    // --- mask rows over the background captions (catalogue.cpp) ---
    void ApplyWaterMasks();
    void ApplyTwoComponentMasks(Single patchLeft, Single axisMaskTop);
    void ApplyPxMasks();
    // The two masks that follow the view: the vertical caption masked from y 120 (hiding T/K) or
    // 160 (hiding p/Pa), and the cyan patch over 压 (x 156) or 温 (x 176).
    void PlaceAxisMasks(Integer viewKind);
    void ApplyLiquidSolidMasks();

    // The pointing hand of Picture1(1) (over the frame and the view button) and the eraser of
    // Picture1(2), each with its hot spot.
    forms::CustomPointer HandPointer();
    forms::CustomPointer EraserPointer();

    // The modeless windows that the program menu opens.
    ProgramWindows programWindows{*this};
    // The whiteboard's tools and the colour dialog's colour.
    whiteboard::Whiteboard whiteboard{*this};

  private:
    // The background picture is drawn on a thread of its own while the window is described.
    PhaseDiagramWindow(forms::Services& services, std::future<QImage> background);
    // The window as the engine sees it.
    class Host : public EngineHost {
      public:
        explicit Host(PhaseDiagramWindow& window) : window_(window) {}
        forms::Surface& surface() override { return window_.surface(); }
        void writeText(int box, const std::string& text) override;
        bool timerEnabled(int index) override;
        void enableTimer(int index, bool enabled) override;
        void focusPicture(int index) override;

      private:
        PhaseDiagramWindow& window_;
    };

    // The reset that every diagram choice runs first, and its steps; the view button clears the
    // frame alone, since it keeps the check mark of the diagram it shows in the other view.
    void StartDiagramChoice();
    void ClearDiagramFrame();
    void ClearCheckMarks();
    void RestoreBackground();
    void RunTitleFadeStep();
    void OpenProgramMenu();

    Host host_{*this};
    DiagramEngine engine_{host_};
};

} // namespace phasediagram
