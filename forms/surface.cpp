#include "forms/surface.h"

#include "forms/large_image.h"
#include "forms/units.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace forms {

namespace {

Qt::PenStyle penStyle(int drawStyle, int width) {
    // Dashed and dotted styles apply to one-pixel pens only; a wider pen always draws solid.
    if (drawStyle == 5) return Qt::NoPen;
    if (width > 1) return Qt::SolidLine;
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The rows of an 8 x 8 fill pattern, bit x set where the pattern paints (x + 8i, y + 8j), read
// once from Qt's own rendering of the brush with its origin at the window's.
std::array<std::uint8_t, 8> patternRows(Qt::BrushStyle style) {
    QImage mask(8, 8, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setBrushOrigin(0, 0);
        painter.fillRect(mask.rect(), QBrush(Qt::black, style));
    }
    std::array<std::uint8_t, 8> rows{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (qAlpha(mask.pixel(x, y))) rows[y] |= static_cast<std::uint8_t>(1u << x);
    return rows;
}

// Fills a rectangle of the image with a brush style: the same pixels as the painter gives, on
// this thread (the painter hands tall fills to worker threads, which costs more than the fill).
// Returns the rectangle around the pixels that changed: a hatch drawn again over itself as it
// grows changes, and so repaints, only its new part.
QRect fillRectangle(QImage& image, const QRect& area, Qt::BrushStyle style, QRgb colour) {
    if (style == Qt::NoBrush || area.isEmpty()) return {};
    int fillStyle = 0;
    while (fillStyle < 8 && brushStyleOf(fillStyle) != style)
        ++fillStyle;
    QRect changed;
    const auto changedRow = [&](int y, int from, int to) {
        if (from <= to) changed |= QRect(from, y, to - from + 1, 1);
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (style == Qt::SolidPattern) {
            const auto differs = [colour](QRgb pixel) { return pixel != colour; };
            QRgb* const end = row + area.right() + 1;
            QRgb* const first = std::find_if(row + area.left(), end, differs);
            if (first == end) continue;
            QRgb* const last = std::find_if(std::make_reverse_iterator(end),
                                            std::make_reverse_iterator(first), differs)
                                   .base();
            std::fill(first, last, colour);
            changedRow(y, static_cast<int>(first - row), static_cast<int>(last - row) - 1);
            continue;
        }
        // Each set bit of the row's pattern is a column every eight pixels.
        const std::uint8_t bits = hatchRows(fillStyle)[y & 7];
        int from = area.right() + 1, to = area.left() - 1;
        for (int bit = 0; bit < 8; ++bit) {
            if (!(bits & (1u << bit))) continue;
            for (int x = area.left() + ((bit - area.left()) & 7); x <= area.right(); x += 8) {
                if (row[x] == colour) continue;
                row[x] = colour;
                from = std::min(from, x);
                to = std::max(to, x);
            }
        }
        changedRow(y, from, to);
    }
    return changed;
}

QRect spanOf(float x1, float y1, float x2, float y2, int margin) {
    const int left = std::min(pixelOf(x1), pixelOf(x2)) - margin;
    const int top = std::min(pixelOf(y1), pixelOf(y2)) - margin;
    const int right = std::max(pixelOf(x1), pixelOf(x2)) + margin;
    const int bottom = std::max(pixelOf(y1), pixelOf(y2)) + margin;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Makes a rectangle of a premultiplied ARGB32 image transparent, row by row: small clears at every
// move stay cheaper than a painter.
void clearRect(QImage& image, QRect rect) {
    rect = rect.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + rect.left(), row + rect.right() + 1, QRgb(0));
    }
}

} // namespace

Qt::BrushStyle brushStyleOf(int fillStyle) {
    // Upward diagonal (4): lines rise to the right; downward diagonal (5): they fall.
    static constexpr Qt::BrushStyle styles[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return fillStyle >= 0 && fillStyle < 8 ? styles[fillStyle] : Qt::NoBrush;
}

const std::array<std::uint8_t, 8>& hatchRows(int fillStyle) {
    static const auto rows = [] {
        std::array<std::array<std::uint8_t, 8>, 8> all{};
        for (int style = 2; style < 8; ++style)
            all[style] = patternRows(brushStyleOf(style));
        return all;
    }();
    return rows[fillStyle >= 2 && fillStyle < 8 ? fillStyle : 0];
}

Surface::Surface(int width, int height, Colour backColour) : backColour_(backColour) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (persistent_.isNull()) {
        persistent_ = makeLargeImage(QSize(width, height), QImage::Format_RGB32);
        wipePersistent();
    }
    damageAll();
}

void Surface::grow(QSize atLeast) {
    const QSize size = atLeast.expandedTo(persistent_.size());
    // The new part shows the back colour and the picture; what was drawn stays on top, exactly
    // as it was (the picture lies under it already).
    QImage grown = makeLargeImage(size, QImage::Format_RGB32);
    grown.fill(toQColor(backColour_));
    {
        QPainter painter(&grown);
        if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
        painter.drawImage(0, 0, persistent_);
    }
    persistent_ = std::move(grown);
    if (!screen_.isNull()) {
        QImage grownScreen = makeLargeImage(size, QImage::Format_ARGB32_Premultiplied);
        grownScreen.fill(Qt::transparent);
        QPainter painter(&grownScreen);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, screen_);
        painter.end();
        screen_ = std::move(grownScreen);
    }
    scratch_ = QImage();
}

QRect Surface::prepare(const QRect& bounds) {
    const QRect window(0, 0, width_, height_);
    // Drawing that shows in the window beyond the layers grows them to the window.
    const QRect shown = bounds.intersected(window);
    if (!shown.isEmpty() && !persistent_.rect().contains(shown)) grow(window.size());
    if (!autoRedraw && screen_.isNull()) {
        screen_ = makeLargeImage(persistent_.size(), QImage::Format_ARGB32_Premultiplied);
        screen_.fill(Qt::transparent);
    }
    const QRect held = bounds.intersected(persistent_.rect());
    if (!autoRedraw) screenDrawn_ |= held;
    return held;
}

void Surface::drawWatched(const QRect& held, const std::function<void()>& drawing) {
    // The pixels are kept as they were and compared afterwards: drawing again what is already
    // there, as a growing hatch drawn from its start at every step, repaints nothing.
    const QImage& image = target();
    const int width = held.width();
    before_.resize(static_cast<std::size_t>(std::max(0, width * held.height())));
    for (int y = held.top(); y <= held.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + held.left(), width,
                    before_.begin() + (y - held.top()) * width);
    drawing();
    const QImage& drawn = target();
    QRect changed;
    for (int y = held.top(); y <= held.bottom(); ++y) {
        const QRgb* now = reinterpret_cast<const QRgb*>(drawn.constScanLine(y)) + held.left();
        const QRgb* was = before_.data() + (y - held.top()) * width;
        if (std::equal(now, now + width, was)) continue;
        int left = 0, right = width - 1;
        while (now[left] == was[left])
            ++left;
        while (now[right] == was[right])
            --right;
        changed |= QRect(held.left() + left, y, right - left + 1, 1);
    }
    damage(changed);
}

void Surface::wipePersistent() {
    persistent_.fill(toQColor(backColour_));
    if (!picture_.isNull()) QPainter(&persistent_).drawImage(0, 0, picture_);
    damageAll();
}

void Surface::setBackColour(Colour colour) {
    backColour_ = colour;
    wipePersistent();
    screen_ = QImage();
}

void Surface::setPicture(const QImage& picture) {
    picture_ = picture;
    wipePersistent();
    screen_ = QImage();
}

void Surface::cls() {
    // Only the part drawn on needs clearing and repainting: rubber bands clear the layer at every
    // move.
    if (!screen_.isNull()) clearRect(screen_, screenDrawn_);
    damage(screenDrawn_);
    screenDrawn_ = QRect();
    if (autoRedraw) {
        wipePersistent();
        damageAll();
    }
    currentX = 0;
    currentY = 0;
}

void Surface::damage(const QRect& area) {
    damage_ += area;
}

QRegion Surface::takeDamage() {
    QRegion taken = damage_.intersected(QRect(0, 0, width_, height_));
    damage_ = QRegion();
    return taken;
}

QRgb Surface::backgroundPixel(int x, int y) const {
    if (picture_.valid(x, y)) {
        const QRgb p = picture_.pixel(x, y);
        if (qAlpha(p) == 255) return p;
    }
    return toQColor(backColour_).rgb();
}

Colour Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    QRgb shown = 0;
    if (screen_.valid(x, y) && qAlpha(screen_.pixel(x, y)))
        shown = screen_.pixel(x, y);
    else
        shown = persistent_.valid(x, y) ? persistent_.pixel(x, y) : backgroundPixel(x, y);
    return rgb(qRed(shown), qGreen(shown), qBlue(shown));
}

void Surface::paintPersistent(QPainter& painter, const QRect& area) const {
    const QRect held = area.intersected(persistent_.rect());
    if (!held.isEmpty()) painter.drawImage(held.topLeft(), persistent_, held);
    if (held == area) return;
    const QRegion beyond = QRegion(area).subtracted(persistent_.rect());
    if (beyond.isEmpty()) return;
    painter.save();
    painter.setClipRegion(beyond, Qt::IntersectClip);
    painter.fillRect(beyond.boundingRect(), toQColor(backColour_));
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    painter.restore();
}

void Surface::paintScreen(QPainter& painter, const QRect& area) const {
    const QRect held = area.intersected(screen_.rect());
    if (!screen_.isNull() && !held.isEmpty()) painter.drawImage(held.topLeft(), screen_, held);
}

void Surface::draw(const std::function<void(QPainter&)>& paint, QRect bounds, QColor penColour) {
    bounds = prepare(bounds);
    if (drawMode != DrawModeXorPen) {
        drawWatched(bounds, [&] {
            QPainter painter(&target());
            painter.setBrushOrigin(0, 0);
            painter.setBackgroundMode(Qt::TransparentMode);
            paint(painter);
        });
        return;
    }
    // The XOR pen: every pixel the shape covers becomes (what shows there) XOR (pen colour),
    // so drawing the same shape twice restores the picture. It changes what it covers, so its
    // bounds are damaged without comparing: a rubber band drawn at every move stays cheap. The
    // shape is first drawn alone on the work image, which only needs clearing within the
    // shape's bounds.
    damage(bounds);
    if (bounds.isEmpty()) return;
    if (scratch_.size() != persistent_.size())
        scratch_ = makeLargeImage(persistent_.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // Only the bounds are read back below, so only they need clearing.
        clearRect(scratch_, bounds);
        QPainter painter(&scratch_);
        painter.setClipRect(bounds);
        painter.setBrushOrigin(0, 0);
        painter.setBackgroundMode(Qt::TransparentMode);
        paint(painter);
    }
    const QRgb pen = penColour.rgb() & 0x00FFFFFFu;
    QImage& out = target();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const auto* mark = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* base = reinterpret_cast<const QRgb*>(persistent_.constScanLine(y));
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (!qAlpha(mark[x])) continue;
            const QRgb under = (autoRedraw || !qAlpha(row[x])) ? base[x] : row[x];
            row[x] = 0xFF000000u | ((under ^ pen) & 0x00FFFFFFu);
        }
    }
}

void Surface::pset(float x, float y, std::optional<Colour> colour) {
    const QColor c = toQColor(colour.value_or(foreColour));
    const int px = pixelOf(x), py = pixelOf(y);
    currentX = x;
    currentY = y;
    // A point is a round dot of DrawWidth pixels across: the pixels of the width-square about
    // the point whose centres lie within half the width of the square's centre (2 gives a 2x2
    // block, 4 a 4x4 block without its corners).
    const int size = std::max(drawWidth, 1);
    const int first = -(size / 2);
    const double centre = first + size / 2.0;
    const auto inDot = [&](int i, int j) {
        const double di = i + 0.5 - centre, dj = j + 0.5 - centre;
        return di * di + dj * dj <= size * size / 4.0;
    };
    if (drawMode != DrawModeXorPen) {
        // Plain pixels straight into the image: area fills set tens of thousands of them.
        damage(prepare(QRect(px + first, py + first, size, size)));
        QImage& out = target();
        const QRgb value = c.rgba();
        for (int j = first; j < first + size; ++j) {
            if (py + j < 0 || py + j >= out.height()) continue;
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(py + j));
            for (int i = first; i < first + size; ++i)
                if (inDot(i, j) && px + i >= 0 && px + i < out.width()) row[px + i] = value;
        }
        return;
    }
    draw(
        [&](QPainter& p) {
            p.setPen(c);
            for (int j = first; j < first + size; ++j)
                for (int i = first; i < first + size; ++i)
                    if (inDot(i, j)) p.drawPoint(px + i, py + j);
        },
        spanOf(x, y, x, y, size), c);
}

void Surface::line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    const QColor c = toQColor(colour.value_or(foreColour));
    QPen pen(c, drawWidth <= 1 ? 0 : drawWidth, penStyle(drawStyle, drawWidth), Qt::RoundCap,
             Qt::RoundJoin);
    currentX = x2;
    currentY = y2;
    const QPoint a(pixelOf(x1), pixelOf(y1)), b(pixelOf(x2), pixelOf(y2));
    const QRect bounds = spanOf(x1, y1, x2, y2, drawWidth + 1);
    // A one-pixel solid line along an axis is the run of pixels from end to end, both included,
    // as the painter draws it: set straight into the layer, without a painter.
    if (drawMode != DrawModeXorPen && pen.widthF() == 0 && pen.style() == Qt::SolidLine &&
        (a.x() == b.x() || a.y() == b.y())) {
        const QRect held = prepare(bounds);
        const QRect run(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        damage(fillRectangle(target(), run.intersected(held), Qt::SolidPattern, c.rgba()));
        return;
    }
    draw(
        [&](QPainter& p) {
            p.setPen(pen);
            if (a == b)
                p.drawPoint(a);
            else
                p.drawLine(a, b);
        },
        bounds, c);
}

void Surface::box(float x1, float y1, float x2, float y2, std::optional<Colour> colour,
                  bool filledWithPen) {
    const QColor c = toQColor(colour.value_or(foreColour));
    QPen pen(c, drawWidth <= 1 ? 0 : drawWidth, penStyle(drawStyle, drawWidth), Qt::SquareCap,
             Qt::MiterJoin);
    currentX = x2;
    currentY = y2;
    // Both corners are inside, whichever way round they are given.
    const QRect rect(
        QPoint(std::min(pixelOf(x1), pixelOf(x2)), std::min(pixelOf(y1), pixelOf(y2))),
        QPoint(std::max(pixelOf(x1), pixelOf(x2)), std::max(pixelOf(y1), pixelOf(y2))));
    const QBrush brush =
        filledWithPen ? QBrush(c) : QBrush(toQColor(fillColour), brushStyleOf(fillStyle));
    if (drawMode != DrawModeXorPen) {
        const QRect held = prepare(rect.adjusted(-drawWidth, -drawWidth, drawWidth, drawWidth));
        if (pen.style() == Qt::NoPen) {
            damage(fillRectangle(target(), rect.intersected(held), brush.style(),
                                 brush.color().rgba()));
            return;
        }
        drawWatched(held, [&] {
            fillRectangle(target(), rect.intersected(held), brush.style(), brush.color().rgba());
            QPainter painter(&target());
            painter.setPen(pen);
            // An outlined QRect reaches one pixel past its right and bottom edges.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        });
        return;
    }
    draw(
        [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(brush);
            p.drawRect(rect);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // An outlined QRect reaches one pixel past its right and bottom edges.
            p.drawRect(rect.adjusted(0, 0, -1, -1));
        },
        rect.adjusted(-drawWidth, -drawWidth, drawWidth, drawWidth), c);
}

void Surface::circle(float x, float y, float radius, std::optional<Colour> colour, float aspect) {
    const QColor c = toQColor(colour.value_or(foreColour));
    QPen pen(c, drawWidth <= 1 ? 0 : drawWidth, penStyle(drawStyle, drawWidth));
    currentX = x;
    currentY = y;
    const double rx = aspect < 1.0f ? radius : radius / aspect;
    const double ry = aspect < 1.0f ? radius * aspect : radius;
    const QPointF centre(pixelOf(x), pixelOf(y));
    const QBrush brush(toQColor(fillColour), brushStyleOf(fillStyle));
    const int margin = static_cast<int>(std::ceil(std::max(rx, ry))) + drawWidth + 1;
    draw(
        [&](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.drawEllipse(centre, rx, ry);
        },
        spanOf(x, y, x, y, margin), c);
}

} // namespace forms
