#include "phasediagram/pictures.h"

#include "forms/colour.h"
#include "forms/font.h"
#include "forms/hand_pointer.h"
#include "forms/large_image.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace phasediagram {

namespace {

const QColor frameBlue = forms::toQColor(forms::colours::blue);
const QColor frameRed = forms::toQColor(forms::colours::red);
const QColor captionCyan = forms::toQColor(forms::colours::cyan);
const QColor captionInk(0, 0, 160);
const QColor borderNavy = forms::toQColor(forms::colours::navy);
const QColor borderFill(226, 232, 255);

QFont captionFont(const char* family, int pixels, bool italic = false) {
    QFont font = forms::toQFont({.name = family, .points = 9, .bold = true, .italic = italic});
    font.setPixelSize(pixels);
    // Every caption's glyphs are in its own face: no fallback faces need looking up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// The decorative border lies inside the part of the picture that the window shows (594 × 475).
void drawBorder(QPainter& p) {
    const QRect outer(2, 2, 589, 470);
    p.fillRect(outer, borderFill);
    p.fillRect(outer.adjusted(10, 10, -10, -10), Qt::white);
    p.setPen(QPen(borderNavy, 2));
    p.drawRect(outer);
    p.setPen(QPen(borderNavy, 1));
    p.drawRect(outer.adjusted(10, 10, -10, -10));
    p.setPen(QPen(QColor(120, 140, 230), 1));
    p.drawRect(outer.adjusted(5, 5, -5, -5));
    // Small diamonds at the corners of the band.
    p.setBrush(borderNavy);
    p.setPen(Qt::NoPen);
    for (const QPoint corner :
         {outer.topLeft() + QPoint(5, 5), outer.topRight() + QPoint(-5, 5),
          outer.bottomLeft() + QPoint(5, -5), outer.bottomRight() + QPoint(-5, -5)}) {
        const QPoint diamond[] = {corner + QPoint(0, -4), corner + QPoint(4, 0),
                                  corner + QPoint(0, 4), corner + QPoint(-4, 0)};
        p.drawPolygon(diamond, 4);
    }
    p.setBrush(Qt::NoBrush);
}

// The frame's vertical edges; the dotted horizontal edges are drawn by the window.
void drawFrame(QPainter& p) {
    p.setPen(frameBlue);
    p.drawLine(125, 75, 125, 424);
    p.setPen(frameRed);
    p.drawLine(475, 75, 475, 424);
}

// The two caption boxes above the frame: "恒压温 F = C − P + 1" with each character at the place
// the masks expect, and "F = C − P + 2 = 3 − P".
void drawCaptionBoxes(QPainter& p) {
    const QRect left(125, 52, 172, 23);
    const QRect right(311, 52, 164, 23);
    p.fillRect(left, captionCyan);
    p.fillRect(right, captionCyan);
    p.setPen(captionInk);
    // 压 and 温 each fit the 17-pixel patch that hides it.
    p.setFont(captionFont("楷体_GB2312", 16));
    const QString characters[] = {QStringLiteral("恒"), QStringLiteral("压"), QStringLiteral("温")};
    const int lefts[] = {138, 156, 176};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(lefts[i], 53, 17, 21), Qt::AlignCenter, characters[i]);
    p.setFont(captionFont("Times New Roman", 16, true));
    p.drawText(QRect(196, 52, 100, 23), Qt::AlignCenter, QStringLiteral("F = C − P + 1"));
    p.drawText(right, Qt::AlignCenter, QStringLiteral("F = C − P + 2 = 3 − P"));
}

// Axis captions: T/K over p/Pa left of the frame; A, x_B, T/K and B under it. Each lies wholly
// inside the mask boxes that hide it in some views.
void drawAxisCaptions(QPainter& p) {
    p.setPen(captionInk);
    p.setFont(captionFont("Times New Roman", 14, true));
    p.drawText(QRect(90, 134, 30, 20), Qt::AlignCenter, QStringLiteral("T/K"));
    p.drawText(QRect(90, 172, 30, 20), Qt::AlignCenter, QStringLiteral("p/Pa"));
    p.setFont(captionFont("Times New Roman", 17, true));
    p.drawText(QRect(320, 429, 40, 18), Qt::AlignCenter, QStringLiteral("T/K"));
    p.drawText(QRect(284, 428, 14, 18), Qt::AlignCenter, QStringLiteral("x"));
    p.setFont(captionFont("Times New Roman", 11, true));
    p.drawText(QRect(297, 436, 10, 12), Qt::AlignCenter, QStringLiteral("B"));
    p.setFont(captionFont("Times New Roman", 19, false));
    p.drawText(QRect(121, 429, 16, 19), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRect(463, 429, 16, 19), Qt::AlignCenter, QStringLiteral("B"));
}

QImage transparentImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage backgroundPicture() {
    QImage image = forms::makeLargeImage(QSize(600, 500), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBorder(p);
    drawFrame(p);
    drawCaptionBoxes(p);
    drawAxisCaptions(p);
    return image;
}

QImage handCursorImage() {
    QImage image = transparentImage(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 192));
    p.drawPath(forms::pointingHandOutline());
    p.setPen(QPen(forms::toQColor(forms::colours::olive), 1));
    forms::drawFingerCreases(p);
    // The cuff of the sleeve.
    p.fillRect(QRect(12, 28, 12, 3), borderNavy);
    return image;
}

QImage eraserCursorImage() {
    QImage image = transparentImage(32);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(QRect(4, 0, 18, 18));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.translate(8, 8);
    p.scale(0.75, 0.75);
    p.drawPath(forms::pointingHandOutline());
    forms::drawFingerCreases(p);
    return image;
}

QImage programIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(borderNavy, 2));
    p.drawRect(QRectF(1, 1, 30, 30));
    p.setPen(QPen(frameBlue, 2));
    p.drawLine(QPointF(5, 5), QPointF(5, 27));
    p.setPen(QPen(frameRed, 2));
    p.drawLine(QPointF(27, 5), QPointF(27, 27));
    // A lens between two curves, blue at A running to red at B. The curves are drawn in one
    // colour and then tinted with the gradient: a gradient pen on their many short spans would make
    // the painter share the work with worker threads, and starting those costs more than the icon.
    QPainterPath curves(QPointF(5, 22));
    curves.cubicTo(12, 21, 20, 14, 27, 9);
    curves.moveTo(5, 22);
    curves.cubicTo(14, 12, 20, 9, 27, 9);
    QImage lens(image.size(), QImage::Format_ARGB32_Premultiplied);
    lens.fill(Qt::transparent);
    QPainter tint(&lens);
    tint.setRenderHint(QPainter::Antialiasing);
    tint.setPen(QPen(Qt::black, 2));
    tint.drawPath(curves);
    QLinearGradient composition(5, 0, 27, 0);
    composition.setColorAt(0, frameBlue);
    composition.setColorAt(1, frameRed);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(lens.rect(), composition);
    tint.end();
    p.drawImage(0, 0, lens);
    return image;
}

} // namespace phasediagram
