#include "forms/number_glyphs.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <cmath>
#include <deque>
#include <limits>
#include <string_view>

namespace forms {

namespace {

// The characters numbers are written with: what numberText writes.
constexpr std::u16string_view numberCharacters = u"0123456789.-+e";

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

// Every character followed by every character ("000102…"): each pair stands side by side.
QString everyPair() {
    QString text;
    for (const char16_t first : numberCharacters)
        for (const char16_t second : numberCharacters)
            text.append(QChar(first)).append(QChar(second));
    return text;
}

} // namespace

bool NumberGlyphs::isNumber(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (numberCharacter(c) < 0) return false;
    return true;
}

NumberGlyphs::NumberGlyphs(const QFont& font) {
    lastReach_.fill(notLearned);
    lastLean_.fill(notLearned);
    for (auto& row : next_)
        row.fill(notLearned);
    // Lines and spacing that glyphs do not show are drawn by the shaped layout alone. The pairs
    // come first, then each character alone for how far it reaches when it ends a number.
    usable_ = !font.underline() && !font.overline() && !font.strikeOut() &&
              font.letterSpacing() == 0 && font.wordSpacing() == 0 && learnFrom(everyPair(), font);
    for (const char16_t c : numberCharacters)
        usable_ = usable_ && learnFrom(QString(QChar(c)), font);
}

bool NumberGlyphs::learnFrom(const QString& text, const QFont& font) {
    // Laid out as a caption is: left to right, on one line from the top left.
    QTextLayout layout(text, font);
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

std::optional<PlacedNumber> NumberGlyphs::place(QStringView number) const {
    if (!usable_ || !isNumber(number)) return {};
    const qsizetype count = number.size();
    QList<quint32> glyphs(count);
    QList<QPointF> positions(count);
    qreal x = 0;
    std::size_t c = 0;
    for (qsizetype i = 0; i < count; ++i) {
        c = indexOf(number[i]);
        glyphs[i] = glyph_[c];
        positions[i] = QPointF(x, baseline_);
        x += i + 1 < count ? next_[c][indexOf(number[i + 1])] : lastReach_[c];
    }
    PlacedNumber placed{{}, x, x + lastLean_[c], lineHeight_};
    placed.glyphs.setRawFont(face_);
    placed.glyphs.setGlyphIndexes(glyphs);
    placed.glyphs.setPositions(positions);
    return placed;
}

const NumberGlyphs& numberGlyphsOf(const QFont& font) {
    struct Made {
        QFont font;
        NumberGlyphs numbers;
    };
    thread_local std::deque<Made> made;
    for (const Made& m : made)
        if (m.font == font && m.font.resolveMask() == font.resolveMask()) return m.numbers;
    return made.emplace_back(Made{font, NumberGlyphs(font)}).numbers;
}

} // namespace forms
