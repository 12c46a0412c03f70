// The host's side of an event without a screen, so a benchmark measures the whole path: the
// event into the form, its handlers, then the window painted into an offscreen image standing
// for the window system's backing store.
#pragma once

#include "forms/form.h"
#include "forms/window_image.h"

#include <QImage>
#include <QPainter>

namespace bench {

// Repaints only what the event changed, as the host does: the window image is brought up to
// date from the form's damage, and the changed part is copied to the backing store.
class DamageHost {
  public:
    void show(forms::Form& form) {
        const QRegion changed = image_.refresh(form);
        if (changed.isEmpty()) return;
        if (backing_.size() != image_.size())
            backing_ = QImage(image_.size(), QImage::Format_RGB32);
        QPainter painter(&backing_);
        for (const QRect& area : changed)
            painter.drawImage(area.topLeft(), image_.image(), area);
    }

  private:
    forms::WindowImage image_;
    QImage backing_;
};

// For comparison: the whole window composed afresh and painted after every event.
class FullRepaintHost {
  public:
    void show(forms::Form& form) {
        const QImage shown = form.render();
        if (backing_.size() != shown.size()) backing_ = QImage(shown.size(), QImage::Format_RGB32);
        QPainter(&backing_).drawImage(0, 0, shown);
    }

  private:
    QImage backing_;
};

} // namespace bench
