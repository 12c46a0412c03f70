#include "forms/font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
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

namespace {

QFont makeQFont(const FontSpec& spec) {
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

// The font with the face alone: it draws only glyphs of the face. A text the face covers gets the
// glyphs, advances, ascent and descent the font with fallbacks gives it, but Qt looks up no
// fallback faces for it: for a font with fallbacks it sorts all installed fonts once for each
// face and script, a large part of the text work before a window's first frame.
QFont faceAloneOf(const QFont& font) {
    QFont alone = font;
    alone.setFamilies(QStringList() << font.families().constFirst());
    alone.setStyleStrategy(QFont::NoFontMerging);
    return alone;
}

// The characters for which Qt's fallback looks for no glyph in other faces.
bool breaksLine(char32_t c) {
    return c == U'\n' || c == U'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Whether the face has a glyph for every character of the text that a fallback face could draw.
bool faceShowsAll(const QFont& alone, QStringView text) {
    const QFontMetricsF metrics(alone);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!breaksLine(c) && !metrics.inFontUcs4(c)) return false;
    }
    return true;
}

// Each description font is made once per thread, with its line pitch. Copies of a QFont share
// the data in which Qt keeps the font engine it found for it, so a caption laid out again (a
// readout changing with every move) does not look up its engine again. Qt keeps font engines
// per thread, so the fonts are kept per thread too.
struct MadeFont {
    FontSpec spec;
    QFont font;
    QFont faceAlone;
    double pitch = -1;
};

MadeFont& madeFont(const FontSpec& spec) {
    thread_local std::deque<MadeFont> made;
    for (MadeFont& font : made)
        if (font.spec == spec) return font;
    QFont font = makeQFont(spec);
    QFont alone = faceAloneOf(font);
    return made.emplace_back(MadeFont{spec, std::move(font), std::move(alone)});
}

} // namespace

QFont toQFont(const FontSpec& spec) {
    return madeFont(spec).font;
}

QFont toQFont(const FontSpec& spec, QStringView text) {
    const MadeFont& made = madeFont(spec);
    return faceShowsAll(made.faceAlone, text) ? made.faceAlone : made.font;
}

double linePitch(const FontSpec& spec) {
    MadeFont& made = madeFont(spec);
    if (made.pitch < 0)
        made.pitch = isChineseFace(spec.name) ? made.font.pixelSize()
                                              : QFontMetricsF(made.faceAlone).lineSpacing();
    return made.pitch;
}

} // namespace forms
