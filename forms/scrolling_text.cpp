/*
 * Draws and scrolls a text box whose caption is wrapped into lines beside a vertical scroll bar,
 * with the control's firstLine field holding the top visible line. Painting, scrolling and the
 * mouse handlers each rebuild a ScrollingTextLayout from the control's bounds, font and caption,
 * then derive the arrows, track and thumb from it, so nothing is cached between calls. Every
 * change to firstLine goes through scrollTo, which clamps it to the layout's lastFirstLine. The
 * handlers that attachScrollBar installs share one heap integer, so a thumb drag carries across
 * move events until the left button is released.
 */
#include "forms/scrolling_text.h"

#include "forms/caption_wrap.h"
#include "forms/control.h"
#include "forms/units.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <memory>

namespace forms {

namespace {

// Least thumb height in pixels; a track shorter than this gets no thumb at all, and a longer one
// never gets a thumb smaller than this.
constexpr int smallestThumb = 8;

QRect boundsOf(const Control& box) {
    return QRect(pixelOf(box.left), pixelOf(box.top), pixelOf(box.width), pixelOf(box.height));
}

// The text's lines, wrapped by the rules labels wrap by, except that the blanks closing a line hang
// like the others; a text that ends with a line break has no further line after it.
std::vector<QString> wrap(const QString& text, const QFont& font, int width) {
    // A final empty line is dropped only when there is more than one line and the text itself ends
    // in CR or LF, so an empty caption still yields one line.
    QStringList lines = wrapCaption(text, QFontMetricsF(font), width, ClosingBlanks::Hang);
    if (lines.size() > 1 && lines.back().isEmpty() &&
        (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))))
        lines.removeLast();
    return {lines.begin(), lines.end()};
}

// A raised box of the classic look: light top and left, dark bottom and right.
void raised(QPainter& p, QRect r) {
    p.fillRect(r, toQColor(system_colour::buttonFace));
    p.setPen(toQColor(system_colour::buttonHighlight));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(toQColor(system_colour::buttonShadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The triangle is seven pixels wide and three high, with its base one pixel past the centre and
// its tip two pixels the other way; d flips it so up points up.
void arrow(QPainter& p, QRect r, bool up, bool enabled) {
    raised(p, r);
    const QPoint c = r.center();
    const int d = up ? -1 : 1;
    const QPolygon triangle{QPoint(c.x() - 3, c.y() - d), QPoint(c.x() + 3, c.y() - d),
                            QPoint(c.x(), c.y() + 2 * d)};
    const QColor colour = toQColor(enabled ? system_colour::buttonText : system_colour::grayText);
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(triangle);
    p.setBrush(Qt::NoBrush);
}

// Every scroll path ends here, so firstLine stays within 0 to lastFirstLine whatever step was
// asked.
void scrollTo(Control& box, int firstLine, const ScrollingTextLayout& layout) {
    box.firstLine = std::clamp(firstLine, 0, layout.lastFirstLine());
}

// The first line that puts the thumb's top at a pixel of the track.
int lineAtThumbTop(const ScrollingTextLayout& layout, const ScrollBarParts& parts, int thumbTop) {
    const int travel = parts.track.height() - parts.thumb.height();
    if (travel <= 0) return 0;
    const double share = static_cast<double>(thumbTop - parts.track.top()) / travel;
    return static_cast<int>(std::lround(share * layout.lastFirstLine()));
}

} // namespace

ScrollingTextLayout layoutScrollingText(const Control& box) {
    ScrollingTextLayout layout;
    const QRect bounds = boundsOf(box);
    // The border takes two pixels from each side. The text starts one pixel in and stops a pixel
    // short of the bar, which scrollingTextBoxWidth mirrors.
    const QRect inner = box.border ? bounds.adjusted(2, 2, -2, -2) : bounds;
    layout.bar =
        QRect(inner.right() - scrollBarWidth + 1, inner.top(), scrollBarWidth, inner.height());
    layout.text =
        QRect(inner.left() + 1, inner.top(), inner.width() - scrollBarWidth - 2, inner.height());
    const QString text = QString::fromStdString(box.caption);
    layout.font = toQFont(box.font, text);
    // Kept at least one pixel, so a line height of zero from the font can never occur.
    layout.lineHeight = std::max(1, QFontMetrics(layout.font).lineSpacing());
    layout.lines = wrap(text, layout.font, layout.text.width());
    return layout;
}

int scrollingTextBoxWidth(int textWidth, bool border) {
    return textWidth + 2 + scrollBarWidth + (border ? 4 : 0);
}

ScrollBarParts scrollBarParts(const ScrollingTextLayout& layout, int firstLine) {
    ScrollBarParts parts;
    const QRect& bar = layout.bar;
    // Arrows are square, but shrink to half the bar on a short bar so both still fit; the track
    // gets what lies between them, never a negative height.
    const int arrowHeight = std::min(scrollBarWidth, bar.height() / 2);
    parts.up = QRect(bar.left(), bar.top(), bar.width(), arrowHeight);
    parts.down = QRect(bar.left(), bar.bottom() - arrowHeight + 1, bar.width(), arrowHeight);
    parts.track = QRect(bar.left(), parts.up.bottom() + 1, bar.width(),
                        std::max(0, parts.down.top() - parts.up.bottom() - 1));
    const int count = static_cast<int>(layout.lines.size());
    const int last = layout.lastFirstLine();
    // The thumb stays an empty rectangle here, which the painter and mouse handlers read as
    // "nothing scrolls".
    if (last == 0 || parts.track.height() < smallestThumb) return parts;
    // Example: track 100, 10 visible of 50 lines gives height 20; firstLine 20 of last 40 puts its
    // top 40 pixels down the track.
    const int height =
        std::max(smallestThumb, parts.track.height() * layout.visibleLines() / count);
    const int top =
        parts.track.top() + (parts.track.height() - height) * std::clamp(firstLine, 0, last) / last;
    parts.thumb = QRect(bar.left(), top, bar.width(), height);
    return parts;
}

void paintScrollingText(QPainter& p, const Control& box) {
    const ScrollingTextLayout layout = layoutScrollingText(box);
    // firstLine may be stale after the caption or size changed, so painting clamps a copy and
    // leaves the field as it is.
    const int first = std::clamp(box.firstLine, 0, layout.lastFirstLine());
    p.save();
    // Clipping keeps a partly shown last line from spilling onto the bar; the loop stops once y
    // reaches the text's bottom.
    p.setClipRect(layout.text, Qt::IntersectClip);
    p.setFont(layout.font);
    p.setPen(toQColor(box.foreColour));
    const int ascent = QFontMetrics(p.font()).ascent();
    int y = layout.text.top();
    for (std::size_t i = static_cast<std::size_t>(first);
         i < layout.lines.size() && y < layout.text.bottom(); ++i, y += layout.lineHeight)
        p.drawText(layout.text.left(), y + ascent, layout.lines[i]);
    p.restore();

    const ScrollBarParts parts = scrollBarParts(layout, first);
    p.save();
    p.fillRect(parts.track, toQColor(system_colour::buttonFace));
    // The dense white pattern over button face gives the track its stippled look.
    p.fillRect(parts.track, QBrush(Qt::white, Qt::Dense4Pattern));
    const bool scrolls = !parts.thumb.isEmpty();
    // Each arrow looks enabled only when the text can move that way.
    arrow(p, parts.up, true, scrolls && first > 0);
    arrow(p, parts.down, false, scrolls && first < layout.lastFirstLine());
    if (scrolls) raised(p, parts.thumb);
    p.restore();
}

void scrollTextBy(Control& box, int lines) {
    const ScrollingTextLayout layout = layoutScrollingText(box);
    scrollTo(box, box.firstLine + lines, layout);
}

bool scrollTextByKey(Control& box, Key key) {
    const ScrollingTextLayout layout = layoutScrollingText(box);
    switch (key) {
    case Key::Up:
        scrollTo(box, box.firstLine - 1, layout);
        return true;
    case Key::Down:
        scrollTo(box, box.firstLine + 1, layout);
        return true;
    case Key::PageUp:
        scrollTo(box, box.firstLine - layout.visibleLines(), layout);
        return true;
    case Key::PageDown:
        scrollTo(box, box.firstLine + layout.visibleLines(), layout);
        return true;
    case Key::Home:
        scrollTo(box, 0, layout);
        return true;
    case Key::End:
        scrollTo(box, layout.lastFirstLine(), layout);
        return true;
    default:
        return false;
    }
}

void attachScrollBar(Control& box) {
    // Where the pointer held the thumb, in pixels below the thumb's top; negative when no thumb
    // is held.
    auto grab = std::make_shared<int>(-1);
    // Event positions are twips relative to the box; adding box.left and box.top gives the pixel
    // position in the same frame as the layout's rectangles.
    const auto at = [&box](const MouseEvent& e) {
        return QPoint(pixelOf(box.left + e.x / twipsPerPixel),
                      pixelOf(box.top + e.y / twipsPerPixel));
    };
    // The handlers hold box by reference, so they rely on box outliving them. A click checks the
    // arrows, then the thumb, where it starts a drag, then the track, where it pages toward the
    // click.
    box.onMouseDown = [&box, grab, at](const MouseEvent& e) {
        if (e.button != LeftButton) return;
        const QPoint point = at(e);
        const ScrollingTextLayout layout = layoutScrollingText(box);
        const ScrollBarParts parts = scrollBarParts(layout, box.firstLine);
        if (parts.up.contains(point))
            scrollTo(box, box.firstLine - 1, layout);
        else if (parts.down.contains(point))
            scrollTo(box, box.firstLine + 1, layout);
        else if (parts.thumb.contains(point))
            *grab = point.y() - parts.thumb.top();
        else if (parts.track.contains(point) && !parts.thumb.isEmpty())
            scrollTo(box,
                     box.firstLine +
                         (point.y() < parts.thumb.top() ? -1 : 1) * layout.visibleLines(),
                     layout);
    };
    box.onMouseMove = [&box, grab, at](const MouseEvent& e) {
        // Here button is tested as a mask of held buttons, so moves count only while the left
        // button is down and a thumb is held.
        if (*grab < 0 || !(e.button & LeftButton)) return;
        const ScrollingTextLayout layout = layoutScrollingText(box);
        const ScrollBarParts parts = scrollBarParts(layout, box.firstLine);
        // The grab offset keeps the same point of the thumb under the pointer as it is dragged.
        scrollTo(box, lineAtThumbTop(layout, parts, at(e).y() - *grab), layout);
    };
    box.onMouseUp = [grab](const MouseEvent& e) {
        // Releasing the left button ends any drag.
        if (e.button == LeftButton) *grab = -1;
    };
}

} // namespace forms
