// Painting the window: the drawing layers and each kind of control.
#include "forms/animated_picture.h"
#include "forms/caption_wrap.h"
#include "forms/covered_pixels.h"
#include "forms/damage.h"
#include "forms/form.h"
#include "forms/scrolling_text.h"
#include "forms/surface.h"
#include "forms/text.h"
#include "forms/units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace forms {

namespace {

QRect boundsOf(const Control& c) {
    return QRect(pixelOf(c.left), pixelOf(c.top), pixelOf(c.width), pixelOf(c.height));
}

int alignmentFlag(Alignment alignment) {
    return alignment == Alignment::Centre  ? Qt::AlignHCenter
           : alignment == Alignment::Right ? Qt::AlignRight
                                           : Qt::AlignLeft;
}

// Puts back the painter's pen, brush, brush origin and background mode, the state a shape, a
// line or a focus mark changes: cheaper than saving and restoring the painter's whole state at
// every control a frame repaints.
class PenAndBrushKept {
  public:
    explicit PenAndBrushKept(QPainter& p)
        : p_(p), pen_(p.pen()), brush_(p.brush()), origin_(p.brushOrigin()),
          mode_(p.backgroundMode()) {}
    ~PenAndBrushKept() {
        p_.setPen(pen_);
        p_.setBrush(brush_);
        if (p_.brushOrigin() != origin_) p_.setBrushOrigin(origin_);
        if (p_.backgroundMode() != mode_) p_.setBackgroundMode(mode_);
    }
    PenAndBrushKept(const PenAndBrushKept&) = delete;
    PenAndBrushKept& operator=(const PenAndBrushKept&) = delete;

  private:
    QPainter& p_;
    QPen pen_;
    QBrush brush_;
    QPointF origin_;
    Qt::BGMode mode_;
};

// Fills the pixels of `outer` outside `hole`, which lies within it, as at most four rectangles.
void fillRing(QPainter& p, const QRect& outer, const QRect& hole, const QColor& colour) {
    if (hole.isEmpty()) {
        p.fillRect(outer, colour);
        return;
    }
    p.fillRect(QRect(outer.topLeft(), QPoint(outer.right(), hole.top() - 1)), colour);
    p.fillRect(QRect(QPoint(outer.left(), hole.bottom() + 1), outer.bottomRight()), colour);
    p.fillRect(QRect(QPoint(outer.left(), hole.top()), QPoint(hole.left() - 1, hole.bottom())),
               colour);
    p.fillRect(QRect(QPoint(hole.right() + 1, hole.top()), QPoint(outer.right(), hole.bottom())),
               colour);
}

// A sunken or raised 3D edge of the classic look.
void edge(QPainter& p, QRect r, bool sunken) {
    const QColor light = toQColor(system_colour::buttonHighlight);
    const QColor dark = toQColor(system_colour::buttonShadow);
    const QColor darkest = toQColor(0x80000015);
    p.setPen(sunken ? dark : light);
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(sunken ? light : darkest);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!sunken) {
        p.setPen(dark);
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
    }
}

// --- Captions -------------------------------------------------------------------------------
// A caption is laid out (wrapped, shaped) when a control is first painted, and again only once its
// caption, font, size or a setting that places it changed: painting it again only draws glyphs.

// The space a command button's caption may fill: inside its raised edge and the focus mark.
constexpr int buttonTextMargin = 4;

// The settings of a control that place its caption's text, packed for a layout's key.
int captionSettings(const Control& c) {
    return static_cast<int>(c.kind) | static_cast<int>(c.alignment) << 4 | c.wordWrap << 6 |
           c.multiLine << 7 | c.border << 8;
}

// Whether a layout was made from what the control holds now, compared where it stands.
bool madeFrom(const CaptionLayout::Key& key, const Control& c, QSize size, int settings) {
    return key.settings == settings && key.size == size && key.caption == c.caption &&
           key.font == c.font;
}

// A hash of most of a layout's key, kept beside the layout: looking for a caption shown before
// compares these, side by side in memory, before reading any layout.
std::size_t captionHash(const Control& c, QSize size, int settings) {
    const std::size_t text = std::hash<std::string_view>{}(c.caption);
    return text ^
           (static_cast<std::size_t>(size.width()) << 40 ^
            static_cast<std::size_t>(size.height()) << 20 ^ static_cast<std::size_t>(settings));
}

// A label's caption: on one line, or wrapped to its width, each line one em (or the face's line
// spacing) below the last; lines that do not fit show cut off at the label's bottom edge.
void layOutLabel(CaptionLayout& layout, const Control& c) {
    const QSize size = layout.key.size;
    const QString caption = toQString(c.caption);
    const int flags = alignmentFlag(c.alignment) | Qt::AlignTop;
    if (!c.wordWrap) {
        layout.add(QPointF(), caption, QSizeF(size), flags);
        return;
    }
    layout.clipped = true;
    const double pitch = linePitch(c.font);
    if (size.height() <= 0) return;
    QStringList lines;
    // A caption of one paragraph is laid out whole first and measured by its own layout: one
    // that fits its width is its one line, so a caption that changes often (a readout) is
    // shaped once. A tab is measured as a tab when wrapping but drawn as a blank, so a caption
    // with one takes the general path.
    if (!caption.contains(u'\n') && !caption.contains(u'\r') && !caption.contains(u'\t')) {
        auto whole =
            std::make_unique<LaidOutText>(caption, layout.font, QSizeF(size.width(), pitch), flags);
        if (whole->firstLineAdvance() <= size.width()) {
            layout.pieces.push_back({QPointF(), std::move(whole)});
            return;
        }
        lines = wrapWideParagraph(caption, QFontMetricsF(layout.font), size.width());
    } else {
        lines = wrapCaption(caption, QFontMetricsF(layout.font), size.width());
    }
    double top = 0;
    for (const QString& line : lines) {
        if (top >= size.height()) break;
        layout.add(QPointF(0, top), line, QSizeF(size.width(), pitch), flags);
        top += pitch;
    }
}

// A text box's text, inside its border. A single-line box shows its text on one line, line breaks
// left out; where the text is wider than the box it shows from its start, cut off at the right.
// A multi-line box wraps its text to its width.
void layOutTextBox(CaptionLayout& layout, const Control& c) {
    const QSize size = layout.key.size;
    const QRect inner = c.border ? QRect(QPoint(3, 2), size).adjusted(0, 0, -6, -4)
                                 : QRect(QPoint(1, 0), size).adjusted(0, 0, -2, 0);
    QString text = toQString(c.caption);
    int flags = alignmentFlag(c.alignment) | Qt::AlignTop;
    if (c.multiLine) {
        flags |= Qt::TextWordWrap;
    } else {
        text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (QFontMetricsF(layout.font).horizontalAdvance(text) > inner.width())
            flags = Qt::AlignLeft | Qt::AlignTop;
    }
    layout.add(inner.topLeft(), text, QSizeF(inner.size()), flags);
}

// A caption as it shows: each '&' that marks an access key left out ("&&" shows one '&'). For
// each character shown, where its source begins and ends in the caption (a marked character's
// source begins with its '&').
struct ShownCaption {
    QString text;
    std::vector<qsizetype> sourceStart, sourceEnd;
};
ShownCaption shownCaption(const QString& caption) {
    ShownCaption shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const qsizetype start = i;
        if (caption[i] == u'&' && ++i == caption.size()) break;
        shown.text += caption[i];
        shown.sourceStart.push_back(start);
        shown.sourceEnd.push_back(i + 1);
    }
    return shown;
}

// The lines a caption's shown text wrapped into, as the caption's own text with its access-key
// marks, one line after the other.
QString markedLines(const QString& caption, const ShownCaption& shown, const QStringList& lines) {
    QStringList marked;
    qsizetype from = 0;
    for (const QString& line : lines) {
        const qsizetype at = shown.text.indexOf(line, from);
        if (line.isEmpty() || at < 0) {
            marked << line;
            continue;
        }
        const qsizetype last = at + line.size() - 1;
        marked << caption.mid(shown.sourceStart[static_cast<std::size_t>(at)],
                              shown.sourceEnd[static_cast<std::size_t>(last)] -
                                  shown.sourceStart[static_cast<std::size_t>(at)]);
        from = last + 1;
    }
    return marked.join(QLatin1Char('\n'));
}

// The caption of a command button, its access key underlined, centred in the space inside the
// button's edge and focus mark, and wrapped to that space's width as labels wrap.
void layOutCommandButton(CaptionLayout& layout, const Control& c) {
    const QSize size = layout.key.size;
    const QRect textArea =
        QRect(QPoint(), size).adjusted(buttonTextMargin, 0, -buttonTextMargin, 0);
    const QString caption = toQString(c.caption);
    const ShownCaption shown = shownCaption(caption);
    const QStringList lines = wrapCaption(shown.text, QFontMetricsF(layout.font), textArea.width());
    layout.add(textArea.topLeft(), markedLines(caption, shown, lines), QSizeF(textArea.size()),
               Qt::AlignCenter | Qt::TextShowMnemonic);
}

// The caption of an option button, left of its dot; its focus mark goes round it.
constexpr int optionDot = 12;
void layOutOptionButton(CaptionLayout& layout, const Control& c) {
    const QRect textArea = QRect(QPoint(), layout.key.size).adjusted(optionDot + 5, 0, 0, 0);
    layout.add(textArea.topLeft(), toQString(c.caption), QSizeF(textArea.size()),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic);
    layout.textBox =
        layout.pieces.back().text->bounds().translated(textArea.topLeft()).toAlignedRect();
}

// Lays out a control's caption from what the key holds of it.
std::unique_ptr<const CaptionLayout> makeCaptionLayout(const Control& c, CaptionLayout::Key key) {
    auto layout = std::make_unique<CaptionLayout>();
    layout->key = std::move(key);
    layout->font = toQFont(c.font, toQString(c.caption));
    switch (c.kind) {
    case ControlKind::Label:
        layOutLabel(*layout, c);
        break;
    case ControlKind::TextBox:
        layOutTextBox(*layout, c);
        break;
    case ControlKind::CommandButton:
        layOutCommandButton(*layout, c);
        break;
    case ControlKind::OptionButton:
        layOutOptionButton(*layout, c);
        break;
    default:
        break;
    }
    // A caption that draws no text needs no clip.
    layout->clipped = layout->clipped && std::ranges::any_of(layout->pieces, [](const auto& piece) {
                          return !piece.text->isEmpty();
                      });
    return layout;
}

// How many layouts a control keeps: enough for the values a readout shows while its slider is
// dragged back a good way, few enough that a caption changing for ever costs little memory.
constexpr std::size_t keptCaptionLayouts = 64;

// The control's caption laid out: the newest layout while nothing it is made from changed, a
// kept one when the caption shows again, else a new one.
const CaptionLayout& captionLayoutOf(const Control& c) {
    auto& kept = c.captionLayouts;
    const QSize size = boundsOf(c).size();
    const int settings = captionSettings(c);
    if (!kept.empty() && madeFrom(kept.back().layout->key, c, size, settings))
        return *kept.back().layout;
    const std::size_t hash = captionHash(c, size, settings);
    const auto found = std::ranges::find_if(kept, [&](const KeptCaptionLayout& k) {
        return k.hash == hash && madeFrom(k.layout->key, c, size, settings);
    });
    if (found != kept.end()) {
        std::rotate(found, found + 1, kept.end());
        return *kept.back().layout;
    }
    if (kept.size() == keptCaptionLayouts) kept.erase(kept.begin());
    kept.push_back({hash, makeCaptionLayout(c, {c.caption, c.font, size, settings})});
    return *kept.back().layout;
}

void paintLabel(QPainter& p, const Control& c, const QRect& area) {
    const QRect r = boundsOf(c);
    // The border is the label's outermost pixels, as the painter outlines them; filled, they
    // cost a small part of a stroke. A label of one pixel is outlined by the painter. Under an
    // opaque back, the border is the black the back leaves around it: two fills, not five.
    const bool filledBorder = c.border && r.width() * r.height() > 1;
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (!c.transparent) {
        p.fillRect(r, filledBorder ? QColor(Qt::black) : toQColor(c.backColour));
        if (filledBorder && !inside.isEmpty()) p.fillRect(inside, toQColor(c.backColour));
    } else if (filledBorder) {
        fillRing(p, r, inside, Qt::black);
    }
    if (c.border && !filledBorder) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setPen(toQColor(c.enabled ? c.foreColour : system_colour::grayText));
    captionLayoutOf(c).draw(p, r.topLeft(), area);
}

void paintTextBox(QPainter& p, const Control& c, const QRect& area) {
    const QRect r = boundsOf(c);
    p.fillRect(r, toQColor(c.backColour));
    if (c.border) edge(p, r, true);
    if (c.verticalScrollBar) {
        paintScrollingText(p, c);
        return;
    }
    p.setPen(toQColor(c.foreColour)); // a disabled text box keeps its text colour
    captionLayoutOf(c).draw(p, r.topLeft(), area);
}

void paintPictureBox(QPainter& p, const Control& c) {
    const QRect r = boundsOf(c);
    p.fillRect(r, toQColor(c.backColour));
    if (!c.picture.isNull()) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.drawImage(r.topLeft() + (c.border ? QPoint(2, 2) : QPoint()), c.picture);
        p.restore();
    }
    if (c.border) edge(p, r, true);
}

// The dotted rectangle that marks the control with the keyboard focus.
void focusMark(QPainter& p, QRect around) {
    const PenAndBrushKept kept(p);
    p.setPen(QPen(toQColor(system_colour::windowText), 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(around.adjusted(0, 0, -1, -1));
}

void paintCommandButton(QPainter& p, const Control& c, bool focused, const QRect& area) {
    const QRect r = boundsOf(c);
    p.fillRect(r, toQColor(c.graphical ? c.backColour : system_colour::buttonFace));
    edge(p, r, false);
    p.setPen(toQColor(c.enabled ? system_colour::buttonText : system_colour::grayText));
    captionLayoutOf(c).draw(p, r.topLeft(), area);
    if (focused) focusMark(p, r.adjusted(3, 3, -3, -3));
}

void paintOptionButton(QPainter& p, const Control& c, bool focused, const QRect& area) {
    const QRect r = boundsOf(c);
    if (!c.transparent) p.fillRect(r, toQColor(c.backColour));
    const QRect dot(r.left() + 1, r.top() + (r.height() - optionDot) / 2, optionDot, optionDot);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(toQColor(system_colour::buttonShadow));
    p.setBrush(Qt::white);
    p.drawEllipse(dot);
    if (c.value) {
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(c.enabled ? system_colour::buttonText : system_colour::grayText));
        p.drawEllipse(dot.adjusted(4, 4, -4, -4));
    }
    p.restore();
    p.setPen(toQColor(c.enabled ? c.foreColour : system_colour::grayText));
    const CaptionLayout& caption = captionLayoutOf(c);
    caption.draw(p, r.topLeft(), area);
    // The mark goes round the caption's line box with a pixel to spare on every side, so it never
    // touches the glyphs, which may fill the box from top to bottom.
    if (focused)
        focusMark(p, caption.textBox.translated(r.topLeft()).adjusted(-2, -2, 2, 2).intersected(r));
}

QPen borderPen(const Control& c) {
    if (c.borderStyle == 0) return Qt::NoPen;
    static constexpr Qt::PenStyle styles[] = {Qt::NoPen,    Qt::SolidLine,   Qt::DashLine,
                                              Qt::DotLine,  Qt::DashDotLine, Qt::DashDotDotLine,
                                              Qt::SolidLine};
    const int w = std::max(c.borderWidth, 1);
    return QPen(toQColor(c.borderColour), w == 1 ? 0 : w,
                w == 1 ? styles[std::min(c.borderStyle, 6)] : Qt::SolidLine, Qt::SquareCap,
                Qt::MiterJoin);
}

// The whole pixels a rectangle's fill covers: those whose centres lie inside it, a centre on the
// left or top edge counting out and one on the right or bottom edge in, as the painter counts
// them for a shape inside the window. The painter counts a centre on the edge otherwise where a
// shape reaches past the window's edge and the repaint is not clipped, so a fill given in whole
// pixels looks the same however much of the window is repainted.
QRect pixelsInside(const QRectF& r) {
    const auto first = [](double edge) { return static_cast<int>(std::floor(edge - 0.5)) + 1; };
    const auto last = [](double edge) { return static_cast<int>(std::floor(edge - 0.5)); };
    return QRect(QPoint(first(r.left()), first(r.top())),
                 QPoint(last(r.right()), last(r.bottom())));
}

// A wide solid border of a shape no wider or higher than the pen, whose outline's mitred corners
// reach out: filled from the pixels its stroke covers.
void strokeNarrowRectangle(QPainter& p, const QRectF& edge, const QPen& pen) {
    if (pen.widthF() <= 1)
        p.drawRect(edge);
    else
        fillCoveredPixels(p, CoveredShape::Rectangle, edge, pen, pen.color());
}

// An ellipse: filled from the pixels it covers where its brush is solid or its outline's pen is
// solid, as a shape repainted at every frame is; drawn otherwise. A fill without a brush draws
// nothing.
void paintEllipse(QPainter& p, const QRectF& ellipse, bool outline) {
    if (outline && p.pen().style() == Qt::SolidLine) {
        fillCoveredPixels(p, CoveredShape::Ellipse, ellipse, p.pen(), p.pen().color());
    } else if (!outline && p.pen().style() == Qt::NoPen && p.brush().style() == Qt::SolidPattern) {
        fillCoveredPixels(p, CoveredShape::Ellipse, ellipse, Qt::NoPen, p.brush().color());
    } else if (outline || p.brush().style() != Qt::NoBrush) {
        p.drawEllipse(ellipse);
    }
}

// Strokes a rectangle's border. A solid pen's outline is the rectangle widened by half the pen
// less the rectangle narrowed by half the pen, so its pixels are those of the first's fill
// outside the second's: four fills at a small part of the stroker's cost, the same pixels
// wherever the rectangle lies, whole or half pixels, and however the painting is clipped. A
// cosmetic pen (width 0) covers the pixels a pen one pixel wide would. On a shape no wider or
// higher than the pen the outline's mitred corners reach out (see strokeNarrowRectangle).
void strokeRectangle(QPainter& p, const QRectF& edge, const QSizeF& shape, const QPen& pen) {
    const double w = pen.widthF() == 0 ? 1 : pen.widthF();
    if (pen.style() != Qt::SolidLine) {
        p.drawRect(edge);
        return;
    }
    if (shape.width() <= w || shape.height() <= w) {
        strokeNarrowRectangle(p, edge, pen);
        return;
    }
    const QRect outer = pixelsInside(edge.adjusted(-w / 2, -w / 2, w / 2, w / 2));
    const QRect hole = pixelsInside(edge.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    fillRing(p, outer, hole, pen.color());
}

// The part of a rectangle or an ellipse whose pixels no border of width w (at least 1) reaches,
// whatever its pen: inside its rectangle by more than the border, or the rectangle inside its
// ellipse that far from the edge. Empty where the shape has no such part.
QRectF beyondBorder(const Control& c, const QRectF& r, int w) {
    const double margin = w + 2;
    if (c.shape != ShapeKind::Oval && c.shape != ShapeKind::Circle) {
        // A shape no wider or higher than that has no such part: the rectangle turned inside
        // out would count as the one between its edges.
        const QRectF inside = r.adjusted(margin, margin, -margin, -margin);
        return inside.isValid() ? inside : QRectF();
    }
    const double halfWidth = (r.width() / 2 - margin) / std::sqrt(2.0);
    const double halfHeight = (r.height() / 2 - margin) / std::sqrt(2.0);
    if (halfWidth <= 0 || halfHeight <= 0) return {};
    return QRectF(r.center().x() - halfWidth, r.center().y() - halfHeight, 2 * halfWidth,
                  2 * halfHeight);
}

// Whether `area` lies inside the rounded rectangle `rounded` whose corners have the given radius
// (at least 0). The shape is convex, so it holds the area when it holds the area's corners.
bool insideRounded(const QRectF& area, const QRectF& rounded, double radius) {
    if (!rounded.contains(area)) return false;
    const QRectF centres = rounded.adjusted(radius, radius, -radius, -radius);
    for (const QPointF corner :
         {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const double dx = corner.x() - std::clamp(corner.x(), centres.left(), centres.right());
        const double dy = corner.y() - std::clamp(corner.y(), centres.top(), centres.bottom());
        if (dx * dx + dy * dy > radius * radius) return false;
    }
    return true;
}

// Whether a border stroked along `path` (the shape's outline, with corners of the given radius)
// with a pen of width w may reach a pixel of `area`. Its pixels lie within half the pen and a
// pixel of the path; inside that, a rounded outline leaves a rounded rectangle on the same
// corner centres, and one whose corners are tighter than that leaves the plain rectangle.
bool borderReaches(const Control& c, const QRectF& r, const QRectF& path, int w, double radius,
                   const QRect& area) {
    if (c.shape != ShapeKind::RoundedRectangle && c.shape != ShapeKind::RoundedSquare)
        return !beyondBorder(c, r, w).contains(QRectF(area));
    const double reach = w / 2.0 + 2;
    const QRectF beyond = path.adjusted(reach, reach, -reach, -reach);
    return !beyond.isValid() || !insideRounded(QRectF(area), beyond, std::max(radius - reach, 0.0));
}

// Fills the pixels of `rect` in `area` that a rectangle's hatch of level and upright lines sets,
// as those lines: a few fills, where the painter blends the brush's pattern pixel by pixel.
// Returns false, drawing nothing, for a shape that is no rectangle or a hatch of slanted lines.
bool fillHatchAsLines(QPainter& p, const Control& c, const QRect& rect, const QRect& area) {
    if (c.shape != ShapeKind::Rectangle && c.shape != ShapeKind::Square) return false;
    if (c.fillStyle < 2 || c.fillStyle > 7) return false;
    // The pattern's pixels are the window's: a scaled painter draws them larger.
    if (p.deviceTransform().type() > QTransform::TxTranslate) return false;
    // Rows of the pattern are whole lines or the same upright lines' pixels.
    const auto& rows = hatchRows(c.fillStyle);
    std::optional<std::uint8_t> columns;
    for (const std::uint8_t row : rows) {
        if (row == 0xFF) continue;
        if (columns && *columns != row) return false;
        columns = row;
    }
    const QRect shown = rect & area;
    QVarLengthArray<QRect, 64> lines;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        if (rows[y & 7] == 0xFF) lines.append(QRect(shown.left(), y, shown.width(), 1));
    for (int x = shown.left(); x <= shown.right(); ++x)
        if (columns && (*columns >> (x & 7) & 1))
            lines.append(QRect(x, shown.top(), 1, shown.height()));
    p.setBrush(toQColor(c.fillColour));
    p.drawRects(lines.data(), static_cast<int>(lines.size()));
    return true;
}

// `area` is the part of the window being repainted: a border that cannot reach into it is not
// stroked, which for a wide or rounded border is most of a shape's cost.
void paintShape(QPainter& p, const Control& c, const QRect& area) {
    QRectF r = boundsOf(c);
    if (c.shape == ShapeKind::Square || c.shape == ShapeKind::Circle ||
        c.shape == ShapeKind::RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // A wide solid border is centred on the shape's edge; an inside-solid one (style 6) lies
    // inside the bounds; a one-pixel one runs through the outermost pixels, so a W x H shape
    // covers exactly W x H pixels (a 2 x 2 grain shows all four).
    const int w = std::max(c.borderWidth, 1);
    const bool centred = w > 1 && c.borderStyle != 6;
    const QRectF inner = w == 1    ? r.adjusted(0.5, 0.5, -0.5, -0.5)
                         : centred ? r.adjusted(0, 0, -1, -1)
                                   : r.adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    const bool rounded =
        c.shape == ShapeKind::RoundedRectangle || c.shape == ShapeKind::RoundedSquare;
    const double radius = rounded ? std::min(inner.width(), inner.height()) / 6 : 0;
    const auto draw = [&](QPainter& painter, bool outline) {
        switch (c.shape) {
        case ShapeKind::Oval:
        case ShapeKind::Circle:
            paintEllipse(painter, inner, outline);
            break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare:
            painter.drawRoundedRect(inner, radius, radius);
            break;
        default:
            if (outline)
                strokeRectangle(painter, inner, r.size(), painter.pen());
            else
                painter.drawRect(pixelsInside(inner));
        }
    };
    const Qt::BrushStyle fillStyle = brushStyleOf(c.fillStyle);
    const bool border = borderReaches(c, r, inner, w, radius, area);
    // A shape with neither back nor fill whose border lies outside the area shows nothing there.
    if (c.transparent && fillStyle == Qt::NoBrush && !border) return;
    const PenAndBrushKept kept(p);
    p.setBrushOrigin(0, 0);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::NoPen);
    if (!c.transparent) {
        p.setBrush(toQColor(c.backColour));
        draw(p, false);
    }
    // A transparent fill draws nothing: its outline is not worth working out.
    if (fillStyle != Qt::NoBrush && !fillHatchAsLines(p, c, pixelsInside(inner), area)) {
        p.setBrush(QBrush(toQColor(c.fillColour), fillStyle));
        draw(p, false);
    }
    if (border) {
        p.setBrush(Qt::NoBrush);
        p.setPen(borderPen(c));
        draw(p, true);
    }
}

void paintLine(QPainter& p, const Control& c) {
    QPen pen = borderPen(c);
    pen.setCapStyle(Qt::FlatCap);
    const QPoint from(pixelOf(c.x1), pixelOf(c.y1)), to(pixelOf(c.x2), pixelOf(c.y2));
    // A wide flat-capped pen along an axis covers the rectangle from end to end and half the pen
    // to either side: filled, it shows the same pixels at a small part of the stroker's cost.
    const double w = pen.widthF();
    if (w > 1 && pen.style() == Qt::SolidLine && (from.x() == to.x() || from.y() == to.y())) {
        const QRectF along = QRectF(from, to).normalized();
        const QRectF covered = from.y() == to.y() ? along.adjusted(0, -w / 2, 0, w / 2)
                                                  : along.adjusted(-w / 2, 0, w / 2, 0);
        p.fillRect(pixelsInside(covered), pen.color());
        return;
    }
    const PenAndBrushKept kept(p);
    p.setPen(pen);
    p.drawLine(from, to);
}

void paintAnimatedPicture(QPainter& p, const Control& c) {
    const QImage frame = c.animation ? c.animation->currentFrame() : QImage();
    if (frame.isNull()) return;
    p.save();
    p.setClipRect(boundsOf(c), Qt::IntersectClip);
    p.drawImage(boundsOf(c).topLeft(), frame);
    p.restore();
}

void paintControl(QPainter& p, const Control& c, bool focused, const QRect& area) {
    switch (c.kind) {
    case ControlKind::Label:
        paintLabel(p, c, area);
        break;
    case ControlKind::TextBox:
        paintTextBox(p, c, area);
        break;
    case ControlKind::PictureBox:
        paintPictureBox(p, c);
        break;
    case ControlKind::CommandButton:
        paintCommandButton(p, c, focused, area);
        break;
    case ControlKind::OptionButton:
        paintOptionButton(p, c, focused, area);
        break;
    case ControlKind::Shape:
        paintShape(p, c, area);
        break;
    case ControlKind::Line:
        paintLine(p, c);
        break;
    case ControlKind::AnimatedPicture:
        paintAnimatedPicture(p, c);
        break;
    case ControlKind::MediaPlayer: // the host shows the player's picture in its place
    case ControlKind::CommonDialog:
        break;
    }
}

} // namespace

QImage Form::render() const {
    QImage image(surface_.width(), surface_.height(), QImage::Format_RGB32);
    QPainter p(&image);
    paint(p, QRegion(image.rect()));
    return image;
}

void Form::paint(QPainter& p, const QRegion& area) const {
    const PaintOrder order = paintOrder();
    for (const QRect& piece : repaintPieces(area))
        paintPiece(p, piece, order);
    p.setClipping(false);
}

namespace {

// Whether the control paints every pixel of the area with an opaque fill before anything else:
// a label that is not transparent and a text box fill their whole bounds, which are the pixels
// their painting covers, with their background.
bool hidesBeneath(const Control& c, const QRect& paintedBounds, const QRect& area) {
    const bool fillsBounds =
        (c.kind == ControlKind::Label && !c.transparent) || c.kind == ControlKind::TextBox;
    return fillsBounds && paintedBounds.contains(area);
}

} // namespace

// The windowed controls lie above the others, and in each group the first control lies on top.
// The order is read once for all the pieces of a paint.
Form::PaintOrder Form::paintOrder() const {
    PaintOrder order;
    order.controls.reserve(controls_.size());
    for (const bool windowed : {false, true}) {
        if (windowed) order.firstWindowed = order.controls.size();
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if ((*it)->visible && (*it)->windowed() == windowed)
                order.controls.push_back({it->get(), paintedBounds(**it)});
    }
    return order;
}

// From the bottom up: the persistent drawing, the light controls, the drawing on the screen, the
// windowed controls. What lies beneath the topmost control that hides the whole piece is not
// painted: a readout repainted on a shape's wide border does not stroke the border again.
void Form::paintPiece(QPainter& p, const QRect& area, const PaintOrder& order) const {
    const auto& controls = order.controls;
    std::size_t first = 0;
    bool covered = false;
    for (std::size_t i = controls.size(); i-- > 0;)
        if (hidesBeneath(*controls[i].control, controls[i].bounds, area)) {
            first = i;
            covered = true;
            break;
        }
    const auto paintControls = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (controls[i].bounds.intersects(area))
                paintControl(p, *controls[i].control, showsFocusMark(*controls[i].control), area);
    };
    // Each control sets the pen and brush it paints with and puts back the rest of the painter's
    // state it changes, so a piece only replaces the clip of the one before.
    p.setClipRect(area, Qt::ReplaceClip);
    if (!covered) surface_.paintPersistent(p, area);
    paintControls(first, std::max(first, order.firstWindowed));
    if (first < order.firstWindowed || !covered) surface_.paintScreen(p, area);
    paintControls(std::max(first, order.firstWindowed), controls.size());
}

} // namespace forms
