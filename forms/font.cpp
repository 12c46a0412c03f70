#include "forms/font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace forms {

namespace {
constexpr std::array<std::pair<const char*, const char*>, 9> substitutes = {{
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Arial Black", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"楷体_GB2312", "AR PL UKai CN"},
    {"长城行楷体", "AR PL UKai CN"},
    {"宋体", "AR PL UMing CN"},
    {"黑体", "AR PL UMing CN"},
}};

// A stored Chinese face: one that an AR PL face stands in for.
bool isChineseFace(const std::string& family) {
    for (const auto& [original, replacement] : substitutes)
        if (family == original) return std::string_view(replacement).starts_with("AR PL ");
    return false;
}

} // namespace

std::string substituteFamily(const std::string& family) {
    for (const auto& [original, replacement] : substitutes)
        if (family == original) return replacement;
    return family;
}

QFont toQFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(substituteFamily(spec.name)));
    // Chinese glyphs missing from a Latin face fall back to the CJK faces.
    font.setFamilies(QStringList() << font.family() << QStringLiteral("AR PL UKai CN")
                                   << QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * 96.0 / 72.0))));
    font.setBold(spec.bold || spec.name == "Arial Black");
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Glyphs are drawn unhinted. In grey antialiasing that changes next to nothing on screen,
    // while hinting analyses a face's glyphs the first time a size of it is used: a few
    // milliseconds for each face before a window's first frame.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double linePitch(const FontSpec& spec) {
    const QFont font = toQFont(spec);
    if (isChineseFace(spec.name)) return font.pixelSize();
    return QFontMetricsF(font).lineSpacing();
}

} // namespace forms
