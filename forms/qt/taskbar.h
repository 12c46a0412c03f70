// Keeping a window out of the taskbar.
#pragma once

class QWidget;

namespace forms::qt {

// Asks the window system to leave the window out of the taskbar; call it before the window
// shows. On X11 the window carries the state _NET_WM_STATE_SKIP_TASKBAR from its first mapping;
// elsewhere a window that belongs to another (a transient window) is left out by the window
// system itself.
void keepOutOfTaskbar(QWidget& window);

} // namespace forms::qt
