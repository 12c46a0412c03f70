#include "forms/text.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <deque>

namespace forms {

namespace {

// The text as drawText lays it out: a carriage return is a blank, a line feed a line separator,
// a tab a blank; with mnemonics shown each single '&' goes and underlines the character after it
// ("&&" stands for '&').
QString laidOutCharacters(const QString& text, int flags,
                          QList<QTextLayout::FormatRange>& underlines) {
    QString result;
    result.reserve(text.size());
    const bool mnemonics = flags & Qt::TextShowMnemonic;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r' || c == u'\t' || (c == u'\n' && (flags & Qt::TextSingleLine)))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'&' && mnemonics) {
            if (++i == text.size()) break;
            c = text[i];
            if (c != u'&') {
                QTextLayout::FormatRange underline;
                underline.start = static_cast<int>(result.size());
                underline.length = 1;
                underline.format.setFontUnderline(true);
                underlines.append(underline);
            }
        }
        result += c;
    }
    return result;
}

// A font as a painter draws it, what it leaves unset taken from the application's font, with the
// number glyphs learned in it. Each is made once per thread (Qt keeps font engines per thread): a
// font resolved anew would look up its font engine again, for every text laid out.
struct PaintedFont {
    QFont font, application;
    NumberGlyphs numbers; // in the resolved font, which it holds
};
PaintedFont& paintedFont(const QFont& font) {
    thread_local std::deque<PaintedFont> made;
    const QFont application = QGuiApplication::font();
    for (PaintedFont& painted : made)
        if (painted.font == font && painted.font.resolveMask() == font.resolveMask() &&
            painted.application == application)
            return painted;
    return made.emplace_back(
        PaintedFont{font, application, NumberGlyphs(font.resolve(application))});
}

} // namespace

LaidOutText::LaidOutText(const QString& text, const QFont& font, QSizeF box, int flags)
    : box_(box), flags_(flags) {
    QList<QTextLayout::FormatRange> underlines;
    const QString characters = laidOutCharacters(text, flags, underlines);
    // A painter takes what a font leaves unset from its device's font, the application's.
    PaintedFont& painted = paintedFont(font);
    // A number on one line is placed from its font's pairs of number glyphs, where it can be.
    if (!(flags & Qt::TextWordWrap) && underlines.isEmpty()) {
        number_ = painted.numbers.place(characters);
        if (number_) {
            placeLines(QSizeF(number_->width, number_->height));
            lineLefts_.push_back(placed(QSizeF(number_->advance, 0)).left());
            return;
        }
    }

    QTextLayout& layout = layout_.emplace();
    layout.setText(characters);
    layout.setFont(painted.numbers.font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft); // each line is aligned below, as drawText does
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // keeps the shaped glyphs for every later draw
    layout.setFormats(underlines);

    if (characters.isEmpty()) {
        // An empty text draws nothing; its height is asked only if its bounds are (below).
        empty_ = true;
        return;
    }
    qreal width = 0;
    qreal height = 0;
    const bool wrap = flags & Qt::TextWordWrap;
    const qreal lineWidth = wrap ? std::max<qreal>(0, box.width()) : 0x01000000;
    // The font's leading, as its first line reports it. Asking the font's metrics instead
    // would load its engine for the common script too, with its own list of fallback faces,
    // where a Chinese text needs only the engine for Han.
    qreal leading = 0;
    layout.beginLayout();
    for (bool first = true;; first = false) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        if (first)
            leading = line.leading();
        else
            height = qCeil(height + leading); // lines stand on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Lines below the box are not laid out, unless the text may spill out of it.
        if (!(flags & Qt::TextDontClip) && height >= box.height()) break;
    }
    layout.endLayout();

    placeLines(QSizeF(width, height));
    for (int i = 0; i < layout.lineCount(); ++i)
        lineLefts_.push_back(placed(QSizeF(layout.lineAt(i).horizontalAdvance(), 0)).left());
}

QRectF LaidOutText::placed(QSizeF lines) const {
    qreal top = 0;
    if (flags_ & Qt::AlignBottom)
        top = box_.height() - lines.height();
    else if (flags_ & Qt::AlignVCenter)
        top = (box_.height() - lines.height()) / 2;
    qreal left = 0;
    if (flags_ & Qt::AlignRight)
        left = box_.width() - lines.width();
    else if (flags_ & Qt::AlignHCenter)
        left = (box_.width() - lines.width()) / 2;
    return QRectF(QPointF(left, top), lines);
}

void LaidOutText::placeLines(QSizeF lines) {
    bounds_ = placed(lines);
    clips_ = !(flags_ & Qt::TextDontClip) && !QRectF(QPointF(), box_).contains(bounds_);
}

QRectF LaidOutText::bounds() const {
    return empty_ ? placed(QSizeF(0, QFontMetricsF(layout_->font()).height())) : bounds_;
}

qreal LaidOutText::firstLineAdvance() const {
    if (number_) return number_->advance;
    return empty_ ? 0 : layout_->lineAt(0).horizontalAdvance();
}

void LaidOutText::draw(QPainter& painter, QPointF topLeft) const {
    if (empty_) return;
    if (clips_) {
        painter.save();
        painter.setClipRect(QRectF(topLeft, box_), Qt::IntersectClip);
    }
    if (number_)
        painter.drawGlyphRun(QPointF(topLeft.x() + lineLefts_[0], topLeft.y() + bounds_.top()),
                             number_->glyphs);
    for (int i = 0; layout_ && i < layout_->lineCount(); ++i)
        layout_->lineAt(i).draw(&painter,
                                QPointF(topLeft.x() + lineLefts_[static_cast<std::size_t>(i)],
                                        topLeft.y() + bounds_.top()));
    if (clips_) painter.restore();
}

void CaptionLayout::add(QPointF at, const QString& text, QSizeF box, int flags) {
    pieces.push_back({at, std::make_unique<LaidOutText>(text, font, box, flags)});
}

void CaptionLayout::draw(QPainter& painter, QPoint origin, const QRect& area) const {
    // Clipping to a control that holds all of the painted area changes no pixel, and a readout
    // repainted alone is such a control.
    const QRect bounds(origin, key.size);
    const bool clip = clipped && !bounds.contains(area);
    if (clip) {
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
    }
    for (const Piece& piece : pieces)
        piece.text->draw(painter, piece.at + origin);
    if (clip) painter.restore();
}

} // namespace forms
