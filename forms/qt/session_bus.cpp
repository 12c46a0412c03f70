#include "forms/qt/session_bus.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace forms::qt {

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool launcherIn(std::string_view folder) {
    if (folder.empty()) folder = ".";
    const std::string launcher = std::string(folder) + "/dbus-launch";
    return access(launcher.c_str(), X_OK) == 0;
}

// The library runs the launcher from its own install folder first, then searches the PATH.
bool launcherFound() {
    if (launcherIn("/usr/bin")) return true;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view folders = path;
    for (;;) {
        const std::size_t colon = folders.find(':');
        if (launcherIn(folders.substr(0, colon))) return true;
        if (colon == std::string_view::npos) return false;
        folders.remove_prefix(colon + 1);
    }
}

} // namespace

bool sessionBusReachable() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS")) return true;
    if (isSet("XDG_RUNTIME_DIR") &&
        access((std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus").c_str(), F_OK) == 0)
        return true;
    return launcherFound();
}

void skipUnreachableSessionBus() {
    // An address of no known kind: the library reports an error without trying anything.
    if (!sessionBusReachable()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace forms::qt
