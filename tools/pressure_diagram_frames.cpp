/*
 * Computes the toluene–benzene pressure/composition lines from Raoult's law and paints the diagram
 * with QPainter onto blank pictures. diagram() builds each frame in a fixed order: an optional
 * highlighted area fill first, so it lies beneath everything, then axes, area names, lines, tie
 * line with points, and an optional caption. Every step maps compositions and pressures to pixels
 * through at(), which shares one plot rectangle. overviewFrames and partFrames each return a pair
 * of frames that differ only in what is highlighted.
 */
#include "tools/pressure_diagram_frames.h"

#include "tools/drawing.h"

#include <QPainter>
#include <QPolygonF>
#include <array>

namespace tools {

namespace {

// Pure vapour pressures at 79.7 °C, in 100 kPa.
constexpr double tolueneVapourPressure = 0.386;
constexpr double benzeneVapourPressure = 0.993;
constexpr double tiePressure = 0.6;
// The two system points on the tie line, between L and G.
constexpr double systemPointPrime = 0.42;
// With the tie line at L ≈ 0.353 and G ≈ 0.584, both system points lie strictly between them.
constexpr double systemPoint = 0.51;

// The plot: x from 0 (pure toluene) to 1 (pure benzene), p from 0.2 to 1.1.
constexpr int plotLeft = 80, plotRight = 440, plotTop = 60, plotBottom = 420;
constexpr double pLow = 0.2, pHigh = 1.1;

const QColor ink(0, 0, 0);
const QColor liquidColour(0, 0, 255);
const QColor vapourColour(0, 128, 0);
const QColor highlight(255, 0, 0);
const QColor areaHighlight(255, 200, 200);

// Maps x 0..1 to pixels 80..440 and p 0.2..1.1 to pixels 420..60, upward; for example at(0.5,
// 0.65) is (260, 240).
QPointF at(double x, double p) {
    return {plotLeft + x * (plotRight - plotLeft),
            plotBottom - (p - pLow) / (pHigh - pLow) * (plotBottom - plotTop)};
}

// The liquid line is linear in x, so its two end points suffice.
QPolygonF liquidLine() {
    return {at(0, liquidLinePressure(0)), at(1, liquidLinePressure(1))};
}

// The vapour line is curved, so it is sampled at 101 evenly spaced compositions.
QPolygonF vapourLine() {
    QPolygonF line;
    for (int i = 0; i <= 100; ++i) {
        const double y = i / 100.0;
        line << at(y, vapourLinePressure(y));
    }
    return line;
}

// Numbering starts at 1 so that 0 can mean no part; the order matches the captions in partCaption.
enum Part {
    LiquidLine = 1,
    VapourLine,
    LiquidArea,
    TwoPhaseArea,
    VapourArea,
    VapourPoint,
    LiquidPoint,
    SystemPoint,
    SystemPointPrime
};

struct Point {
    Part part;
    const char* name;
    double x;
    int labelDx; // where the name stands beside the point
};

std::array<Point, 4> points() {
    return {{{LiquidPoint, "L", tieLineLiquid(), -18},
             {SystemPointPrime, "M'", systemPointPrime, -8},
             {SystemPoint, "M", systemPoint, -4},
             {VapourPoint, "G", tieLineVapour(), 6}}};
}

// The two-phase lens runs along the liquid line from x = 0 to 1 and back along the vapour line
// reversed, closing the polygon between the curves; the other areas close against the top or
// bottom corners.
void fillArea(QPainter& p, Part part) {
    QPolygonF area;
    if (part == LiquidArea) {
        area << at(0, pHigh) << liquidLine() << at(1, pHigh);
    } else if (part == TwoPhaseArea) {
        area << liquidLine();
        const QPolygonF vapour = vapourLine();
        for (auto it = vapour.rbegin(); it != vapour.rend(); ++it)
            area << *it;
    } else {
        area << vapourLine() << at(1, pLow) << at(0, pLow);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(areaHighlight);
    p.drawPolygon(area);
    // The brush is cleared so that the later rectangle and lines are drawn unfilled.
    p.setBrush(Qt::NoBrush);
}

void drawAxes(QPainter& p) {
    p.setPen(ink);
    p.drawRect(QRectF(at(0, pHigh), at(1, pLow)));
    p.setFont(plainFont("Times New Roman", 10));
    // Ticks 2..11 give labels 0.2..1.1, matching pLow and pHigh.
    for (int i = 2; i <= 11; ++i) {
        const QPointF tick = at(0, i / 10.0);
        p.drawLine(tick, tick + QPointF(5, 0));
        p.drawText(QRectF(tick.x() - 34, tick.y() - 8, 28, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i / 10.0, 'f', 1));
    }
    for (int i = 0; i <= 5; ++i) {
        const QPointF tick = at(i / 5.0, pLow);
        p.drawLine(tick, tick - QPointF(0, 5));
        p.drawText(QRectF(tick.x() - 16, tick.y() + 4, 32, 16), Qt::AlignCenter,
                   QString::number(i / 5.0, 'f', 1));
    }
    p.setFont(plainFont("Times New Roman", 12, false, true));
    p.drawText(QPoint(plotLeft - 50, plotTop - 16), QStringLiteral("p/(100 kPa)"));
    p.drawText(QPoint(plotRight - 40, plotBottom + 40), QStringLiteral("x"));
    p.setFont(plainFont("Times New Roman", 8));
    p.drawText(QPoint(plotRight - 32, plotBottom + 44), QStringLiteral("B"));
    p.setFont(plainFont("宋体", 10.5));
    p.drawText(QPoint(plotLeft - 14, plotBottom + 40), QStringLiteral("A(甲苯)"));
    p.drawText(QPoint(plotRight + 6, plotBottom + 40), QStringLiteral("B(苯)"));
    p.setFont(plainFont("宋体", 12, true));
    p.drawText(QRect(plotLeft, 12, plotRight - plotLeft, 24), Qt::AlignCenter,
               QStringLiteral("甲苯-苯  t = 79.7 \u2103"));
}

void drawLines(QPainter& p, int highlighted) {
    // A highlighted line is drawn red and twice as wide.
    p.setPen(QPen(highlighted == LiquidLine ? highlight : liquidColour,
                  highlighted == LiquidLine ? 4 : 2));
    p.drawPolyline(liquidLine());
    p.setPen(QPen(highlighted == VapourLine ? highlight : vapourColour,
                  highlighted == VapourLine ? 4 : 2));
    p.drawPolyline(vapourLine());
    p.setFont(plainFont("宋体", 10.5));
    p.setPen(liquidColour);
    p.drawText(at(0.72, 0.90), QStringLiteral("液相线"));
    p.setPen(vapourColour);
    p.drawText(at(0.30, 0.41), QStringLiteral("气相线"));
}

void drawAreaNames(QPainter& p) {
    p.setPen(ink);
    p.setFont(plainFont("Times New Roman", 13, false, true));
    p.drawText(at(0.18, 0.86), QStringLiteral("l(A+B)"));
    p.drawText(at(0.70, 0.33), QStringLiteral("g(A+B)"));
    p.setFont(plainFont("Times New Roman", 11, false, true));
    p.drawText(at(0.62, 0.665), QStringLiteral("l+g"));
}

void drawPoints(QPainter& p, int highlighted, bool allHighlighted) {
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(at(tieLineLiquid(), tiePressure), at(tieLineVapour(), tiePressure));
    p.setPen(ink);
    p.setFont(plainFont("Times New Roman", 10));
    p.drawText(at(0, tiePressure) + QPointF(8, -4), QStringLiteral("p = 0.6"));
    for (const Point& point : points()) {
        // A point turns red when all are highlighted or it is the highlighted part, but only the
        // latter is enlarged to radius 6, so the overview's second frame reddens the points
        // without enlarging them.
        const bool lit = allHighlighted || point.part == highlighted;
        const QColor colour = lit ? highlight : ink;
        p.setPen(colour);
        p.setBrush(colour);
        const QPointF centre = at(point.x, tiePressure);
        const int radius = point.part == highlighted ? 6 : 3;
        p.drawEllipse(centre, radius, radius);
        p.setBrush(Qt::NoBrush);
        p.setFont(plainFont("Times New Roman", 12, true, true));
        p.drawText(centre + QPointF(point.labelDx, -10), QString::fromLatin1(point.name));
    }
}

const char* partCaption(int part) {
    static constexpr std::array<const char*, diagramPartCount> captions = {
        "液相线",    "气相线",    "液相区  l(A+B)", "气液两相区  l+g", "气相区  g(A+B)",
        "气相点  G", "液相点  L", "系统点  M",      "系统点  M'"};
    // Part 1 selects the first caption.
    return captions[static_cast<size_t>(part - 1)];
}

// The diagram with part `highlighted` (0: none) drawn in the highlight and the name of part
// `named` (0: none) under it.
QImage diagram(int width, int height, int highlighted, int named, bool pointsHighlighted) {
    QImage image = blankPicture(width, height);
    QPainter p(&image);
    // Only the three area parts are filled; line and point parts are highlighted in drawLines and
    // drawPoints.
    if (highlighted == LiquidArea || highlighted == TwoPhaseArea || highlighted == VapourArea)
        fillArea(p, static_cast<Part>(highlighted));
    drawAxes(p);
    drawAreaNames(p);
    drawLines(p, highlighted);
    drawPoints(p, highlighted, pointsHighlighted);
    // Overview frames pass 0 here, so only part frames, which have the partWidth × partHeight size
    // used below, receive a caption.
    if (named > 0) {
        p.setPen(highlight);
        p.setFont(plainFont("宋体", 12, true));
        p.drawText(QRect(0, partHeight - 28, partWidth, 24), Qt::AlignCenter,
                   QString::fromUtf8(partCaption(named)));
    }
    return image;
}

} // namespace

// At x = 0.5 this gives 0.386 + 0.607 × 0.5 ≈ 0.690.
double liquidLinePressure(double xBenzene) {
    return tolueneVapourPressure + (benzeneVapourPressure - tolueneVapourPressure) * xBenzene;
}

// Follows from y = pB·x/p combined with the liquid line; the ends give 0.386 at y = 0 and 0.993 at
// y = 1, and y = 0.5 gives about 0.556.
double vapourLinePressure(double yBenzene) {
    return tolueneVapourPressure * benzeneVapourPressure /
           (benzeneVapourPressure - (benzeneVapourPressure - tolueneVapourPressure) * yBenzene);
}

double tieLineLiquid() {
    // Inverts the liquid line at p = 0.6: 0.214 / 0.607 ≈ 0.353.
    return (tiePressure - tolueneVapourPressure) / (benzeneVapourPressure - tolueneVapourPressure);
}

double tieLineVapour() {
    // The vapour in equilibrium with L: 0.993 × 0.353 / 0.6 ≈ 0.584.
    return benzeneVapourPressure * tieLineLiquid() / tiePressure;
}

std::vector<QImage> overviewFrames() {
    return {diagram(overviewWidth, overviewHeight, 0, 0, false),
            diagram(overviewWidth, overviewHeight, 0, 0, true)};
}

std::vector<QImage> partFrames(int part) {
    // The first frame highlights and names the part; the second keeps the caption over a plain
    // diagram.
    return {diagram(partWidth, partHeight, part, part, false),
            diagram(partWidth, partHeight, 0, part, false)};
}

} // namespace tools
