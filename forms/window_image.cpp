#include "forms/window_image.h"

#include <QPainter>
#include <algorithm>

namespace forms {

namespace {
// Past this many separate rectangles one painting of their bounds is cheaper than each alone.
constexpr int mostRectsPainted = 8;
} // namespace

QRegion WindowImage::refresh(Form& form) {
    QRegion changed = form.takeDamage();
    const QSize size(form.surface().width(), form.surface().height());
    if (size != size_) {
        // Shrinking keeps the image; only growing past it allocates.
        if (image_.width() < size.width() || image_.height() < size.height())
            image_ = QImage(std::max(size.width(), image_.width()),
                            std::max(size.height(), image_.height()), QImage::Format_RGB32);
        size_ = size;
        changed = QRect(QPoint(0, 0), size);
    }
    if (changed.isEmpty()) return changed;
    QPainter painter(&image_);
    if (changed.rectCount() > mostRectsPainted) {
        form.paint(painter, changed.boundingRect());
    } else {
        for (const QRect& area : changed)
            form.paint(painter, area);
    }
    return changed;
}

} // namespace forms
