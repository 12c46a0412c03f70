// Texts of the window model (UTF-8) as Qt strings, and text laid out once to be drawn many times.
#pragma once

#include "forms/font.h"
#include "forms/number_glyphs.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace forms {

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// A text as QPainter::drawText(rectangle, flags, text) shows it, shaped and broken into lines
// once: drawing it again only draws its glyphs, at the same places and so in the same pixels.
// It understands the flags the windows use: the horizontal and vertical alignments,
// Qt::TextWordWrap, Qt::TextShowMnemonic and Qt::TextDontClip. A number on one line is placed
// from its font's number glyphs instead of being shaped.
class LaidOutText {
  public:
    LaidOutText(const QString& text, const QFont& font, QSizeF box, int flags);
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    // Draws the text in the box whose top left corner is given, with the painter's pen.
    void draw(QPainter& painter, QPointF topLeft) const;
    // The lines' box (their widest line by their height), relative to the box's top left: what
    // QPainter::drawText reports as the bounding rectangle.
    QRectF bounds() const;
    // The advance of the first line, blanks that close it included: for a text laid out on one
    // line, what QFontMetricsF::horizontalAdvance gives for it, without shaping it again.
    qreal firstLineAdvance() const;
    // Whether drawing it draws nothing: its text is empty.
    bool isEmpty() const { return empty_; }

  private:
    // Where lines of the given size stand in the box, as the alignment flags place them.
    QRectF placed(QSizeF lines) const;
    // Places the lines, of the given size, in the box, and tells whether they reach out of it.
    void placeLines(QSizeF lines);

    std::optional<QTextLayout> layout_; // the shaped text, unless it is a number placed
    std::optional<PlacedNumber> number_;
    QSizeF box_;
    int flags_;
    QRectF bounds_;
    std::vector<qreal> lineLefts_; // each line's offset from the box's left edge
    bool clips_ = false;
    bool empty_ = false;
};

// A control's caption laid out for painting: its pieces of text, each with the place of its box
// from the control's top left corner. A control keeps the ones made lately and makes one again
// only when what it is made from (the key) matches none of them.
struct CaptionLayout {
    // What the layout was made from: the caption, its font, the control's size and the settings
    // that place the text (kind, alignment, wrapping, border…), packed by the painter.
    struct Key {
        std::string caption;
        FontSpec font;
        QSize size;
        int settings = 0;
    };
    struct Piece {
        QPointF at;
        std::unique_ptr<LaidOutText> text;
    };

    Key key;
    QFont font;
    std::vector<Piece> pieces;
    // Whether the pieces are drawn clipped to the control.
    bool clipped = false;
    // A box around the text, from the control's top left (the focus mark of option buttons).
    QRect textBox;

    void add(QPointF at, const QString& text, QSizeF box, int flags);
    // Draws the pieces for a control whose top left corner lies at origin, with the painter's
    // pen. `area` is the part of the window being painted, to which the painter is clipped.
    void draw(QPainter& painter, QPoint origin, const QRect& area) const;
};

} // namespace forms
