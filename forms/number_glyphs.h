// Numbers placed from what the shaper did with the pairs of their characters, without shaping
// each number again.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringView>
#include <array>
#include <limits>
#include <optional>

namespace forms {

// A number laid out on one line: its glyphs, placed from the line's top left, how far they
// advance, how wide they are (a last glyph leaning out past its advance widens them) and the
// line's height.
struct PlacedNumber {
    QGlyphRun glyphs;
    qreal advance = 0;
    qreal width = 0;
    qreal height = 0;
};

// The glyph of each character numbers are written with in a font, how far each moves the next
// one on (its advance and the kerning of the pair), and how far the last one reaches and leans
// out past that, all as the font's shaper placed them. A readout shows a number it never showed
// at every move of its slider, and shaping a number costs several times drawing it. In the faces
// the windows use, a number's glyphs stand where those pair distances put them, so a number is
// placed from them at the very places the shaper would choose. What a number needs is learned
// the first time a number needs it: the pairs of decimal numbers all at once, from one text that
// sets each of them side by side; any other pair, and each last character, shaped alone. A font
// whose shaper gives other than one glyph for each character, or a glyph or distance other than
// it gave before, has its numbers shaped.
class NumberGlyphs {
  public:
    // Whether the text is written only with the characters of numbers, as numberText writes them.
    static bool isNumber(QStringView text);

    // For numbers in the font (a painter's resolved font).
    explicit NumberGlyphs(const QFont& font);

    // The number placed, or nothing if the text is no number or the font's numbers are shaped.
    std::optional<PlacedNumber> place(QStringView number);

    // The font the numbers are in.
    const QFont& font() const { return font_; }

  private:
    static constexpr std::size_t characterCount = 14; // "0123456789.-+e"

    // Learns from a text of number characters as the shaper lays it out; false if the face,
    // a glyph or a distance differs from what was learned before.
    bool learnFrom(const QString& text);

    QFont font_;
    bool usable_;
    bool decimalPairsLearned_ = false;
    QRawFont face_; // the face the shaper drew with
    // What was learned; NaN (and glyph 0) until it is.
    qreal baseline_ = std::numeric_limits<qreal>::quiet_NaN();   // below the line's top
    qreal lineHeight_ = std::numeric_limits<qreal>::quiet_NaN(); // ascent and descent
    std::array<quint32, characterCount> glyph_{};
    std::array<qreal, characterCount> lastReach_{};
    std::array<qreal, characterCount> lastLean_{}; // how far the last glyph leans out
    std::array<std::array<qreal, characterCount>, characterCount> next_{};
};

} // namespace forms
