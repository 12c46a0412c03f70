// How the window runs a program's handlers, and what becomes of one whose 16-bit arithmetic
// overflows.
#pragma once

#include "forms/events.h"

namespace forms {

// Runs the handler, if there is one. A handler whose arithmetic leaves the 16-bit range (cint
// throws std::overflow_error) ends where the overflow happened: what it changed before stays and
// is shown, and the event that ran it goes on as if the handler had returned. The window's own
// state (the held buttons, the control that holds the mouse, the focus, the timers) is kept by
// the window around the handler, so it stays sound and the next event is answered as usual. No
// event ends the program.
void runHandler(const Handler& handler);
void runHandler(const MouseHandler& handler, const MouseEvent& event);

} // namespace forms
