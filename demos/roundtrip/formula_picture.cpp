#include "demos/roundtrip/formula_picture.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace roundtrip {

namespace {

// Sets (or, without a painter, measures) markup from pos up to the end or a closing brace, at
// a nesting level: 0 for the main text, 1 and more for indices.
class Typesetter {
  public:
    Typesetter(const FormulaStyle& style, QPainter* painter) : style_(style), painter_(painter) {}

    qreal run(const QString& m, qsizetype& pos, QPointF origin, int level) {
        qreal x = 0;
        while (pos < m.size() && m[pos] != u'}') {
            const QChar c = m[pos];
            if ((c == u'_' || c == u'^') && pos + 1 < m.size() && m[pos + 1] == u'{') {
                pos += 2;
                const qreal shift = c == u'_' ? 0.3 * pixels(level) : -0.45 * pixels(level);
                x += group(m, pos, origin + QPointF(x, shift), level + 1);
            } else if (m.mid(pos, 4) == u"\\int") {
                pos += 4;
                x += integral(m, pos, origin + QPointF(x, 0), level);
            } else if (m.mid(pos, 5) == u"\\frac") {
                pos += 5;
                x += fraction(m, pos, origin + QPointF(x, 0), level);
            } else {
                x += glyph(c, origin + QPointF(x, 0), level);
                ++pos;
            }
        }
        return x;
    }

  private:
    qreal pixels(int level) const { return font(level, false).pixelSize(); }

    // The font of the level, for the given text.
    QFont font(int level, bool italic, QStringView text = {}) const {
        forms::FontSpec spec = level == 0 ? style_.text : style_.index;
        spec.italic = italic;
        return forms::toQFont(spec, text);
    }

    qreal glyph(QChar c, QPointF at, int level) {
        const bool italic = c.isLetter() && c.unicode() < 0x80;
        const QString s(c);
        QFont f = font(level, italic, s);
        // A Chinese index at the index size loses its strokes; set it larger and bold.
        if (level > 0 && c.unicode() >= 0x2E80) {
            f.setPixelSize(f.pixelSize() + 2);
            f.setBold(true);
        }
        if (painter_) {
            painter_->setFont(f);
            painter_->drawText(at, s);
        }
        deepest_ = std::max(deepest_, at.y() + QFontMetricsF(f).tightBoundingRect(s).bottom());
        // An italic letter leans into whatever follows; give it room.
        return QFontMetricsF(f).horizontalAdvance(s) + (italic ? 0.08 * f.pixelSize() : 0);
    }

    // A braced group at pos (just after its opening brace), consuming the closing brace.
    qreal group(const QString& m, qsizetype& pos, QPointF at, int level) {
        const qreal width = run(m, pos, at, level);
        if (pos < m.size()) ++pos;
        return width;
    }

    // Measures a braced group at pos (at its opening brace) without drawing it: its width, and
    // how far its ink reaches below its baseline (descenders, subscripts).
    struct Extent {
        qreal width;
        qreal depth;
    };
    Extent measureGroup(const QString& m, qsizetype& pos, int level) {
        QPainter* savedPainter = painter_;
        const qreal savedDeepest = deepest_;
        painter_ = nullptr;
        deepest_ = 0;
        ++pos;
        const qreal width = group(m, pos, {}, level);
        const Extent extent{width, deepest_};
        painter_ = savedPainter;
        deepest_ = savedDeepest;
        return extent;
    }

    qreal integral(const QString& m, qsizetype& pos, QPointF at, int level) {
        const QString s(QChar(0x222B));
        QFont sign = font(level, false, s);
        sign.setPixelSize(static_cast<int>(pixels(level) * 2.0));
        const QFontMetricsF metrics(sign);
        const QRectF box = metrics.boundingRect(s);
        // The sign stands centred on the math axis, a third of the text height above the base.
        const qreal axis = at.y() - 0.3 * pixels(level);
        const QPointF signAt(at.x() - box.left(), axis - box.center().y());
        if (painter_) {
            painter_->setFont(sign);
            painter_->drawText(signAt, s);
        }
        const qreal limitsX = at.x() + box.width() + 1;
        qreal limits = 0;
        for (QChar kind : {QChar(u'_'), QChar(u'^')}) {
            if (pos + 1 >= m.size() || m[pos] != kind || m[pos + 1] != u'{') continue;
            pos += 2;
            const qreal y =
                kind == u'_' ? signAt.y() + box.bottom() : signAt.y() + box.top() + 0.7 * pixels(1);
            limits = std::max(limits, group(m, pos, QPointF(limitsX, y), 1));
        }
        return box.width() + 1 + limits + 2;
    }

    qreal fraction(const QString& m, qsizetype& pos, QPointF at, int level) {
        const int inner = level + 1;
        qsizetype probe = pos;
        const Extent numerator = measureGroup(m, probe, inner);
        const qreal top = numerator.width;
        const qreal bottom = measureGroup(m, probe, inner).width;
        const qreal width = std::max(top, bottom) + 2;
        const qreal axis = at.y() - 0.3 * pixels(level);
        ++pos;
        // The numerator's descenders stay clear of the bar by a blank row.
        const qreal numeratorBase = axis - 2 - std::max<qreal>(0, std::ceil(numerator.depth));
        group(m, pos, QPointF(at.x() + 1 + (width - top) / 2, numeratorBase), inner);
        ++pos;
        group(m, pos, QPointF(at.x() + 1 + (width - bottom) / 2, axis + 2 + 0.7 * pixels(inner)),
              inner);
        if (painter_) {
            painter_->save();
            painter_->setPen(QPen(style_.colour, 1));
            painter_->drawLine(QPointF(at.x() + 1, axis), QPointF(at.x() + 1 + width, axis));
            painter_->restore();
        }
        return width + 2;
    }

    const FormulaStyle& style_;
    QPainter* painter_;
    qreal deepest_ = 0; // lowest ink below the measured group's baseline so far
};

} // namespace

qreal formulaWidth(const QString& markup, const FormulaStyle& style) {
    qsizetype pos = 0;
    return Typesetter(style, nullptr).run(markup, pos, {}, 0);
}

void drawFormula(QPainter& painter, QPointF origin, const QString& markup,
                 const FormulaStyle& style) {
    painter.save();
    painter.setPen(style.colour);
    qsizetype pos = 0;
    Typesetter(style, &painter).run(markup, pos, origin, 0);
    painter.restore();
}

QImage formulaPicture(QSize size, const std::vector<std::vector<QString>>& rows,
                      const FormulaStyle& style, QColor background) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal gap = forms::toQFont(style.text).pixelSize() * 1.5;
    // The formulas stand in columns as wide as their widest member.
    std::vector<qreal> columns;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (columns.size() <= c) columns.push_back(0);
            columns[c] = std::max(columns[c], formulaWidth(row[c], style));
        }
    qreal total = 0;
    for (qreal width : columns)
        total += width;
    total += gap * static_cast<qreal>(columns.size() - 1);
    const qreal left = std::max<qreal>(2, (size.width() - total) / 2);
    const qreal rowHeight = static_cast<qreal>(size.height()) / static_cast<qreal>(rows.size());
    const qreal textHeight = forms::toQFont(style.text).pixelSize();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const qreal baseline = rowHeight * static_cast<qreal>(r) + (rowHeight + textHeight) / 2 - 2;
        qreal x = left;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            drawFormula(painter, QPointF(x, baseline), rows[r][c], style);
            x += columns[c] + gap;
        }
    }
    return image;
}

} // namespace roundtrip
