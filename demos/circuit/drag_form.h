// The drag protocol of the circuit windows: every member of the label array Label1 carries the
// same three mouse handlers. A press starts a drag, the moves (which keep going to the pressed
// label while the button is held) drive the window's parts, and the release ends it. Over the
// hot areas the window shows the hand pointer until the pointer moves over the bare window.
//
// How a window uses it: derive, pass the hot-area indices and the name of the hidden picture box
// that holds the hand, and fill in takeStartValues (after the press), followDrag (each move while
// dragging) and storeStartValues (after the release).
#pragma once

#include "forms/form.h"
#include "forms/numeric.h"

#include <memory>
#include <string>
#include <vector>

namespace circuit {

using forms::Boolean;
using forms::Integer;
using forms::Single;

// Drag state of a window. A program may keep it beyond the window's life (a window that is
// unloaded and built again finds its values as it left them).
struct DragState {
    Boolean dragging = forms::False;
    Single downX = 0; // twips, relative to the pressed label
    Single downY = 0;
};

class DragForm : public forms::Form {
  public:
    DragForm(forms::Services& services, const forms::WindowDescription& description,
             std::shared_ptr<DragState> state, std::vector<int> hotAreas,
             const std::string& handPictureBox);

    // --- handlers ---
    void StartDrag(int index, const forms::MouseEvent& event);
    void TrackPointer(int index, const forms::MouseEvent& event);
    void EndDrag(int index, const forms::MouseEvent& event);
    void RestorePointer();

    const DragState& dragState() const { return *state_; }

  protected:
    const std::shared_ptr<DragState>& sharedState() const { return state_; }

    // After a press has recorded the press point.
    virtual void takeStartValues() {}
    // A move of the pressed label Label1(index) while dragging.
    virtual void followDrag(int index, const forms::MouseEvent& event) = 0;
    // After the release of Label1(index).
    virtual void storeStartValues(int index) { (void)index; }

  private:
    std::shared_ptr<DragState> state_;
    std::vector<int> hotAreas_;
    forms::CustomPointer hand_;
};

} // namespace circuit
