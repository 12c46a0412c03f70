#include "forms/form.h"
#include "forms/surface.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <span>

using namespace forms;
using namespace forms::testing;

namespace {

using colours::red;
using colours::white;

// A 40 x 40 box at (20, 20) with an 8-pixel border in the given style.
Colour borderPixel(int borderStyle, int x, int y) {
    const ControlSpec box[] = {{.kind = ControlKind::Shape,
                                .name = "Box",
                                .left = px(20),
                                .top = px(20),
                                .width = px(40),
                                .height = px(40),
                                .transparent = true,
                                .borderColour = red,
                                .borderWidth = 8,
                                .borderStyle = borderStyle}};
    FakeServices fakes;
    Form form(fakes.services,
              {{.name = "Form1", .width = px(80), .height = px(80), .backColour = white}, box});
    return shownPixel(form.render(), x, y);
}

// The form repainted tile by tile (13 x 11), then the given pieces repainted on top.
QImage tiledRender(const Form& form, std::initializer_list<QRect> pieces = {}) {
    QImage tiled(form.render().size(), QImage::Format_RGB32);
    tiled.fill(Qt::green);
    QPainter painter(&tiled);
    for (int y = 0; y < tiled.height(); y += 11)
        for (int x = 0; x < tiled.width(); x += 13)
            form.paint(painter, QRegion(x, y, 13, 11));
    for (const QRect& piece : pieces)
        form.paint(painter, QRegion(piece));
    return tiled;
}

// Expects a white 90 x 90 window holding the one control to show, painted whole and tile by
// tile, what `paint` draws on white.
void expectShowsAsPainted(const ControlSpec& control, const std::function<void(QPainter&)>& paint) {
    FakeServices fakes;
    Form form{fakes.services,
              {{.name = "Form1", .width = px(90), .height = px(90), .backColour = white},
               std::span<const ControlSpec>(&control, 1)}};
    form.load();
    QImage painted(form.render().size(), QImage::Format_RGB32);
    painted.fill(QColor(Qt::white));
    QPainter painter(&painted);
    paint(painter);
    painter.end();
    EXPECT_EQ(form.render(), painted);
    EXPECT_EQ(tiledRender(form), painted);
}

} // namespace

TEST(ShapeBorder, WideSolidBorderIsCentredOnTheEdgeAndInsideSolidLiesWithin) {
    struct Case {
        int style, x, y;
        Colour expected;
    };
    const Case cases[] = {
        {1, 17, 40, red},   // solid: half the pen lies outside the left edge
        {1, 25, 40, white}, // ... and reaches 4 px inside
        {6, 17, 40, white}, // inside solid: nothing outside the bounds
        {6, 25, 40, red},   // ... and 8 px inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(borderPixel(c.style, c.x, c.y), c.expected) << c.style << " " << c.x;
}

TEST(ShapeBorder, OnePixelBorderCoversExactlyTheShapesPixels) {
    const ControlSpec shapes[] = {
        {.kind = ControlKind::Shape,
         .name = "Grain",
         .left = px(10),
         .top = px(10),
         .width = px(2),
         .height = px(2),
         .transparent = true,
         .borderColour = red},
        {.kind = ControlKind::Shape,
         .name = "Weight",
         .left = px(30),
         .top = px(30),
         .width = px(15),
         .height = px(16),
         .transparent = true,
         .borderColour = red},
    };
    FakeServices fakes;
    Form form(fakes.services,
              {{.name = "Form1", .width = px(80), .height = px(80), .backColour = white}, shapes});
    const QImage shown = form.render();
    for (int y = 9; y <= 12; ++y)
        for (int x = 9; x <= 12; ++x)
            EXPECT_EQ(shownPixel(shown, x, y),
                      x >= 10 && x <= 11 && y >= 10 && y <= 11 ? red : white)
                << x << "," << y;
    EXPECT_EQ(shownPixel(shown, 44, 40), red); // right edge: column 30 + 15 - 1
    EXPECT_EQ(shownPixel(shown, 45, 40), white);
    EXPECT_EQ(shownPixel(shown, 40, 45), red); // bottom edge: row 30 + 16 - 1
    EXPECT_EQ(shownPixel(shown, 40, 46), white);
    EXPECT_EQ(shownPixel(shown, 30, 40), red);
    EXPECT_EQ(shownPixel(shown, 29, 40), white);
}

// A shape repainted tile by tile, tiles inside it included, whose border is then left out, shows
// the same pixels as the shape painted whole: every kind, thin and wide borders, solid and dashed,
// on a large shape and on one whose rounded corners are tighter than its border is wide.
TEST(ShapeBorder, LooksTheSameInAWholeAndATiledRepaint) {
    const ShapeKind kinds[] = {
        ShapeKind::Rectangle, ShapeKind::Square,           ShapeKind::Oval,
        ShapeKind::Circle,    ShapeKind::RoundedRectangle, ShapeKind::RoundedSquare};
    const struct {
        int width, style;
    } borders[] = {{1, 1}, {1, 2}, {3, 1}, {8, 1}, {8, 6}, {13, 1}};
    for (const QSize size : {QSize(145, 103), QSize(41, 27)})
        for (const ShapeKind kind : kinds)
            for (const auto& border : borders) {
                SCOPED_TRACE(::testing::Message()
                             << size.width() << " x " << size.height() << ", kind "
                             << static_cast<int>(kind) << ", border " << border.width << " style "
                             << border.style);
                const ControlSpec shape[] = {{.kind = ControlKind::Shape,
                                              .name = "Shape1",
                                              .left = px(12),
                                              .top = px(9),
                                              .width = px(size.width()),
                                              .height = px(size.height()),
                                              .shape = kind,
                                              .borderColour = red,
                                              .borderWidth = border.width,
                                              .borderStyle = border.style,
                                              .fillStyle = 6,
                                              .fillColour = colours::blue}};
                FakeServices fakes;
                Form form{fakes.services,
                          {{.name = "Form1", .width = px(170), .height = px(125)}, shape}};
                form.load();
                EXPECT_EQ(tiledRender(form), form.render());
            }
}

// A solid border along a rectangle or square covers the pixels the painter's stroke of its edge
// covers: a one-pixel border the outermost pixels; a wide one half the pen outside the edge on the
// outermost pixels, or, inside solid, half the pen inside the bounds. Shapes of odd sizes put a
// square's edge on half pixels; the narrowest ones are barely wider than the pen, or far
// narrower, and every piece of a tiled repaint that their border reaches shows it.
TEST(ShapeBorder, SolidRectangularBorderCoversThePixelsOfThePaintersStroke) {
    for (const ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::Square})
        for (const int width : {1, 2, 3, 8, 13})
            for (const int style : {1, 6})
                for (const QSize size :
                     {QSize(width + 1, width + 2), QSize(width + 2, 2 * width + 1),
                      QSize(width, 2 * width + 3), QSize(4, 2), QSize(1, 23), QSize(37, 26),
                      QSize(40, 41)}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "kind " << static_cast<int>(kind) << ", border " << width
                                 << " style " << style << ", " << size.width() << " x "
                                 << size.height());
                    const ControlSpec shape{.kind = ControlKind::Shape,
                                            .name = "Shape1",
                                            .left = px(21),
                                            .top = px(18),
                                            .width = px(size.width()),
                                            .height = px(size.height()),
                                            .transparent = true,
                                            .shape = kind,
                                            .borderColour = red,
                                            .borderWidth = width,
                                            .borderStyle = style};
                    QRectF bounds(21, 18, size.width(), size.height());
                    if (kind == ShapeKind::Square) {
                        const double side = std::min(size.width(), size.height());
                        bounds = QRectF(bounds.center() - QPointF(side / 2, side / 2),
                                        QSizeF(side, side));
                    }
                    const double half = width / 2.0;
                    const QRectF edge = width == 1   ? bounds.adjusted(0.5, 0.5, -0.5, -0.5)
                                        : style == 6 ? bounds.adjusted(half, half, -half, -half)
                                                     : bounds.adjusted(0, 0, -1, -1);
                    expectShowsAsPainted(shape, [&](QPainter& painter) {
                        painter.setPen(QPen(QColor(Qt::red), width == 1 ? 0 : width, Qt::SolidLine,
                                            Qt::SquareCap, Qt::MiterJoin));
                        painter.drawRect(edge);
                    });
                }
}

// A wide line along an axis covers the pixels the painter's flat-capped stroke covers, whichever
// way it runs, down to no length at all.
TEST(ShapeBorder, WideLineAlongAnAxisCoversThePixelsOfThePaintersStroke) {
    for (const int width : {2, 3, 8})
        for (const QPoint delta : {QPoint(37, 0), QPoint(-37, 0), QPoint(0, 29), QPoint(0, -29),
                                   QPoint(1, 0), QPoint(0, 1), QPoint(0, 0)}) {
            SCOPED_TRACE(::testing::Message()
                         << "border " << width << ", to " << delta.x() << "," << delta.y());
            const QPoint from(45, 41), to = from + delta;
            const ControlSpec line{.kind = ControlKind::Line,
                                   .name = "Line1",
                                   .x1 = px(from.x()),
                                   .y1 = px(from.y()),
                                   .x2 = px(to.x()),
                                   .y2 = px(to.y()),
                                   .borderColour = red,
                                   .borderWidth = width};
            expectShowsAsPainted(line, [&](QPainter& painter) {
                painter.setPen(QPen(QColor(Qt::red), width, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(from, to);
            });
        }
}

// A hatched rectangle shows the painter's pattern, anchored to the window, on its back colour or
// on what lies beneath it, both inside its left and top edge: every hatch, at a place that is no
// multiple of the pattern's size.
TEST(ShapeBorder, HatchedRectangleShowsThePaintersPattern) {
    for (const bool transparent : {true, false})
        for (int fillStyle = 2; fillStyle <= 7; ++fillStyle) {
            SCOPED_TRACE(::testing::Message() << "fill style " << fillStyle
                                              << (transparent ? " transparent" : " opaque"));
            const ControlSpec shape{.kind = ControlKind::Shape,
                                    .name = "Shape1",
                                    .left = px(21),
                                    .top = px(18),
                                    .width = px(37),
                                    .height = px(26),
                                    .backColour = colours::cyan,
                                    .transparent = transparent,
                                    .borderStyle = 0,
                                    .fillStyle = fillStyle,
                                    .fillColour = red};
            expectShowsAsPainted(shape, [&](QPainter& painter) {
                const QRect inside(22, 19, 36, 25);
                if (!transparent) painter.fillRect(inside, toQColor(colours::cyan));
                painter.setBrushOrigin(0, 0);
                painter.fillRect(inside, QBrush(toQColor(red), brushStyleOf(fillStyle)));
            });
        }
}

// A label's border covers the pixels of the painter's one-pixel outline of its bounds, over its
// back colour when it has one.
TEST(ShapeBorder, LabelBorderCoversThePixelsOfThePaintersOutline) {
    for (const bool transparent : {true, false})
        for (const QSize size :
             {QSize(1, 1), QSize(1, 6), QSize(2, 2), QSize(3, 2), QSize(2, 5), QSize(37, 20)}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height()
                                              << (transparent ? " transparent" : " opaque"));
            const ControlSpec label{.kind = ControlKind::Label,
                                    .name = "Label1",
                                    .left = px(21),
                                    .top = px(18),
                                    .width = px(size.width()),
                                    .height = px(size.height()),
                                    .backColour = colours::cyan,
                                    .transparent = transparent,
                                    .border = true};
            expectShowsAsPainted(label, [&](QPainter& painter) {
                const QRect bounds(QPoint(21, 18), size);
                if (!transparent) painter.fillRect(bounds, toQColor(colours::cyan));
                painter.setPen(Qt::black);
                painter.drawRect(bounds.adjusted(0, 0, -1, -1));
            });
        }
}

// A piece inside an opaque label or a text box paints only what lies on top of it there, and
// shows what the whole window shows: the border beneath, transparent labels, the form, but not
// a shape in front of the label or a text box in front of everything.
TEST(ShapeBorder, APieceInsideAnOpaqueControlShowsWhatTheWholeWindowShows) {
    const ControlSpec scene[] = {
        {.kind = ControlKind::TextBox,
         .name = "Text1",
         .left = px(100),
         .top = px(40),
         .width = px(40),
         .height = px(30),
         .caption = "12"},
        {.kind = ControlKind::Shape,
         .name = "Dot",
         .left = px(40),
         .top = px(18),
         .width = px(9),
         .height = px(9),
         .backColour = red,
         .shape = ShapeKind::Circle,
         .borderColour = colours::navy},
        {.kind = ControlKind::Label,
         .name = "Readout",
         .left = px(30),
         .top = px(15),
         .width = px(41),
         .height = px(20),
         .caption = "0.25",
         .backColour = colours::cyan},
        {.kind = ControlKind::Label,
         .name = "Glass",
         .left = px(60),
         .top = px(50),
         .width = px(50),
         .height = px(20),
         .caption = "HCl",
         .transparent = true},
        {.kind = ControlKind::Shape,
         .name = "Cell",
         .left = px(12),
         .top = px(9),
         .width = px(145),
         .height = px(103),
         .shape = ShapeKind::RoundedRectangle,
         .borderColour = colours::green,
         .borderWidth = 8,
         .fillStyle = 0,
         .fillColour = colours::silver},
    };
    FakeServices fakes;
    Form form{fakes.services,
              {{.name = "Form1", .width = px(170), .height = px(125), .backColour = white}, scene}};
    form.load();
    const QImage whole = form.render();
    EXPECT_EQ(
        tiledRender(form, {QRect(30, 15, 41, 20), QRect(32, 17, 10, 10), QRect(100, 40, 40, 30),
                           QRect(101, 52, 8, 6), QRect(62, 52, 10, 10)}),
        whole);
    EXPECT_EQ(shownPixel(whole, 44, 22), red); // the dot in front of the readout
}
