#include "forms/program_folder.h"

#include <QCoreApplication>
#include <algorithm>

namespace forms {

std::string programFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string joinStoredName(const std::string& folder, const std::string& relativeName) {
    std::string joined = folder + relativeName;
    std::replace(joined.begin() + static_cast<long>(folder.size()), joined.end(), '\\', '/');
    return joined;
}

std::string programFile(const std::string& relativeName) {
    return joinStoredName(programFolder(), relativeName);
}

} // namespace forms
