// A round trip to the display server.
#pragma once

namespace forms::qt {

// Returns once the X server has carried out every request sent before, the put of the frame just
// painted among them. Returns at once on a platform without an X connection.
void waitForDisplay();

} // namespace forms::qt
