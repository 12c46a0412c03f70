// Painting the window: the drawing layers and each kind of control.
#include "forms/animated_picture.h"
#include "forms/caption_wrap.h"
#include "forms/damage.h"
#include "forms/form.h"
#include "forms/scrolling_text.h"
#include "forms/text.h"
#include "forms/units.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace forms {

namespace {

QRect boundsOf(const Control& c) {
    return QRect(pixelOf(c.left), pixelOf(c.top), pixelOf(c.width), pixelOf(c.height));
}

int textFlags(const Control& c) {
    int flags = c.alignment == Alignment::Centre  ? Qt::AlignHCenter
                : c.alignment == Alignment::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    if (c.wordWrap || c.multiLine) flags |= Qt::TextWordWrap;
    return flags;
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

void paintLabel(QPainter& p, const Control& c) {
    const QRect r = boundsOf(c);
    if (!c.transparent) p.fillRect(r, toQColor(c.backColour));
    if (c.border) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QFont font = toQFont(c.font);
    p.setFont(font);
    p.setPen(toQColor(c.enabled ? c.foreColour : system_colour::grayText));
    const QString caption = toQString(c.caption);
    if (!c.wordWrap) {
        p.drawText(r, textFlags(c) | Qt::AlignTop, caption);
        return;
    }
    // Wrapped lines that do not fit show cut off at the label's bottom edge.
    const QFontMetricsF metrics(font);
    const double pitch = linePitch(c.font);
    QRectF line(r.left(), r.top(), r.width(), pitch);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (const QString& text : wrapCaption(caption, metrics, r.width())) {
        if (line.top() >= r.bottom() + 1) break;
        p.drawText(line, (textFlags(c) & ~Qt::TextWordWrap) | Qt::AlignTop, text);
        line.translate(0, pitch);
    }
    p.restore();
}

void paintTextBox(QPainter& p, const Control& c) {
    const QRect r = boundsOf(c);
    p.fillRect(r, toQColor(c.backColour));
    QRect inner = r;
    if (c.border) {
        edge(p, r, true);
        inner = r.adjusted(3, 2, -3, -2);
    } else {
        inner = r.adjusted(1, 0, -1, 0);
    }
    if (c.verticalScrollBar) {
        paintScrollingText(p, c);
        return;
    }
    p.setFont(toQFont(c.font));
    p.setPen(toQColor(c.foreColour)); // a disabled text box keeps its text colour
    QString shown = toQString(c.caption);
    if (!c.multiLine)
        shown.replace(QLatin1Char('\n'), QString()).replace(QLatin1Char('\r'), QString());
    p.drawText(inner, textFlags(c) | Qt::AlignTop, shown);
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
    p.save();
    p.setPen(QPen(toQColor(system_colour::windowText), 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(around.adjusted(0, 0, -1, -1));
    p.restore();
}

void paintCommandButton(QPainter& p, const Control& c, bool focused) {
    const QRect r = boundsOf(c);
    p.fillRect(r, toQColor(c.graphical ? c.backColour : system_colour::buttonFace));
    edge(p, r, false);
    p.setFont(toQFont(c.font));
    p.setPen(toQColor(c.enabled ? system_colour::buttonText : system_colour::grayText));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, toQString(c.caption));
    if (focused) focusMark(p, r.adjusted(3, 3, -3, -3));
}

void paintOptionButton(QPainter& p, const Control& c, bool focused) {
    const QRect r = boundsOf(c);
    if (!c.transparent) p.fillRect(r, toQColor(c.backColour));
    const int d = 12;
    const QRect dot(r.left() + 1, r.top() + (r.height() - d) / 2, d, d);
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
    p.setFont(toQFont(c.font));
    p.setPen(toQColor(c.enabled ? c.foreColour : system_colour::grayText));
    const QRect textArea = r.adjusted(d + 5, 0, 0, 0);
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic;
    p.drawText(textArea, flags, toQString(c.caption));
    if (focused)
        focusMark(p, p.boundingRect(textArea, flags, toQString(c.caption))
                         .adjusted(-1, 0, 1, 0)
                         .intersected(r));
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

void paintShape(QPainter& p, const Control& c) {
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
    const auto draw = [&](QPainter& painter, bool outline) {
        switch (c.shape) {
        case ShapeKind::Oval:
        case ShapeKind::Circle:
            painter.drawEllipse(inner);
            break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: {
            const double radius = std::min(inner.width(), inner.height()) / 6;
            painter.drawRoundedRect(inner, radius, radius);
            break;
        }
        default:
            if (outline)
                painter.drawRect(inner);
            else
                painter.drawRect(pixelsInside(inner));
        }
    };
    p.save();
    p.setBrushOrigin(0, 0);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::NoPen);
    if (!c.transparent) {
        p.setBrush(toQColor(c.backColour));
        draw(p, false);
    }
    p.setBrush(QBrush(toQColor(c.fillColour), brushStyleOf(c.fillStyle)));
    draw(p, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(borderPen(c));
    draw(p, true);
    p.restore();
}

void paintLine(QPainter& p, const Control& c) {
    p.save();
    QPen pen = borderPen(c);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPoint(pixelOf(c.x1), pixelOf(c.y1)), QPoint(pixelOf(c.x2), pixelOf(c.y2)));
    p.restore();
}

void paintAnimatedPicture(QPainter& p, const Control& c) {
    const QImage frame = c.animation ? c.animation->currentFrame() : QImage();
    if (frame.isNull()) return;
    p.save();
    p.setClipRect(boundsOf(c), Qt::IntersectClip);
    p.drawImage(boundsOf(c).topLeft(), frame);
    p.restore();
}

void paintControl(QPainter& p, const Control& c, bool focused) {
    switch (c.kind) {
    case ControlKind::Label:
        paintLabel(p, c);
        break;
    case ControlKind::TextBox:
        paintTextBox(p, c);
        break;
    case ControlKind::PictureBox:
        paintPictureBox(p, c);
        break;
    case ControlKind::CommandButton:
        paintCommandButton(p, c, focused);
        break;
    case ControlKind::OptionButton:
        paintOptionButton(p, c, focused);
        break;
    case ControlKind::Shape:
        paintShape(p, c);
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
    for (const QRect& piece : repaintPieces(area))
        paintPiece(p, piece);
}

void Form::paintPiece(QPainter& p, const QRect& area) const {
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    surface_.paintPersistent(p, area);
    const auto paintGroup = [&](bool windowed) {
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if ((*it)->windowed() == windowed && (*it)->visible &&
                paintedBounds(**it).intersects(area))
                paintControl(p, **it, showsFocusMark(**it));
    };
    paintGroup(false);
    surface_.paintScreen(p, area);
    paintGroup(true);
    p.restore();
}

} // namespace forms
