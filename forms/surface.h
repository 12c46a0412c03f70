// The drawing surface of a window: the persistent image, the screen layer and the draw state.
#pragma once

#include "forms/colour.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace forms {

enum DrawMode { DrawModeXorPen = 7, DrawModeCopyPen = 13 };

// The brush of a FillStyle (0 solid, 1 transparent, 2-7 hatches), for drawing and for shapes.
Qt::BrushStyle brushStyleOf(int fillStyle);
// The rows of a hatch's 8 x 8 pattern (FillStyle 2-7), bit x of row y set where the brush, its
// origin at the window's, paints the pixels (x + 8i, y + 8j); all clear for other styles.
const std::array<std::uint8_t, 8>& hatchRows(int fillStyle);

// Drawing made while persistent drawing (AutoRedraw) is on goes onto the persistent image, which
// starts as the back colour with the window picture on it; drawing made while it is off goes onto
// a transparent screen layer above the controls' lightweight layer. Coordinates are window pixels;
// fractional ones land on the nearest pixel (halves to even).
//
// A resize leaves the layers alone: shrinking a window hides drawing beyond its new edge without
// losing it, and growing it shows the back colour and the picture beyond the layers. They grow,
// once, only when drawing reaches past them; the screen layer is made on its first drawing.
// Each drawing call records the window pixels it may have changed (see takeDamage).
class Surface {
  public:
    Surface(int width, int height, Colour backColour);

    // Draw state, as the window's properties.
    Colour foreColour = 0;
    Colour fillColour = 0;
    int fillStyle = 1; // 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 up diagonal,
                       // 5 down diagonal, 6 cross, 7 diagonal cross
    int drawWidth = 1;
    int drawStyle = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent,
                       // 6 inside solid
    int drawMode = DrawModeCopyPen;
    bool autoRedraw = false;
    float currentX = 0;
    float currentY = 0;

    int width() const { return width_; }
    int height() const { return height_; }
    // A new window size; it allocates nothing.
    void resize(int width, int height);

    Colour backColour() const { return backColour_; }
    // A new back colour clears the drawing of both layers.
    void setBackColour(Colour colour);

    // Setting the window picture (a null image for none) wipes both layers.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Clears the screen layer; with persistent drawing on also the persistent image.
    void cls();

    void pset(float x, float y, std::optional<Colour> colour = {});
    void line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    // A box between two corners: outlined in the pen and filled in FillColor and FillStyle, or,
    // with filledWithPen, filled solid in the line colour.
    void box(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
             bool filledWithPen = false);
    // A circle or ellipse by centre, radius and aspect (vertical over horizontal extent): for
    // aspect < 1 the horizontal semi-axis is the radius, otherwise the vertical one.
    void circle(float x, float y, float radius, std::optional<Colour> colour = {},
                float aspect = 1.0f);

    // The layers; they may be larger or smaller than the window (see above), and the screen
    // layer is null until something is drawn on it.
    const QImage& persistent() const { return persistent_; }
    const QImage& screen() const { return screen_; }
    // Paint an area of the window (window pixels) as the persistent drawing shows it, and the
    // screen layer over it.
    void paintPersistent(QPainter& painter, const QRect& area) const;
    void paintScreen(QPainter& painter, const QRect& area) const;
    // The colour the drawing shows at a pixel: the screen layer where it is drawn, else the
    // persistent image (controls not included).
    Colour pixel(int x, int y) const;

    // The window pixels changed since the last call, and forgets them.
    QRegion takeDamage();

  private:
    void draw(const std::function<void(QPainter&)>& paint, QRect bounds, QColor penColour);
    // Makes the layer drawn on ready for drawing within these bounds and returns the part of
    // them the layers hold.
    QRect prepare(const QRect& bounds);
    // Runs a drawing that changes pixels of the layer drawn on only within `held`, and damages
    // the pixels it changed.
    void drawWatched(const QRect& held, const std::function<void()>& drawing);
    void grow(QSize atLeast);
    QImage& target() { return autoRedraw ? persistent_ : screen_; }
    QRgb backgroundPixel(int x, int y) const;
    void wipePersistent();
    void damage(const QRect& area);
    void damageAll() { damage(QRect(0, 0, width_, height_)); }

    int width_ = 0, height_ = 0;
    Colour backColour_;
    QImage picture_;
    QImage persistent_; // RGB32
    QImage screen_;     // premultiplied ARGB32, transparent where nothing is drawn
    QRect screenDrawn_; // the part of the screen layer drawn on since Cls last cleared it
    QImage scratch_;    // premultiplied ARGB32 work image for the XOR pen, made on first use
    QRegion damage_;
    std::vector<QRgb> before_; // the pixels a drawing may change, as they were before it
};

} // namespace forms
