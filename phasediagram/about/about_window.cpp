#include "phasediagram/about/about_window.h"

#include "forms/side_file.h"
#include "phasediagram/about/window_description.h"
#include "phasediagram/pictures.h"
#include "phasediagram/program_info.h"

#include <filesystem>

namespace phasediagram::about {

AboutWindow::AboutWindow(forms::Services& services)
    : forms::Form(services, windowDescription(programIcon())) {
    control("picIcon").picture = icon;
    onLoad = [this] { InitAbout(); };
    control("cmdOK").onClick = [this] { CloseAbout(); };
    control("cmdSysInfo").onClick = [this] { ShowSystemInfo(); };
}

void AboutWindow::InitAbout() {
    caption = std::string("关于 ") + applicationTitle;
    control("lblVersion").caption = "版本 " + std::to_string(programVersion.major) + "." +
                                    std::to_string(programVersion.minor) + "." +
                                    std::to_string(programVersion.revision);
    control("lblTitle").caption = applicationTitle;
}

void AboutWindow::CloseAbout() {
    unload();
}

void AboutWindow::ShowSystemInfo() {
    StartSysInfo();
}

// The tool's full file name is recorded under the first key; failing that, the second key gives
// the folder that holds it. The file found is started directly: no shell, no arguments.
void AboutWindow::StartSysInfo() {
    std::string path;
    if (!GetKeyValue(toolPathKey, toolPathValue, path)) {
        if (GetKeyValue(toolFolderKey, toolFolderValue, path))
            path = (std::filesystem::path(path) / toolFileName).string();
        else
            path.clear();
    }
    const bool started = forms::mayOpenSideFile(path, forms::SideFileKind::Tool) &&
                         services().processes && services().processes->startDetached(path);
    if (!started && services().messageBox)
        services().messageBox->show(*this, unavailableMessage, forms::MessageBoxButtons::Ok, "");
}

bool AboutWindow::GetKeyValue(const std::string& keyName, const std::string& valueName,
                              std::string& text) {
    const auto value =
        services().settings ? services().settings->read(keyName, valueName) : std::nullopt;
    text = value.value_or("");
    return value.has_value();
}

} // namespace phasediagram::about
