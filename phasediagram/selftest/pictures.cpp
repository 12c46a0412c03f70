#include "phasediagram/selftest/pictures.h"

#include "forms/colour.h"
#include "forms/font.h"

#include <QPainter>
#include <QPainterPath>
#include <span>

namespace phasediagram::selftest {

namespace {

namespace colours = forms::colours;

// The diagram frame: A at the left edge, B at the right edge, the lowest temperature at the
// bottom.
constexpr int frameLeft = 62, frameRight = 428, frameTop = 66, frameBottom = 440;
constexpr int compoundC = 193, compoundD = 233;
constexpr forms::Colour headingColour = 0x00C00000;
constexpr forms::Colour areaColour = 0x00800000;

// Curves as the points they pass through, in picture pixels.
constexpr QPointF vapourAC[] = {{62, 110}, {120, 128}, {180, 155}, {230, 183}, {275, 210}};
constexpr QPointF vapourCB[] = {{275, 210}, {310, 190}, {350, 172}, {390, 158}, {428, 150}};
constexpr QPointF liquidAC[] = {{62, 110}, {90, 140}, {130, 170}, {190, 196}, {275, 210}};
constexpr QPointF liquidCB[] = {{275, 210}, {320, 207}, {360, 198}, {400, 180}, {428, 150}};
constexpr QPointF lineDH[] = {{62, 232}, {90, 270}, {120, 305}, {147, 338}};
constexpr QPointF lineDG[] = {{62, 232}, {75, 280}, {88, 315}, {100, 338}};
constexpr QPointF lineGT[] = {{100, 338}, {90, 380}, {80, 415}, {75, 440}};
constexpr QPointF lineHE[] = {{147, 338}, {165, 310}, {180, 293}, {193, 285}};
constexpr QPointF lineEL[] = {{193, 285}, {215, 300}, {245, 330}, {268, 360}};
constexpr QPointF lineLQ[] = {{268, 360}, {282, 382}, {295, 402}};
constexpr QPointF lineQM[] = {{295, 402}, {302, 378}, {310, 355}};
constexpr QPointF domeMSN[] = {{310, 355}, {314, 325}, {322, 307}, {330, 300},
                               {345, 302}, {362, 318}, {375, 355}};
constexpr QPointF lineNF[] = {{375, 355}, {390, 330}, {408, 312}, {428, 300}};

// Straight lines: the compound verticals and the three-phase lines.
constexpr QLineF straightLines[] = {
    {compoundC, 285, compoundC, frameBottom}, // eC
    {compoundD, 360, compoundD, frameBottom}, // kD
    {100, 338, compoundC, 338},               // ghi
    {compoundC, 360, 268, 360},               // jkl
    {310, 355, frameRight, 355},              // mno
    {compoundD, 402, frameRight, 402},        // pqr
};

struct Lettered {
    const char* letter;
    QPointF at;    // the point
    QPointF label; // top-left of its letter
    bool dot = true;
};

constexpr Lettered points[] = {
    {"a", {62, 110}, {50, 100}},   {"b", {428, 150}, {433, 140}}, {"c", {275, 210}, {271, 213}},
    {"d", {62, 232}, {50, 222}},   {"e", {193, 285}, {188, 266}}, {"f", {428, 300}, {433, 290}},
    {"g", {100, 338}, {87, 326}},  {"h", {147, 338}, {139, 340}}, {"i", {193, 338}, {197, 322}},
    {"j", {193, 360}, {181, 360}}, {"k", {233, 360}, {236, 362}}, {"l", {268, 360}, {271, 343}},
    {"m", {310, 355}, {296, 340}}, {"n", {375, 355}, {377, 357}}, {"o", {428, 355}, {433, 345}},
    {"p", {233, 402}, {236, 404}}, {"q", {295, 402}, {291, 404}}, {"r", {428, 402}, {433, 392}},
    {"s", {330, 300}, {326, 282}}, {"t", {75, 440}, {80, 424}},
};

struct Area {
    const char* number;
    QPointF centre;
};

constexpr Area areas[] = {
    {"1", {150, 92}},   {"2", {118, 150}},  {"3", {345, 186}},  {"4", {215, 245}},
    {"5", {338, 333}},  {"6", {97, 297}},   {"7", {176, 319}},  {"8", {214, 335}},
    {"9", {253, 381}},  {"10", {410, 335}}, {"11", {392, 379}}, {"12", {71, 372}},
    {"13", {133, 392}}, {"14", {213, 420}}, {"15", {330, 421}},
};

struct AxisLetter {
    const char* letter;
    int x;
};
constexpr AxisLetter axisLetters[] = {
    {"A", frameLeft}, {"C", compoundC}, {"D", compoundD}, {"B", frameRight}};

// A smooth curve through the points (Catmull-Rom segments as cubic Béziers).
QPainterPath smoothCurve(std::span<const QPointF> p) {
    QPainterPath path(p.front());
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const QPointF before = i == 0 ? p[i] : p[i - 1];
        const QPointF after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        path.cubicTo(p[i] + (p[i + 1] - before) / 6, p[i + 1] - (after - p[i]) / 6, p[i + 1]);
    }
    return path;
}

QPen pen(forms::Colour colour, int width = 2) {
    return QPen(forms::toQColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

void drawCurves(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(colours::black));
    for (std::span<const QPointF> curve :
         {std::span<const QPointF>(lineDH), std::span<const QPointF>(lineDG),
          std::span<const QPointF>(lineGT), std::span<const QPointF>(lineHE),
          std::span<const QPointF>(lineEL), std::span<const QPointF>(lineLQ),
          std::span<const QPointF>(lineQM), std::span<const QPointF>(domeMSN),
          std::span<const QPointF>(lineNF)})
        p.drawPath(smoothCurve(curve));
    for (const QLineF& line : straightLines)
        p.drawLine(line);
    // The liquid line first, so the vapour line shows where both meet at the azeotrope.
    p.setPen(pen(colours::green));
    p.drawPath(smoothCurve(liquidAC));
    p.drawPath(smoothCurve(liquidCB));
    p.setPen(pen(colours::red));
    p.drawPath(smoothCurve(vapourAC));
    p.drawPath(smoothCurve(vapourCB));
}

void drawText(QPainter& p, const forms::FontSpec& font, forms::Colour colour, QPointF topLeft,
              const QString& text) {
    p.setFont(forms::toQFont(font));
    p.setPen(forms::toQColor(colour));
    p.drawText(QRectF(topLeft, QSizeF(200, 60)), Qt::AlignLeft | Qt::AlignTop, text);
}

void drawCentred(QPainter& p, QPointF centre, const QString& text) {
    p.drawText(QRectF(centre - QPointF(20, 10), QSizeF(40, 20)), Qt::AlignCenter, text);
}

void drawLabels(QPainter& p) {
    const forms::FontSpec letterFont{.name = "Times New Roman", .points = 11, .italic = true};
    const forms::FontSpec areaFont{.name = "Times New Roman", .points = 10, .bold = true};
    const forms::FontSpec axisFont{.name = "Times New Roman", .points = 12, .bold = true};
    const forms::FontSpec headingFont{.name = "楷体_GB2312", .points = 15, .bold = true};

    p.setPen(Qt::NoPen);
    p.setBrush(forms::toQColor(colours::black));
    for (const Lettered& point : points) {
        p.drawEllipse(point.at, 2.5, 2.5);
        drawText(p, letterFont, colours::black, point.label, point.letter);
    }
    p.setFont(forms::toQFont(areaFont));
    p.setPen(forms::toQColor(areaColour));
    for (const Area& area : areas)
        drawCentred(p, area.centre, area.number);

    p.setFont(forms::toQFont(axisFont));
    p.setPen(forms::toQColor(colours::black));
    for (const AxisLetter& letter : axisLetters)
        drawCentred(p, QPointF(letter.x, frameBottom + 12), letter.letter);
    drawText(p, {.name = "Times New Roman", .points = 12, .italic = true}, colours::black,
             {296, 470}, "x");
    drawText(p, {.name = "Times New Roman", .points = 9}, colours::black, {305, 478}, "B");
    drawText(p, {.name = "Times New Roman", .points = 12, .italic = true}, colours::black, {18, 70},
             "t/°C");
    drawText(p, {.name = "楷体_GB2312", .points = 14.25, .bold = true}, colours::black, {372, 72},
             "常压");

    // The headings read on with the item caption: "<item> 自由度数是 0 1 2 3" and
    // "<item> 相 态 是".
    drawText(p, headingFont, headingColour, {182, 9}, "自由度数是");
    drawText(p, headingFont, headingColour, {112, 36}, "相 态 是");
}

} // namespace

QImage compositeDiagram() {
    QImage image(457, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(pen(colours::black));
    p.drawRect(QRect(frameLeft, frameTop, frameRight - frameLeft, frameBottom - frameTop));
    // The temperature axis rises above the frame.
    p.drawLine(frameLeft, frameTop, frameLeft, frameTop - 6);
    p.setBrush(forms::toQColor(colours::black));
    const QPointF arrow[] = {{frameLeft - 4.0, frameTop - 4.0},
                             {frameLeft + 4.0, frameTop - 4.0},
                             {double(frameLeft), frameTop - 12.0}};
    p.drawPolygon(arrow, 3);
    drawCurves(p);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawLabels(p);
    return image;
}

QImage selfTestIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    QPainter p(&icon);
    p.setPen(pen(colours::navy, 1));
    p.drawRect(3, 3, 25, 25);
    p.setPen(pen(colours::red, 3));
    const QPointF tick[] = {{8, 17}, {14, 23}, {25, 9}};
    p.drawPolyline(tick, 3);
    return icon;
}

} // namespace phasediagram::selftest
