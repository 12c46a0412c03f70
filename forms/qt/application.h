// Starting a program: the Qt application, its services and its start-up window.
#pragma once

#include "forms/form.h"

#include <QTranslator>
#include <functional>
#include <memory>
#include <string>

namespace forms::qt {

struct ApplicationInfo {
    std::string title; // shown by message boxes without a title of their own
    std::string organisation = "Courseware";
};

using FormFactory = std::function<std::unique_ptr<Form>(Services&)>;

// Creates the application, loads the start-up form, shows it centred and runs until the last
// window is closed. Further windows are shown through the window service.
int runApplication(int argc, char** argv, const ApplicationInfo& info, const FormFactory& makeMain);

// Installs Qt's own Chinese translations, so standard buttons read 确定 and 取消; false when they
// are not installed on this machine.
bool installChineseTranslations(QTranslator& translator);

} // namespace forms::qt
