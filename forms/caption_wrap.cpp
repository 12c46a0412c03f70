#include "forms/caption_wrap.h"

#include <vector>

namespace forms {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Chinese characters and full-width signs may start or end a line anywhere.
bool isWide(QChar c) {
    return c.unicode() >= 0x2E80;
}

// Closing punctuation never starts a line: it stays with the character before it.
bool closesPhrase(QChar c) {
    static const QString signs = QStringLiteral("。，、；：？！）」』”’》");
    return signs.contains(c);
}

// A piece of a paragraph that stays on one line: a word, or a Chinese character, with the blanks
// typed after it.
struct Piece {
    QString word;
    QString blanks;
};

std::vector<Piece> piecesOf(const QString& paragraph, QString& leadingBlanks) {
    std::vector<Piece> pieces;
    qsizetype i = 0;
    while (i < paragraph.size() && isBlank(paragraph[i]))
        leadingBlanks += paragraph[i++];
    while (i < paragraph.size()) {
        if (closesPhrase(paragraph[i]) && !pieces.empty() && pieces.back().blanks.isEmpty()) {
            pieces.back().word += paragraph[i++];
            while (i < paragraph.size() && isBlank(paragraph[i]))
                pieces.back().blanks += paragraph[i++];
            continue;
        }
        Piece piece;
        do {
            piece.word += paragraph[i++];
        } while (i < paragraph.size() && !isBlank(paragraph[i]) && !isWide(paragraph[i]) &&
                 !isWide(piece.word.back()));
        while (i < paragraph.size() && isBlank(paragraph[i]))
            piece.blanks += paragraph[i++];
        pieces.push_back(piece);
    }
    return pieces;
}

// Splits a word wider than a line into pieces of single characters.
void breakLongWords(std::vector<Piece>& pieces, const QFontMetricsF& metrics, qreal width) {
    std::vector<Piece> result;
    for (const Piece& piece : pieces) {
        if (piece.word.size() < 2 || metrics.horizontalAdvance(piece.word) <= width) {
            result.push_back(piece);
            continue;
        }
        for (qsizetype i = 0; i < piece.word.size(); ++i)
            result.push_back(
                {QString(piece.word[i]), i + 1 == piece.word.size() ? piece.blanks : QString()});
    }
    pieces = std::move(result);
}

void wrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width,
                   TrailingBlanks trailingBlanks, QStringList& lines) {
    QString line;
    std::vector<Piece> pieces = piecesOf(paragraph, line);
    breakLongWords(pieces, metrics, width);
    bool lineHasWord = false;
    bool wrapped = false;
    QString pendingBlanks;
    for (const Piece& piece : pieces) {
        const QString candidate = line + pendingBlanks + piece.word;
        const QString needed =
            trailingBlanks == TrailingBlanks::MustFit ? candidate + piece.blanks : candidate;
        if (metrics.horizontalAdvance(needed) <= width || (line.isEmpty() && !lineHasWord)) {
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

} // namespace

QStringList wrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width,
                        TrailingBlanks trailingBlanks) {
    // A line break is CR LF, LF or CR.
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        wrapParagraph(paragraph, metrics, width, trailingBlanks, lines);
    return lines;
}

} // namespace forms
