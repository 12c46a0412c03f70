// The session message bus, where a program can tell beforehand that it cannot reach one.
#pragma once

namespace forms::qt {

// Whether the D-Bus library could find a session bus: an address in the environment, the user's
// bus socket in the runtime folder, or dbus-launch (in /usr/bin or on the PATH) to start one.
bool sessionBusReachable();

// Qt's accessibility bridge asks for the session bus as the first window is shown. With none to
// be found, the D-Bus library forks to run dbus-launch and the window waits until that fails,
// about 10 ms on some machines. Where no bus can be reached, the environment says so instead, so
// the library fails at once. Call it before other threads start: it may set an environment
// variable.
void skipUnreachableSessionBus();

} // namespace forms::qt
