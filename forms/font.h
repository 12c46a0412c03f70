// Fonts of the window descriptions and their substitutes on this platform.
#pragma once

#include <QFont>
#include <string>

namespace forms {

struct FontSpec {
    std::string name = "宋体";
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The packaged family that stands in for a family of the descriptions.
std::string substituteFamily(const std::string& family);

// The Qt font of a description font, sized in pixels at 96 dpi so windows look alike everywhere.
QFont toQFont(const FontSpec& spec);

} // namespace forms
