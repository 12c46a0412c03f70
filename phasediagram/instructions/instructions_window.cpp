#include "phasediagram/instructions/instructions_window.h"

#include "phasediagram/instructions/window_description.h"
#include "phasediagram/pictures.h"

namespace phasediagram::instructions {

// The window has no handlers of its own: it shows the text until it is closed.
InstructionsWindow::InstructionsWindow(forms::Services& services)
    : forms::Form(services, windowDescription(programIcon())) {}

} // namespace phasediagram::instructions
