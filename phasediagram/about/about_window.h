// The about window 关于: the program's title, version and makers, and a way to the operating
// system's system-information tool.
#pragma once

#include "forms/form.h"

#include <string>

namespace phasediagram::about {

// Where the system-information tool is recorded in the system-wide settings.
inline constexpr const char* toolPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* toolPathValue = "PATH";
inline constexpr const char* toolFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* toolFolderValue = "MSINFO";
inline constexpr const char* toolFileName = "MSINFO32.EXE";
inline constexpr const char* unavailableMessage = "此时系统信息不可用";

class AboutWindow : public forms::Form {
  public:
    explicit AboutWindow(forms::Services& services);

    void InitAbout();
    void CloseAbout();
    void ShowSystemInfo();
    // Finds the system-information tool and starts it without waiting, or shows the error box.
    void StartSysInfo();
    // Reads one system-wide setting as text: true with its text, or false with "".
    bool GetKeyValue(const std::string& keyName, const std::string& valueName, std::string& text);
};

} // namespace phasediagram::about
