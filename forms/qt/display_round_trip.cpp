#include "forms/qt/display_round_trip.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace forms::qt {

void waitForDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // The server answers requests in order: its answer to this one means all before it are done.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace forms::qt
