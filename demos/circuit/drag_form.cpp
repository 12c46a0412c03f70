#include "demos/circuit/drag_form.h"

#include "forms/hand_pointer.h"

#include <algorithm>

namespace circuit {

DragForm::DragForm(forms::Services& services, const forms::WindowDescription& description,
                   std::shared_ptr<DragState> state, std::vector<int> hotAreas,
                   const std::string& handPictureBox)
    : Form(services, description), state_(std::move(state)), hotAreas_(std::move(hotAreas)) {
    forms::Control& handBox = control(handPictureBox);
    handBox.picture = forms::handPointerImage();
    hand_ = {handBox.picture, forms::handHotSpot};
    for (const auto& owned : controls()) {
        forms::Control& label = *owned;
        if (label.name != "Label1") continue;
        const int index = label.index;
        label.onMouseDown = [this, index](const forms::MouseEvent& e) { StartDrag(index, e); };
        label.onMouseMove = [this, index](const forms::MouseEvent& e) { TrackPointer(index, e); };
        label.onMouseUp = [this, index](const forms::MouseEvent& e) { EndDrag(index, e); };
    }
    onMouseMove = [this](const forms::MouseEvent&) { RestorePointer(); };
}

void DragForm::StartDrag(int, const forms::MouseEvent& event) {
    state_->dragging = forms::True;
    state_->downX = event.x;
    state_->downY = event.y;
    takeStartValues();
}

void DragForm::TrackPointer(int index, const forms::MouseEvent& event) {
    if (std::ranges::find(hotAreas_, index) != hotAreas_.end()) {
        pointer = forms::Pointer::Custom;
        customPointer = hand_;
    }
    if (!state_->dragging) return;
    followDrag(index, event);
}

void DragForm::EndDrag(int index, const forms::MouseEvent&) {
    state_->dragging = forms::False;
    storeStartValues(index);
}

void DragForm::RestorePointer() {
    if (pointer == forms::Pointer::Custom) pointer = forms::Pointer::Default;
}

} // namespace circuit
