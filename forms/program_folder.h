// Files that lie beside a program, named as the windows name them: "\Sound\Back.mid".
#pragma once

#include <string>

namespace forms {

// The folder of the running executable, without a trailing separator.
std::string programFolder();
// The folder joined with a stored relative name whose backslashes become the platform's
// separator.
std::string programFile(const std::string& relativeName);
// The same join on a given folder.
std::string joinStoredName(const std::string& folder, const std::string& relativeName);

} // namespace forms
