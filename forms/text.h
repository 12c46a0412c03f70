// Texts of the window model (UTF-8) as Qt strings.
#pragma once

#include <QString>
#include <string>

namespace forms {

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace forms
