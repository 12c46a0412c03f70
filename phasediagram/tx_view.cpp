// The view button: switches the gas-liquid diagrams of completely miscible liquids between their
// pressure-composition (p-x) and temperature-composition (T-x) views. There is no view variable
// of its own: the button's caption names the view that the next click shows.
//
// The T-x view of the ideal and the positive-deviation diagram is the lens "12"; that of each
// maximum-deviation diagram is the picture of the other one, under its own title and check mark.
#include "phasediagram/phase_diagram_window.h"

namespace phasediagram {

namespace {

// The maximum-deviation items, each shown in the T-x view by the other's picture.
struct SwappedPicture {
    Integer checked; // the item that carries the check mark
    Integer drawnAs; // the item whose picture is its T-x view
};
constexpr SwappedPicture swappedPictures[] = {{4, 5}, {5, 4}};

} // namespace

void PhaseDiagramWindow::ToggleTxView() {
    control("题", 1).caption.clear();
    // A running flash stops; the title fade and the tie-line sweep are left alone.
    timer("Timer1", timer_index::pointFlash).setEnabled(false);
    timer("Timer1", timer_index::lineFlash).setEnabled(false);
    ClearDiagramFrame();

    forms::Control& viewButton = control("Command1");
    if (viewButton.caption == showTxViewCaption) {
        surface().fillColour = forms::colours::white;
        if (menu("mnuQY", 1).checked || menu("mnuQY", 2).checked) {
            engine_.shown.modeCode = "12";
            engine_.DrawDiagramRows();
            engine_.shown.fullyMiscible = forms::True;
        }
        // Each item is tested after the one before has moved the check mark, so at most one
        // picture is drawn.
        for (const SwappedPicture& swap : swappedPictures) {
            if (!menu("mnuQY", swap.checked).checked) continue;
            ShowGasLiquidDiagram(swap.drawnAs);
            menu("mnuQY", swap.checked).checked = true;
            menu("mnuQY", swap.drawnAs).checked = false;
            control("题", 0).caption = GasLiquidTitle(swap.checked);
        }
        viewButton.caption = showPxViewCaption;
        PlaceAxisMasks(view_kind::tx);
        engine_.shown.viewKind = view_kind::tx;
    } else {
        viewButton.caption = showTxViewCaption;
        PlaceAxisMasks(view_kind::px);
        // The redraw leaves the check mark where it is, so at most one item redraws.
        for (Integer item : gasLiquidWithTxView)
            if (menu("mnuQY", item).checked) ShowGasLiquidDiagram(item);
    }
}

} // namespace phasediagram
