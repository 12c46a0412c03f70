#include "forms/number_glyphs.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <cmath>
#include <limits>
#include <string_view>

namespace forms {

namespace {

// The characters numbers are written with: what numberText writes. Those of decimal numbers come
// first.
constexpr std::u16string_view numberCharacters = u"0123456789.-+e";
constexpr std::u16string_view decimalCharacters = numberCharacters.substr(0, 11);

// The character's place in numberCharacters, or -1.
int numberCharacter(QChar c) {
    const std::size_t at = numberCharacters.find(c.unicode());
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

std::size_t indexOf(QChar c) {
    return static_cast<std::size_t>(numberCharacter(c));
}

constexpr qreal notLearned = std::numeric_limits<qreal>::quiet_NaN();

// A value the shaper gave, learned the first time; given again, it must be the same.
bool learnOnce(qreal& learned, qreal value) {
    if (std::isnan(learned)) learned = value;
    return learned == value;
}
bool learnOnce(quint32& learnedGlyph, quint32 glyph) {
    if (learnedGlyph == 0) learnedGlyph = glyph;
    return learnedGlyph == glyph;
}

// A text in which each pair of the characters stands side by side once: the Lyndon words of one
// and two characters in order ("0", "01", "02" … "1", "12" …), the first character closing it.
QString everyPairOnce(std::u16string_view characters) {
    QString text;
    for (std::size_t first = 0; first < characters.size(); ++first) {
        text += QChar(characters[first]);
        for (std::size_t second = first + 1; second < characters.size(); ++second)
            text.append(QChar(characters[first])).append(QChar(characters[second]));
    }
    return text + QChar(characters[0]);
}

} // namespace

bool NumberGlyphs::isNumber(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (numberCharacter(c) < 0) return false;
    return true;
}

NumberGlyphs::NumberGlyphs(const QFont& font)
    : font_(font),
      // Lines and spacing that glyphs do not show are drawn by the shaped layout alone.
      usable_(!font.underline() && !font.overline() && !font.strikeOut() &&
              font.letterSpacing() == 0 && font.wordSpacing() == 0) {
    lastReach_.fill(notLearned);
    lastLean_.fill(notLearned);
    for (auto& row : next_)
        row.fill(notLearned);
}

bool NumberGlyphs::learnFrom(const QString& text) {
    // Laid out as a caption is: left to right, on one line from the top left.
    QTextLayout layout(text, font_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();

    // One glyph for each character, all from one face, the first at the line's start.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (face_.isValid() && run.rawFont() != face_) return false;
        face_ = run.rawFont();
        glyphs << run.glyphIndexes();
        positions << run.positions();
    }
    if (glyphs.size() != text.size() || positions[0].x() != 0 ||
        !learnOnce(lineHeight_, line.ascent() + line.descent()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::size_t c = indexOf(text[i]);
        const bool last = i + 1 == text.size();
        const qreal reach =
            (last ? line.horizontalAdvance() : positions[i + 1].x()) - positions[i].x();
        if (!learnOnce(glyph_[c], glyphs[i]) || !learnOnce(baseline_, positions[i].y()) ||
            !learnOnce(last ? lastReach_[c] : next_[c][indexOf(text[i + 1])], reach) ||
            (last && !learnOnce(lastLean_[c], line.naturalTextWidth() - line.horizontalAdvance())))
            return false;
    }
    return true;
}

std::optional<PlacedNumber> NumberGlyphs::place(QStringView number) {
    if (!usable_ || !isNumber(number)) return {};
    const qsizetype count = number.size();
    QList<quint32> glyphs(count);
    QList<QPointF> positions(count);
    qreal x = 0;
    std::size_t c = 0;
    for (qsizetype i = 0; i < count; ++i) {
        c = indexOf(number[i]);
        const bool last = i + 1 == count;
        qreal& step = last ? lastReach_[c] : next_[c][indexOf(number[i + 1])];
        // The first pair met brings the pairs of decimal numbers, in one text; any other pair, or
        // a last character, met for the first time is shaped alone.
        if (std::isnan(step) && !last && !decimalPairsLearned_) {
            decimalPairsLearned_ = true;
            usable_ = learnFrom(everyPairOnce(decimalCharacters));
        }
        if (usable_ && std::isnan(step))
            usable_ = learnFrom(number.sliced(i, last ? 1 : 2).toString());
        if (!usable_) return {};
        glyphs[i] = glyph_[c];
        positions[i] = QPointF(x, baseline_);
        x += step;
    }
    PlacedNumber placed{{}, x, x + lastLean_[c], lineHeight_};
    placed.glyphs.setRawFont(face_);
    placed.glyphs.setGlyphIndexes(glyphs);
    placed.glyphs.setPositions(positions);
    return placed;
}

} // namespace forms
