#include "player/pictures.h"

#include "forms/colour.h"

#include <QPainter>

namespace player {

QImage filmStripIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.fillRect(4, 0, 24, 32, QColor(40, 40, 40));
    for (int y = 2; y < 32; y += 6) {
        p.fillRect(6, y, 3, 3, Qt::white); // sprocket holes on both edges
        p.fillRect(23, y, 3, 3, Qt::white);
    }
    p.fillRect(11, 3, 10, 11,
               forms::toQColor(forms::colours::green)); // two frames of a green picture
    p.fillRect(11, 18, 10, 11, forms::toQColor(forms::colours::green));
    p.fillRect(14, 6, 4, 4, QColor(255, 255, 0));
    p.fillRect(14, 21, 4, 4, QColor(255, 255, 0));
    return icon;
}

QImage clapperboardIcon() {
    // The sixteen colours of the classic palette; the icon uses no other.
    static const QRgb palette[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    enum { black = 0, grey = 8, yellow = 11, blue = 12, white = 15 };
    QImage icon(32, 32, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(std::begin(palette), std::end(palette)) << qRgba(0, 0, 0, 0));
    icon.fill(16); // transparent
    const auto fill = [&](int x, int y, int w, int h, int colour) {
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col)
                icon.setPixel(col, row, colour);
    };
    fill(2, 12, 28, 18, black); // the board
    fill(4, 14, 24, 14, blue);
    fill(8, 18, 4, 6, yellow); // a play mark on the board
    fill(12, 19, 2, 4, yellow);
    fill(14, 20, 2, 2, yellow);
    fill(2, 4, 28, 6, black); // the clapper, striped
    for (int x = 4; x < 28; x += 6)
        fill(x, 5, 3, 4, white);
    fill(2, 10, 3, 2, grey); // its hinge
    return icon;
}

} // namespace player
