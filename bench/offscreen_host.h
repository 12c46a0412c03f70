// The host's side of an event without a screen, so a benchmark measures the whole path: the
// event into the form, its handlers, then the window painted into an offscreen image standing
// for the window system's backing store.
#pragma once

#include "forms/form.h"

#include <QImage>
#include <QPainter>

namespace bench {

// The window system's backing store: made once, as large as the largest window measured, so
// the window system's own allocations stay out of the measurements.
inline QImage backingStore() {
    QImage backing(2560, 1440, QImage::Format_RGB32);
    backing.fill(Qt::black);
    return backing;
}

// Repaints only what the event changed, as the host does: the form's damage is painted straight
// into the backing store.
class DamageHost {
  public:
    void show(forms::Form& form) {
        const QRegion changed = forms::repaintArea(form.takeDamage());
        if (changed.isEmpty()) return;
        QPainter painter(&backing_);
        form.paint(painter, changed);
    }

  private:
    QImage backing_ = backingStore();
};

// For comparison, the former host: the whole window composed afresh and painted after every
// event.
class FullRepaintHost {
  public:
    void show(forms::Form& form) { QPainter(&backing_).drawImage(0, 0, form.render()); }

  private:
    QImage backing_ = backingStore();
};

} // namespace bench
