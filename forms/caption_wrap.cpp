#include "forms/caption_wrap.h"

#include <vector>

namespace forms {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Chinese characters and full-width signs may start or end a line anywhere within a word.
bool isWide(QChar c) {
    return c.unicode() >= 0x2E80;
}

// Closing punctuation never starts a line: it stays with the character before it.
bool closesPhrase(QChar c) {
    static const QString signs = QStringLiteral("。，、；：？！）」』”’》");
    return signs.contains(c);
}

// A piece of a paragraph that stays on one line, with the blanks typed after it.
struct Piece {
    QString word;
    QString blanks;
};

// The places where a word wider than a line may break: a Chinese character (with the closing
// punctuation after it) or a run of other characters is a part; a part still wider than a line
// is broken into its characters.
std::vector<QString> partsOf(const QString& word, const QFontMetricsF& metrics, qreal width) {
    std::vector<QString> parts;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        const bool joinsLast =
            !parts.empty() && (closesPhrase(c) || (!isWide(c) && !isWide(parts.back().back())));
        if (joinsLast)
            parts.back() += c;
        else
            parts.emplace_back(c);
    }
    std::vector<QString> result;
    for (const QString& part : parts) {
        if (part.size() < 2 || metrics.horizontalAdvance(part) <= width) {
            result.push_back(part);
            continue;
        }
        for (const QChar c : part)
            result.emplace_back(c);
    }
    return result;
}

// The words of a paragraph as pieces; the blanks that open it go to leadingBlanks.
std::vector<Piece> piecesOf(const QString& paragraph, const QFontMetricsF& metrics, qreal width,
                            QString& leadingBlanks) {
    std::vector<Piece> pieces;
    qsizetype i = 0;
    while (i < paragraph.size() && isBlank(paragraph[i]))
        leadingBlanks += paragraph[i++];
    while (i < paragraph.size()) {
        Piece piece;
        while (i < paragraph.size() && !isBlank(paragraph[i]))
            piece.word += paragraph[i++];
        while (i < paragraph.size() && isBlank(paragraph[i]))
            piece.blanks += paragraph[i++];
        if (piece.word.size() < 2 || metrics.horizontalAdvance(piece.word) <= width) {
            pieces.push_back(piece);
            continue;
        }
        const std::vector<QString> parts = partsOf(piece.word, metrics, width);
        for (std::size_t p = 0; p < parts.size(); ++p)
            pieces.push_back({parts[p], p + 1 == parts.size() ? piece.blanks : QString()});
    }
    return pieces;
}

// Breaks a paragraph wider than the width at its words.
void wrapWideParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width,
                       ClosingBlanks closingBlanks, QStringList& lines) {
    QString line;
    const std::vector<Piece> pieces = piecesOf(paragraph, metrics, width, line);
    bool lineHasWord = false;
    bool wrapped = false;
    QString pendingBlanks;
    for (const Piece& piece : pieces) {
        const QString candidate = line + pendingBlanks + piece.word;
        const bool last = &piece == &pieces.back();
        const QString needed =
            last && closingBlanks == ClosingBlanks::MustFit ? candidate + piece.blanks : candidate;
        // A line's first word goes on it whatever its width: it is not measured.
        if ((line.isEmpty() && !lineHasWord) || metrics.horizontalAdvance(needed) <= width) {
            line = candidate;
        } else {
            lines << line;
            line = piece.word;
            wrapped = true;
        }
        lineHasWord = true;
        pendingBlanks = piece.blanks;
    }
    // The blanks closing a caption that fits on one line still count where it stands.
    lines << (wrapped ? line : line + pendingBlanks);
}

void wrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width,
                   ClosingBlanks closingBlanks, QStringList& lines) {
    // Most captions fit their place whole, closing blanks and all: then no shorter start of them
    // can break, and one measure spares measuring it word by word.
    if (metrics.horizontalAdvance(paragraph) <= width)
        lines << paragraph;
    else
        wrapWideParagraph(paragraph, metrics, width, closingBlanks, lines);
}

} // namespace

QStringList wrapWideParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width,
                              ClosingBlanks closingBlanks) {
    QStringList lines;
    wrapWideParagraph(paragraph, metrics, width, closingBlanks, lines);
    return lines;
}

QStringList wrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width,
                        ClosingBlanks closingBlanks) {
    // A line break is CR LF, LF or CR.
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        wrapParagraph(paragraph, metrics, width, closingBlanks, lines);
    return lines;
}

} // namespace forms
