// Driving a form as a user would, on a virtual clock.
#pragma once

#include "forms/form.h"
#include "forms/media_player.h"
#include "tests/support/offscreen_host.h"

#include <QImage>
#include <QPainter>
#include <QtGlobal>

namespace forms::testing {

// The player of a media-player control as the fake that records its calls.
template <typename Fake> Fake& playerOf(Control& control) {
    return dynamic_cast<Fake&>(*control.player);
}

// Clicks: press and release of one button at a window pixel.
inline void click(Form& form, float x, float y, int button = LeftButton) {
    form.pointerPress(button, 0, x, y);
    form.pointerRelease(button, 0, x, y);
}

inline void doubleClick(Form& form, float x, float y) {
    click(form, x, y);
    form.pointerPress(LeftButton, 0, x, y, true);
    form.pointerRelease(LeftButton, 0, x, y);
}

// Runs the ticks of the next `milliseconds` of virtual time.
inline void advance(Form& form, std::int64_t milliseconds) {
    form.advanceTo(form.now() + milliseconds);
}

// Runs exactly n ticks of one timer (the timer must be enabled with a fixed interval and no
// other timer may be due in between).
inline void ticks(Form& form, Timer& timer, int n) {
    for (int i = 0; i < n && timer.enabled(); ++i)
        form.advanceTo(form.nextDue());
}

// The colour of a pixel of the window as it shows (controls included), as 0x00BBGGRR.
inline Colour shownPixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

// Repaints on a kept image only what changed in the form since the last call, as the host
// does. After a change of size the image starts over in magenta, so a change the form failed
// to report shows. Returns what changed.
inline QRegion repaintChanges(QImage& shown, Form& form) {
    const QSize size(form.surface().width(), form.surface().height());
    if (shown.size() != size) {
        shown = QImage(size, QImage::Format_RGB32);
        shown.fill(Qt::magenta);
    }
    return paintDamage(shown, form);
}

} // namespace forms::testing
