#include "tools/evaporation_frames.h"

#include "tools/drawing.h"

#include <QPainter>

namespace tools {

namespace {

// The cylinder (inner walls and bottom) and the heat source under it, in panel pixels.
constexpr int innerLeft = 52, innerRight = 188, innerBottom = 286, wallTop = 40;
constexpr int pistonThickness = 10;
// The three-phase stage takes frames 0 to 40; the two-phase stage the rest.
constexpr int threePhaseFrames = 40;

const QColor wall(64, 64, 64);
const QColor vapour(224, 240, 255);
const QColor vapourDot(112, 144, 208);
const QColor upperLiquid(192, 192, 255); // the lighter conjugate layer, l1
const QColor lowerLiquid(0, 0, 255);     // the denser conjugate layer, l2
const QColor piston(160, 160, 160);
const QColor heater(255, 160, 64);
const QColor mercury(255, 0, 0);
const QColor ink(0, 0, 0);

// Heights (pixels) of the two layers and of the vapour in one frame.
struct Heights {
    int upper, lower, vapour;
};

int between(double from, double to, double share) {
    return static_cast<int>(from + (to - from) * share + 0.5);
}

Heights heightsAt(VapourComposition variant, int frame) {
    const bool middle = variant == VapourComposition::BetweenLiquids;
    if (frame <= threePhaseFrames) {
        // l1 + l2 -> g, or l1 -> l2 + g: the upper layer is used up either way, the lower one
        // shrinks with it or grows.
        const double share = static_cast<double>(frame) / threePhaseFrames;
        return {between(30, 0, share), between(40, middle ? 16 : 52, share),
                between(0, middle ? 150 : 120, share)};
    }
    // One liquid left: it evaporates on while the temperature rises.
    const double share = static_cast<double>(frame - threePhaseFrames) /
                         (evaporationFrameCount - 1 - threePhaseFrames);
    return {0, between(middle ? 16 : 52, middle ? 4 : 28, share),
            between(middle ? 150 : 120, 200, share)};
}

void drawVapour(QPainter& p, QRect area) {
    p.fillRect(area, vapour);
    p.setPen(vapourDot);
    for (int y = innerBottom - 6, row = 0; y > wallTop; y -= 9, ++row)
        for (int x = innerLeft + 4 + (row % 2) * 6; x < innerRight - 2; x += 12)
            if (area.contains(x, y)) p.drawRect(x, y, 1, 1);
}

void drawLayer(QPainter& p, QRect area, const QColor& fill, const QString& index,
               const QColor& text) {
    if (area.height() <= 0) return;
    p.fillRect(area, fill);
    if (area.height() < 14) return;
    p.setPen(text);
    phaseSymbol(p, QPoint(area.center().x() - 6, area.center().y() + 5), QStringLiteral("l"), index,
                10);
}

void drawThermometer(QPainter& p, int columnTop) {
    p.setPen(ink);
    p.setBrush(Qt::NoBrush);
    p.drawRect(17, 60, 8, 212);
    p.setBrush(mercury);
    p.drawEllipse(QPoint(21, 278), 7, 7);
    p.fillRect(19, columnTop, 5, 276 - columnTop, mercury);
    for (int y = 80; y <= 260; y += 20)
        p.drawLine(26, y, 29, y);
}

void drawFrame(QPainter& p, VapourComposition variant, int frame) {
    const Heights h = heightsAt(variant, frame);
    const int lowerTop = innerBottom - h.lower;
    const int upperTop = lowerTop - h.upper;
    const int vapourTop = upperTop - h.vapour;
    const int pistonTop = vapourTop - pistonThickness;

    drawVapour(p, QRect(innerLeft, vapourTop, innerRight - innerLeft, h.vapour));
    drawLayer(p, QRect(innerLeft, upperTop, innerRight - innerLeft, h.upper), upperLiquid,
              QStringLiteral("1"), ink);
    drawLayer(p, QRect(innerLeft, lowerTop, innerRight - innerLeft, h.lower), lowerLiquid,
              QStringLiteral("2"), Qt::white);
    if (h.vapour >= 24) {
        p.setPen(ink);
        p.setFont(plainFont("Times New Roman", 12, false, true));
        p.drawText(QRect(innerLeft, vapourTop, innerRight - innerLeft, h.vapour), Qt::AlignCenter,
                   QStringLiteral("g"));
    }

    // The piston and the constant outer pressure on it.
    p.fillRect(innerLeft, pistonTop, innerRight - innerLeft, pistonThickness, piston);
    p.setPen(QPen(ink, 2));
    for (int x : {100, 150})
        arrow(p, QPointF(x, 40), QPointF(x, pistonTop - 2), 8);

    // Walls, bottom and the heat source.
    p.fillRect(innerLeft - 4, wallTop, 4, innerBottom - wallTop + 4, wall);
    p.fillRect(innerRight, wallTop, 4, innerBottom - wallTop + 4, wall);
    p.fillRect(innerLeft - 4, innerBottom, innerRight - innerLeft + 8, 4, wall);
    p.fillRect(40, 294, 160, 34, heater);
    p.setPen(ink);
    p.setFont(plainFont("宋体", 10.5));
    p.drawText(QRect(40, 294, 160, 34), Qt::AlignCenter, QStringLiteral("热    源"));

    // Constant temperature while three phases coexist, rising once one layer is gone.
    const int rise = frame <= threePhaseFrames ? 0 : (frame - threePhaseFrames) * 5;
    drawThermometer(p, 200 - rise);

    const bool threePhases = h.upper > 0;
    p.setPen(ink);
    p.setFont(plainFont("宋体", 10.5));
    p.drawText(QPoint(6, 16),
               threePhases ? QStringLiteral("三相平衡 f=0") : QStringLiteral("两相平衡 f=1"));
    p.setFont(plainFont("Times New Roman", 11, false, true));
    const bool middle = variant == VapourComposition::BetweenLiquids;
    const QString reaction = !threePhases ? QStringLiteral("l\u2082 \u2192 g")
                             : middle     ? QStringLiteral("l\u2081+l\u2082 \u2192 g")
                                          : QStringLiteral("l\u2081 \u2192 l\u2082+g");
    p.drawText(QPoint(6, 34), reaction);

    p.setFont(plainFont("宋体", 10.5));
    verticalText(p, QPoint(236, 152),
                 middle ? QStringLiteral("气相组成在两液相之间")
                        : QStringLiteral("气相组成在两液相一侧"),
                 15);
}

} // namespace

std::vector<QImage> evaporationFrames(VapourComposition variant) {
    std::vector<QImage> frames;
    for (int frame = 0; frame < evaporationFrameCount; ++frame) {
        QImage image = blankPicture(evaporationWidth, evaporationHeight);
        QPainter p(&image);
        drawFrame(p, variant, frame);
        frames.push_back(image);
    }
    return frames;
}

QImage evaporationBackground() {
    QImage image = blankPicture(579, 345);
    QPainter p(&image);
    for (int offset : {0, 253}) {
        p.setPen(QPen(wall, 4));
        p.drawLine(offset + innerLeft - 2, wallTop, offset + innerLeft - 2, innerBottom + 2);
        p.drawLine(offset + innerRight + 2, wallTop, offset + innerRight + 2, innerBottom + 2);
        p.drawLine(offset + innerLeft - 2, innerBottom + 2, offset + innerRight + 2,
                   innerBottom + 2);
    }
    p.setPen(QColor(0, 0, 128));
    p.setFont(plainFont("楷体_GB2312", 12, true));
    verticalText(p, QPoint(519, 6), QStringLiteral("恒压下共轭溶液的可逆蒸发"), 26);
    p.setPen(ink);
    p.setFont(plainFont("宋体", 10.5));
    verticalText(p, QPoint(236, 152), QStringLiteral("气相组成在两液相之间"), 15);
    verticalText(p, QPoint(489, 152), QStringLiteral("气相组成在两液相一侧"), 15);
    return image;
}

} // namespace tools
