// Breaking a label's caption into lines that fit its width.
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace forms {

// Whether the blanks typed after a word must fit on its line (labels), or may hang past the
// right edge, as in a text box, where they show as nothing.
enum class TrailingBlanks { MustFit, Hang };

// The lines of a caption wrapped to a width in pixels. Lines break at blanks and between Chinese
// characters; a word keeps the blanks typed after it and, unless they may hang, moves to the next
// line when it does not fit with them. Blanks at a break, and at the end of a wrapped caption, are
// dropped, so a wrapped line starts with its first word; blanks that open the caption stay, and
// when the first word does not fit after them they fill the first line on their own. A word wider
// than a whole line is broken between characters. Closing punctuation stays with the character
// before it. Line breaks in the caption start new lines.
QStringList wrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width,
                        TrailingBlanks trailingBlanks = TrailingBlanks::MustFit);

} // namespace forms
