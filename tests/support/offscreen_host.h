// The host's side of an event without a screen: the window's damage painted into a kept image
// standing for the window system's backing store. Tests check the kept image against a fresh
// rendering; benchmarks measure the whole path, the event into the form, its handlers, then the
// painting.
#pragma once

#include "forms/form.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace forms::testing {

// Paints what changed in the form since the last call onto a kept image, as the host does, and
// returns what changed.
inline QRegion paintDamage(QImage& kept, Form& form) {
    const QRegion changed = form.takeDamage();
    if (changed.isEmpty()) return changed;
    QPainter painter(&kept);
    form.paint(painter, repaintArea(changed));
    return changed;
}

// The window system's backing store: made once, as large as the largest window measured, so
// the window system's own allocations stay out of the measurements.
inline QImage backingStore() {
    QImage backing(2560, 1440, QImage::Format_RGB32);
    backing.fill(Qt::black);
    return backing;
}

// Repaints only what the event changed, as the host does.
class DamageHost {
  public:
    void show(Form& form) { paintDamage(backing_, form); }

  private:
    QImage backing_ = backingStore();
};

// For comparison, the former host: the whole window composed afresh and painted after every
// event.
class FullRepaintHost {
  public:
    void show(Form& form) { QPainter(&backing_).drawImage(0, 0, form.render()); }

  private:
    QImage backing_ = backingStore();
};

} // namespace forms::testing
