// The window as it shows, kept up to date from what each event changed: a host repaints only
// the changed pixels of it, and a window that changed nothing costs nothing to show.
#pragma once

#include "forms/form.h"

#include <QImage>
#include <QRegion>

namespace forms {

class WindowImage {
  public:
    // Repaints what changed in the form since the last refresh (everything at the first one and
    // after a change of size) and returns that area, empty when nothing changed.
    QRegion refresh(Form& form);
    // The composed window; it may be larger than the window, which shows its top-left part.
    const QImage& image() const { return image_; }
    QSize size() const { return size_; }

  private:
    QImage image_;
    QSize size_;
};

} // namespace forms
