// Breaking a caption into lines that fit its width.
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace forms {

// The lines of a caption wrapped to a width in pixels, as the window system wraps a label's
// caption or a multi-line text box's text.
//
// Lines break at blanks. A word (the characters between blanks, Chinese ones included) that fits
// on a line is never broken: when it does not fit after what its line already holds, it starts
// the next line whole. A word wider than a whole line is broken between its Chinese characters
// and, where that is not enough, between any characters; closing punctuation stays with the
// character before it.
//
// The blanks typed between words may hang past the right edge, where they show as nothing;
// blanks at a break are dropped, so a wrapped line starts with its first word, and so are the
// blanks that close a wrapped caption. Blanks that open the caption stay: when the first word
// does not fit after them, they fill the first line on their own. Line breaks in the caption
// start new lines.
//
// The blanks that close a label's caption are typed to push its last word down, as a line break
// would: they must fit on its line. In a text box they hang like the others.
enum class ClosingBlanks { MustFit, Hang };
QStringList wrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width,
                        ClosingBlanks closingBlanks = ClosingBlanks::MustFit);

// The same for one paragraph (no line breaks) already measured wider than the width, which is
// not measured whole again.
QStringList wrapWideParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width,
                              ClosingBlanks closingBlanks = ClosingBlanks::MustFit);

} // namespace forms
