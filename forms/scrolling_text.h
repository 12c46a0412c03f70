// A multi-line text box with a vertical scroll bar: its text wrapped into lines, the parts of the
// bar, and scrolling by the bar's arrows, track and thumb.
#pragma once

#include "forms/keyboard.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <algorithm>
#include <vector>

class QPainter;

namespace forms {

class Control;

inline constexpr int scrollBarWidth = 16;

struct ScrollingTextLayout {
    QRect text; // where the lines show
    QRect bar;  // the scroll bar at the right edge
    QFont font; // the font the lines were measured with, to draw them with
    int lineHeight = 1;
    std::vector<QString> lines; // the wrapped lines, each a piece of one line of the text

    int visibleLines() const { return std::max(1, text.height() / lineHeight); }
    int lastFirstLine() const {
        return std::max(0, static_cast<int>(lines.size()) - visibleLines());
    }
};

// The box's text wrapped at blanks (or between any characters where a word is too long) to the
// width left of the scroll bar; places are window pixels.
ScrollingTextLayout layoutScrollingText(const Control& box);

// The width of a box whose lines may be as wide as textWidth, its scroll bar and border included.
int scrollingTextBoxWidth(int textWidth, bool border);

struct ScrollBarParts {
    QRect up, down, track;
    QRect thumb; // empty when every line fits
};
ScrollBarParts scrollBarParts(const ScrollingTextLayout& layout, int firstLine);

// Paints the box's text from its first shown line, and its scroll bar.
void paintScrollingText(QPainter& painter, const Control& box);

// Scrolls the box by a number of lines (negative towards the top), staying within its text.
void scrollTextBy(Control& box, int lines);

// Scrolls the box as a key asks: Up and Down by a line, PageUp and PageDown by a page, Home and
// End to either end. False for keys that do not scroll.
bool scrollTextByKey(Control& box, Key key);

// Makes the bar answer the mouse through the box's own mouse handlers: a left press on an arrow
// scrolls by a line, on the track by a page, and on the thumb starts dragging it until the release.
void attachScrollBar(Control& box);

} // namespace forms
