#include "forms/damage.h"

#include "forms/media_player.h"
#include "forms/rect_union.h"
#include "forms/units.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace forms {

namespace {

// How far a line's pen may reach past its ends and to either side.
int lineMargin(int borderWidth) {
    return std::max(borderWidth, 1) + 1;
}

// How far a shape's border may reach past its bounds. A wide border is stroked with mitred
// corners, which on a shape narrower or lower than the border reach out as far as the pen's
// miter limit: twice the border's width.
int shapeMargin(int borderWidth) {
    return borderWidth > 1 ? 2 * borderWidth + 1 : 2;
}

// How far from an edge a control's pixels may depend on where that edge lies, for the kinds
// whose pixels away from their edges stay put when an edge moves: a rectangle's inside is one
// colour or a pattern anchored to the window, a straight line along an axis is a rectangle, and
// a picture box shows its picture from its top left corner. None when the kind has no such rule.
std::optional<int> edgeReach(const ControlLook& look) {
    const int border = std::max(look.borderWidth, 1);
    const bool solidBorder = look.borderStyle <= 1 || look.borderStyle == 6 || border > 1;
    switch (look.kind) {
    case ControlKind::Shape:
        // From the painted edge in to the inner side of the border.
        if (look.shape != ShapeKind::Rectangle || !solidBorder) return {};
        return shapeMargin(look.borderWidth) + border + 1;
    case ControlKind::Line:
        if ((look.end1.x() != look.end2.x() && look.end1.y() != look.end2.y()) || !solidBorder)
            return {};
        return 2 * lineMargin(look.borderWidth);
    case ControlKind::PictureBox:
        return 3; // the sunken edge
    default:
        return {};
    }
}

// Adds the bands around the edges that moved between two bounds, each from the edge's old place
// to its new one and widened by the reach, within either bounds.
void addMovedEdges(std::vector<QRect>& area, const QRect& before, const QRect& now, int reach) {
    const QRect around = before.united(now);
    const auto add = [&](const QRect& band) {
        area.push_back(band.intersected(before));
        area.push_back(band.intersected(now));
    };
    const auto across = [&](int from, int to) {
        add(QRect(QPoint(std::min(from, to) - reach, around.top()),
                  QPoint(std::max(from, to) + reach, around.bottom())));
    };
    const auto along = [&](int from, int to) {
        add(QRect(QPoint(around.left(), std::min(from, to) - reach),
                  QPoint(around.right(), std::max(from, to) + reach)));
    };
    if (before.left() != now.left()) across(before.left(), now.left());
    if (before.right() != now.right()) across(before.right(), now.right());
    if (before.top() != now.top()) along(before.top(), now.top());
    if (before.bottom() != now.bottom()) along(before.bottom(), now.bottom());
}

int areaOf(const QRect& r) {
    return r.width() * r.height();
}

// The pixels that painting the rectangle around both would add to painting each alone.
int wasteOfJoining(const QRect& a, const QRect& b) {
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersected(b));
}

// Joins the cheapest pair of pieces if the join adds few pixels or too many pieces are left.
bool joinCheapestPair(std::vector<QRect>& pieces, int smallWaste, std::size_t mostPieces) {
    if (pieces.size() < 2) return false;
    std::size_t first = 0, second = 1;
    int least = wasteOfJoining(pieces[0], pieces[1]);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (const int waste = wasteOfJoining(pieces[i], pieces[j]); waste < least) {
                least = waste;
                first = i;
                second = j;
            }
    if (least > smallWaste && pieces.size() <= mostPieces) return false;
    pieces[first] = pieces[first].united(pieces[second]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(second));
    return true;
}

// What of the run [from, to] lies outside [cutFrom, cutTo], a part of it at one of its ends.
std::optional<std::pair<int, int>> runOutside(int from, int to, int cutFrom, int cutTo) {
    if (cutFrom == from) return std::pair{cutTo + 1, to};
    if (cutTo == to) return std::pair{from, cutFrom - 1};
    return {};
}

// What of `piece` lies outside `other`, when that is one rectangle (empty when `other` covers
// it all): the overlap must cross the piece from side to side and lie at one of its ends.
std::optional<QRect> outsideOf(const QRect& piece, const QRect& other) {
    const QRect common = piece.intersected(other);
    if (common.isEmpty()) return piece;
    if (common == piece) return QRect();
    if (common.left() == piece.left() && common.right() == piece.right()) {
        const auto rows = runOutside(piece.top(), piece.bottom(), common.top(), common.bottom());
        if (!rows) return {};
        return QRect(QPoint(piece.left(), rows->first), QPoint(piece.right(), rows->second));
    }
    if (common.top() == piece.top() && common.bottom() == piece.bottom()) {
        const auto columns = runOutside(piece.left(), piece.right(), common.left(), common.right());
        if (!columns) return {};
        return QRect(QPoint(columns->first, piece.top()), QPoint(columns->second, piece.bottom()));
    }
    return {};
}

// Cuts from each piece what another piece covers, where the rest is one rectangle, so the
// pixels there are not painted twice.
void trimOverlaps(std::vector<QRect>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = 0; j < pieces.size();) {
            const std::optional<QRect> rest =
                i == j ? std::nullopt : outsideOf(pieces[j], pieces[i]);
            if (rest && rest->isEmpty()) {
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                if (j < i) --i;
                continue;
            }
            if (rest) pieces[j] = *rest;
            ++j;
        }
}

} // namespace

QRect paintedBounds(const Control& c) {
    if (c.kind == ControlKind::Line) {
        const int margin = lineMargin(c.borderWidth);
        return QRect(QPoint(pixelOf(c.x1), pixelOf(c.y1)), QPoint(pixelOf(c.x2), pixelOf(c.y2)))
            .normalized()
            .adjusted(-margin, -margin, margin, margin);
    }
    const QRect r(pixelOf(c.left), pixelOf(c.top), pixelOf(c.width), pixelOf(c.height));
    if (c.kind != ControlKind::Shape) return r;
    const int margin = shapeMargin(c.borderWidth);
    return r.adjusted(-margin, -margin, margin, margin);
}

namespace {

// A hosted player shows its clip's picture even while the control itself is hidden.
bool showsOnWindow(const Control& c) {
    return c.visible || (c.player && c.player->showsPicture());
}

// Hands every part of a shown control's look but its place to `part(member, value)`, with the
// member of ControlLook that holds the part and the control's value for it, until `part` returns
// false; returns whether it never did. Reading a look and comparing one walk this one list.
template <class Part> bool forEachStylePart(const Control& c, Part&& part) {
    return part(&ControlLook::kind, c.kind) && part(&ControlLook::caption, c.caption) &&
           part(&ControlLook::enabled, c.enabled) && part(&ControlLook::value, c.value) &&
           part(&ControlLook::foreColour, c.foreColour) &&
           part(&ControlLook::backColour, c.backColour) &&
           part(&ControlLook::borderColour, c.borderColour) &&
           part(&ControlLook::fillColour, c.fillColour) &&
           part(&ControlLook::transparent, c.transparent) &&
           part(&ControlLook::multiLine, c.multiLine) && part(&ControlLook::wordWrap, c.wordWrap) &&
           part(&ControlLook::border, c.border) && part(&ControlLook::graphical, c.graphical) &&
           part(&ControlLook::font, c.font) && part(&ControlLook::alignment, c.alignment) &&
           part(&ControlLook::shape, c.shape) && part(&ControlLook::borderWidth, c.borderWidth) &&
           part(&ControlLook::borderStyle, c.borderStyle) &&
           part(&ControlLook::fillStyle, c.fillStyle) &&
           part(&ControlLook::picture, c.picture.cacheKey()) &&
           part(&ControlLook::verticalScrollBar, c.verticalScrollBar) &&
           part(&ControlLook::firstLine, c.firstLine);
}

// The same for the parts of the look that say where the control shows.
template <class Part> bool forEachPlacePart(const Control& c, Part&& part) {
    const bool line = c.kind == ControlKind::Line;
    return part(&ControlLook::bounds, paintedBounds(c)) &&
           part(&ControlLook::end1, line ? QPoint(pixelOf(c.x1), pixelOf(c.y1)) : QPoint()) &&
           part(&ControlLook::end2, line ? QPoint(pixelOf(c.x2), pixelOf(c.y2)) : QPoint());
}

} // namespace

void readLook(ControlLook& look, const Control& c) {
    if (!showsOnWindow(c)) {
        look = ControlLook{}; // every hidden control looks the same
        return;
    }
    look.shown = true;
    const auto read = [&look](auto member, const auto& value) {
        look.*member = value;
        return true;
    };
    forEachStylePart(c, read);
    forEachPlacePart(c, read);
}

namespace {

// Where a control stands, in the fields its place on the window comes from: where these are as
// they were, with the kind and border width, so are its painted bounds and line ends.
ControlPlacement placementOf(const Control& c) {
    return {c.left, c.top, c.width, c.height, c.x1, c.y1, c.x2, c.y2};
}

// Whether the control looks as the look read of it, standing where it stood: the same as reading
// it again and comparing, without copying its strings or working out its pixels.
bool looksAsRead(const ControlLook& look, const ControlPlacement& placed, const Control& c) {
    if (!showsOnWindow(c)) return !look.shown;
    return look.shown && placed == placementOf(c) &&
           forEachStylePart(
               c, [&look](auto member, const auto& value) { return look.*member == value; });
}

} // namespace

std::vector<QRect> repaintPieces(const QRegion& damage) {
    // A region cuts overlapping rectangles into many bands. Each band joins the nearby piece it
    // adds fewest pixels to, or starts a piece of its own; then pieces are joined pairwise while
    // a join is cheap or too many are left. Damage scattered over many places is repainted as
    // the one rectangle around it, as sorting it out would cost more than painting it.
    constexpr int smallWaste = 2048;
    constexpr std::size_t mostPieces = 8;
    constexpr std::size_t mostScattered = 64;
    std::vector<QRect> pieces;
    for (const QRect& band : damage) {
        QRect* best = nullptr;
        int least = smallWaste;
        for (QRect& piece : pieces)
            if (const int waste = wasteOfJoining(piece, band); waste <= least) {
                least = waste;
                best = &piece;
            }
        if (best)
            *best = best->united(band);
        else if (pieces.size() < mostScattered)
            pieces.push_back(band);
        else
            return {damage.boundingRect()};
    }
    while (joinCheapestPair(pieces, smallWaste, mostPieces)) {
    }
    trimOverlaps(pieces);
    return pieces;
}

QRegion repaintArea(const QRegion& damage) {
    return unionOf(repaintPieces(damage));
}

void addChangedArea(std::vector<QRect>& area, const ControlLook& before, const ControlLook& now) {
    // Only the edges moved: the pixels they did not reach are the same.
    if (before.shown && now.shown) {
        ControlLook moved = before;
        moved.bounds = now.bounds;
        moved.end1 = now.end1;
        moved.end2 = now.end2;
        const std::optional<int> reach = edgeReach(now);
        // A picture keeps its pixels only while its top left corner stays; a picture box
        // without one shows its back colour and edge alone.
        const bool pictureMoved = now.kind == ControlKind::PictureBox && now.picture != 0 &&
                                  before.bounds.topLeft() != now.bounds.topLeft();
        if (moved == now && reach && edgeReach(before) && !pictureMoved) {
            addMovedEdges(area, before.bounds, now.bounds, *reach);
            return;
        }
    }
    if (before.shown) area.push_back(before.bounds);
    if (now.shown && !(before.shown && before.bounds == now.bounds)) area.push_back(now.bounds);
}

QRegion ControlDamage::take(const std::vector<std::unique_ptr<Control>>& controls) {
    area_.clear();
    looks_.resize(controls.size());
    placements_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (looksAsRead(looks_[i], placements_[i], c)) continue;
        placements_[i] = placementOf(c);
        readLook(now_, c);
        if (now_ == looks_[i]) continue; // moved by less than a pixel
        addChangedArea(area_, looks_[i], now_);
        // The look taken over hands its strings back for the next reading.
        std::swap(looks_[i], now_);
    }
    return unionOf(area_);
}

} // namespace forms
